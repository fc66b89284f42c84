/*
 * Checks how a fighter's form turns from JSON into a CharacterInfo, and how a bad form is
 * reported. Form() builds a complete, valid form; one test reads it unchanged, and another spoils
 * a single spot per case, so the path in the error can only come from that edit. Those two convert
 * in memory, where a mistake arrives as a JsonFieldError. The last goes through Resources and a
 * real file, where the same kind of mistake becomes a null record and a log line.
 */
#include "game/data/SoundIndex.h"
#include "game/data/CharacterInfo.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/data/HitDataIndexName.h"

namespace {

// In nlohmann's brace syntax a list made up only of pairs that start with a string becomes an
// object, while the three plain numbers of offset become an array.
nlohmann::json Spawn(const char* prefab) {
    return {{"prefab", prefab}, {"timeCreate", 0.2}, {"offset", {1.5, 0.5, 0}}, {"isAutoDestroy", true}};
}

// Only endTime varies, so that a test can tell the steps of atkData apart, as with the 0.7 of the
// fourth.
nlohmann::json Step(double endTime) {
    return {{"spdMax", 8},     {"atkSound", "ATK_1"}, {"friction", 20},
            {"moveTime", 0.1}, {"endTime", endTime},  {"changeTime", 0.2}};
}

// A complete form, as a fighter definition file holds it.
nlohmann::json Form() {
    // Empty lists are written as json::array(), because an empty pair of braces would not produce
    // an array.
    return {
        {"fighterName", "Tavren Hale"},
        {"animatorController", "Brawler"},
        {"maxHP", 1000},
        {"def", 10},
        {"maxKI", 100},
        {"moveSpd", {6, 4}},
        {"kiColor", {1, 0.8, 0.2, 1}},
        {"ghostColor", {0.4, 0.6, 1, 0.5}},
        {"normalMoveData",
         {{"projectile", Spawn("KiBlast")}, {"particleFx", Spawn("Muzzle")}, {"endTime", 0.5}, {"kiCost", 10}}},
        {"ultimateMoveData",
         {{"projectile", Spawn("Beam")},
          {"prepareFx", {Spawn("Charge")}},
          {"auraFx", nlohmann::json::array()},
          {"endTime", 3},
          {"chargeEnergyTime", 1},
          {"pushSpeed", 2},
          {"kiCost", 80}}},
        {"superMoveData",
         {{"pushSound", "TELEPORT"},
          {"atkSound", "ATK_3"},
          {"moveTime", 0.3},
          {"endMoveTime", 0.6},
          {"endAtkTime", 0.8},
          {"spdMax", 20},
          {"friction", 3}}},
        {"chargeEnergyData", {{"recoverySpd", 25}, {"waitTime", 0.2}, {"tranformTime", 1}}},
        {"atkData", {Step(0.4), Step(0.4), Step(0.5), Step(0.7)}},
        {"counterStateData",
         {{"spd", 10},
          {"moveTime", 0.2},
          {"friction", 0.9},
          {"endTime", 0.6},
          {"counterTime", 0.5},
          {"projectile", nlohmann::json::array()},
          {"particleFx", {Spawn("Flash")}}}},
        {"dashStateData", {{"waitTime", 0.15}, {"changeTime", 0.3}, {"endTime", 0.5}, {"kiCost", 5}}},
        {"hitDataList",
         {{{"index", "ATK_COMBO_1"},
           {"hitType", "Normal"},
           {"hitDirection", "Horizontal"},
           {"dame", 12},
           {"hitFx", ""},
           {"hitSound", "HIT_1"},
           {"pushForce", 3},
           {"friction", 5},
           {"stunTime", 0.3},
           {"moveTime", 0.1},
           {"canCounter", true},
           {"canBreakBlock", false}}}},
        {"soundData",
         {{{"soundIndex", "TELEPORT"}, {"clip", "Sounds/teleport"}, {"isLoop", false}},
          {{"soundIndex", "KI_CHARGE_LOOP"}, {"clip", "Sounds/charge"}, {"volume", 0.4}, {"isLoop", true}}}},
    };
}

TEST(CharacterInfo, ACompleteFormReads) {
    const CharacterInfo info = Form().get<CharacterInfo>();
    EXPECT_EQ(info.maxHP, 1000);
    EXPECT_FLOAT_EQ(info.moveSpd.y, 4.0f);
    EXPECT_FLOAT_EQ(info.ghostColor.a, 0.5f);
    ASSERT_EQ(info.atkData.size(), 4u);
    EXPECT_FLOAT_EQ(info.atkData[3].endTime, 0.7f);
    EXPECT_EQ(info.superMoveData.pushSound, SoundIndex::TELEPORT);
    EXPECT_EQ(info.ultimateMoveData.prepareFx[0].prefab, "Charge");
    EXPECT_FLOAT_EQ(info.normalMoveData.projectile.offset.x, 1.5f);
    EXPECT_EQ(info.hitDataList[0].index, HitDataIndexName::ATK_COMBO_1);
    EXPECT_TRUE(info.hitDataList[0].canCounter);
    // Volume and pitch fall back to their usual values when left out.
    EXPECT_FLOAT_EQ(info.soundData[0].volume, SoundData::kDefaultVolume);
    // The second sound gives a volume but no pitch, so one record shows a written value being kept
    // beside a default being filled in.
    EXPECT_FLOAT_EQ(info.soundData[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(info.soundData[1].pitch, SoundData::kDefaultPitch);
}

TEST(CharacterInfo, AnAuthoringMistakeNamesItsPath) {
    struct Case {
        const char* what;
        void (*edit)(nlohmann::json&);
        // A fragment the message must contain, not the whole message. Indices in it count from 0,
        // so atkData[2] is the third step.
        const char* expected;
    };
    const Case cases[] = {
        {"missing nested field", [](nlohmann::json& j) { j["atkData"][2].erase("endTime"); },
         "atkData[2].endTime: missing"},
        {"unknown enumeration name", [](nlohmann::json& j) { j["hitDataList"][0]["hitType"] = "Heavy"; },
         "hitDataList[0].hitType"},
        {"misspelt field", [](nlohmann::json& j) { j["dashStateData"]["kiCots"] = 5; }, "dashStateData.kiCots"},
        {"whole number expected", [](nlohmann::json& j) { j["maxHP"] = 99.5; }, "maxHP: expected a whole number"},
        {"colour of three channels",
         [](nlohmann::json& j) {
             // The alpha channel is required: three numbers are refused, not completed with a
             // default.
             j["kiColor"] = {1, 1, 1};
         },
         "kiColor: expected [r, g, b, a]"},
        {"unknown sound", [](nlohmann::json& j) { j["superMoveData"]["atkSound"] = "ATK_9"; },
         "superMoveData.atkSound: \"ATK_9\" is not a SoundIndex value"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that edits don't add up and an earlier mistake can't hide
        // the one being tested.
        nlohmann::json form = Form();
        c.edit(form);
        try {
            form.get<CharacterInfo>();
            // Reached only when the conversion didn't throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const engine::JsonFieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace

// A form file with a number too large to hold is reported like any damaged record: no record,
// one error naming the file, and the game goes on (the fighter is left out).
TEST(CharacterInfo, ANumberTooLargeToHoldIsReportedWithTheFile) {
    // The folder takes the place of the content root, and the record name "CharacterInfo/Huge" is
    // resolved below it with ".json" added, hence the subfolder of that name.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "auraduel-huge-number-form";
    std::filesystem::create_directories(root / "CharacterInfo");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. A double ends near 1.8e308, so 1e999 already fails in parsing, and the many absent
    // fields are never reported.
    std::ofstream(root / "CharacterInfo" / "Huge.json") << R"({"fighterName": "Huge", "maxHP": 1e999})";
    engine::Resources::SetContentRoot(root);
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::LoadRecord<CharacterInfo>("CharacterInfo/Huge"), nullptr);
    // Together the two counts say that there is exactly one error and that it is the one naming
    // file, field and cause.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Huge.json: maxHP: not valid JSON: number overflow"), 1);
    // The content root is shared by the whole process, so it is set back before the folder is
    // deleted; later tests would otherwise look for content in a place that no longer exists.
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    std::filesystem::remove_all(root);
}
