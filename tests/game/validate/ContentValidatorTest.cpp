/*
 * Runs the content validator over the shipped content, which must give no findings, and over a
 * copy with many faults put in at once. The copy lives in the test game's data directory, and Edit
 * changes single fields by parsing a file and writing it back. All findings are joined into one
 * text, in which each expected message is searched for, so their order does not matter. Breaking
 * everything in a single run also shows that one unreadable file does not stop the check of the
 * rest.
 */
#include "game/content/validate/ContentValidator.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Joined(const std::vector<content::ContentFinding>& findings) {
    std::string text;
    for (const auto& f : findings) text += f.ToString() + "\n";
    return text;
}

class ContentValidatorTest : public ::testing::Test {
protected:
    // The content root is global to Resources, so it is pointed back at the shipped content for
    // the tests that follow.
    void TearDown() override { engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR); }

    // A copy of the shipped content to break.
    fs::path Copy() {
        const fs::path root = game.dataDir() / "content";
        fs::copy(AURA_TEST_CONTENT_DIR, root, fs::copy_options::recursive);
        return root;
    }
    static void Edit(const fs::path& file, const std::function<void(json&)>& edit) {
        // The input stream is a temporary that closes at the end of this statement, before the
        // output stream below truncates the same file.
        json j = json::parse(std::ifstream(file));
        edit(j);
        std::ofstream(file) << j.dump(2);
    }

    testing_support::TestGame game;
};

TEST_F(ContentValidatorTest, TheShippedContentHasNoFindings) {
    const auto findings = content::ContentValidator::Validate(AURA_TEST_CONTENT_DIR);
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// Each kind of fault is found, named by its file and field; a broken file does not hide the
// faults of the others.
TEST_F(ContentValidatorTest, EveryFaultIsFoundWithItsFileAndField) {
    const fs::path root = Copy();
    Edit(root / "DataTable/ConfigBattleMap.json", [](json& j) { j["records"][0]["prefab"] = "Atlantis"; });
    // Each fault goes into a record of its own, so every finding can be told by its index. The
    // repeated id is reported on the second record that uses it.
    Edit(root / "DataTable/ConfigAI.json", [](json& j) {
        j["records"][1]["id"] = j["records"][0]["id"];
        j["records"][2]["action_delay"] = 0;
        j["records"][3]["melee_rate"] = 140;
    });
    Edit(root / "DataTable/ConfigFighter.json", [](json& j) {
        j["records"][0]["skin_name"] = "Nobody";
        // Appended to the forms already listed, so Ghost is the only name added without a file.
        j["records"][1]["level_data"] = j["records"][1]["level_data"].get<std::string>() + ",Ghost";
    });
    Edit(root / "CharacterInfo/AshkarVaunt.json", [](json& j) {
        // Computed from the file's own limits, so the cost stays one above the maximum and the
        // change time one past the end even if the fighter is rebalanced.
        j["ultimateMoveData"]["kiCost"] = j["maxKI"].get<float>() + 1.0f;
        j["atkData"][0]["changeTime"] = j["atkData"][0]["endTime"].get<float>() + 1.0f;
        // Which hit goes missing depends on the order in the file, so the expected message below
        // stops before its name.
        j["hitDataList"].erase(j["hitDataList"].begin());
        j["soundData"][0]["clip"] = "Sound/fighter/KAZOO";
        j["normalMoveData"]["projectile"]["prefab"] = "Skills/Nothing";
        j["animatorController"] = "NoSkin";
        j["maxHP"] = 0;
    });
    Edit(root / "CharacterInfo/BarrowKinch.json", [](json& j) { j["atkData"][1]["endTime"] = "late"; });
    // Written as raw text because 1e999 is too large for a double. The parser rejects it with a
    // number overflow, and the finding still names the record and field.
    std::ofstream(root / "DataTable/ConfigDailyMission.json") << R"({"primaryKeyName": "id", "records": [{"id": 1e999}]})";
    // Valid JSON, but no fighter lists this form, so the only finding expected for it is that
    // nothing uses it.
    std::ofstream(root / "CharacterInfo/Orphan.json") << "{}";
    // The other shares add up to 60, so 90 in the first slot makes the reported 150.
    Edit(root / "Economy/CasinoWheel.json", [](json& j) { j["ArrSpin"][0] = 90; });
    Edit(root / "sound/mix.json", [](json& j) { j["musicUnderAnnouncer"] = 2; });

    const auto findings = content::ContentValidator::Validate(root);
    const std::string all = Joined(findings);
    // Entries that end in a colon and a space are only the start of a message. They fix the file
    // and the field and leave the wording after them free.
    const char* expected[] = {
        "DataTable/ConfigBattleMap.json: records[0].prefab: no map \"Atlantis\"",
        "DataTable/ConfigAI.json: records[1].id: ",
        "DataTable/ConfigAI.json: records[2].action_delay: 0 must be greater than 0",
        "DataTable/ConfigAI.json: records[3].melee_rate: 140 is outside 0..100",
        "DataTable/ConfigFighter.json: records[0].skin_name: no skin \"Nobody\"",
        "DataTable/ConfigFighter.json: level_data: the form \"Ghost\" has no file CharacterInfo/Ghost.json",
        "CharacterInfo/AshkarVaunt.json: ultimateMoveData.kiCost: ",
        "CharacterInfo/AshkarVaunt.json: atkData[0].endTime: ",
        "CharacterInfo/AshkarVaunt.json: hitDataList: no hit record for ",
        "CharacterInfo/AshkarVaunt.json: soundData[0].clip: no sound \"Sound/fighter/KAZOO\"",
        "CharacterInfo/AshkarVaunt.json: normalMoveData.projectile.prefab: no prefab \"Skills/Nothing\"",
        "CharacterInfo/AshkarVaunt.json: animatorController: no skin \"NoSkin\"",
        "CharacterInfo/AshkarVaunt.json: maxHP: 0 must be greater than 0",
        "CharacterInfo/BarrowKinch.json: atkData[1].endTime: expected a number, found a string",
        "DataTable/ConfigDailyMission.json: records[0].id: not valid JSON: number overflow",
        "Economy/CasinoWheel.json: ArrSpin: adds up to 150",
        "sound/mix.json: musicUnderAnnouncer: a share of the music's volume, 0 to 1",
        "CharacterInfo/Orphan.json: no fighter's level_data names this form",
    };
    for (const char* finding : expected) EXPECT_NE(all.find(finding), std::string::npos) << finding << "\nin\n" << all;
    for (const auto& f : findings) EXPECT_FALSE(f.file.empty()) << f.ToString();
}

}  // namespace
