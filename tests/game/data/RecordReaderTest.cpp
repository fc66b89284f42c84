/*
 * Tests the strict readers that turn one JSON object into one record. Sample supplies a complete
 * valid row for each record type, and ReadError turns a read into its error message, so a test can
 * damage one field and look for that field in the text. The typed tests apply this to every field
 * of every record type, and the plain tests cover single values, ranges, level data splitting,
 * currency names and the optional display name.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/ConfigAIRecord.h"
#include "game/data/ConfigBattleMapRecord.h"
#include "game/data/ConfigDailyMissionRecord.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/data/ConfigGameModeRecord.h"

using nlohmann::json;

namespace {

// The message of the error reading `object` as a Record throws, or "" when it reads.
template <class Record>
std::string ReadError(const json& object) {
    // Only std::runtime_error is turned into text; anything else escapes and fails the calling
    // test. Callers search the message for a fragment, so an unexpected success, which gives "",
    // fails their check.
    try {
        (void)object.get<Record>();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// Declared without a body, so a record type that joins the typed tests without its own Sample does
// not compile.
template <class Record>
struct Sample;

template <>
struct Sample<ConfigBattleMapRecord> {
    static json Row() { return {{"id", 1}, {"name", "Outer Space"}, {"prefab", "OuterSpace"}}; }
};
template <>
struct Sample<ConfigFighterRecord> {
    // The display_name field is left out on purpose. The typed test removes each sample field and
    // expects a "missing" error, which an optional field would not give.
    static json Row() {
        return {{"name", "Tavren Hale"}, {"skin_name", "TavrenHale"}, {"image", "TavrenHale"},
                {"level_data", "TavrenHale,TavrenHale_Ascended"}, {"ai_level", 1},
                {"unlock_price", 550}, {"price_type", "COMMING_SOON"}};
    }
};
template <>
struct Sample<ConfigAIRecord> {
    static json Row() {
        // The value 28 is written as a whole number, so the sample also covers an integer read
        // into a float field.
        json row = {{"id", 7}, {"diffcult", 3}, {"melee_range", 28}, {"defend_move_range", 60.5},
                    {"strong_atk_range", 95.25}};
        // The spellings are those the reader expects. Since unknown fields are refused, correcting
        // one only here would make the sample invalid.
        const char* chances[] = {"defend_rate", "counter_atk_rate", "counter_strong_atk_rate",
                                 "counter_counter_rate", "counter_block_rate", "block_counter_rate",
                                 "melee_rate", "atk_combo_rate", "atk_strong_rate", "counter_tate",
                                 "stop_atk_rate", "dash_counter_rate", "dash_atk_combo_rate",
                                 "dash_atk_strong_rate", "dash_atk_counter_rate", "normal_skill_rate",
                                 "super_skill_rate", "charge_rate", "transorm_rate"};
        // Each chance gets its own number, from 1 for defend_rate to 19 for transorm_rate, so a
        // value that lands in the wrong field can be noticed.
        int chance = 1;
        for (const char* field : chances) row[field] = chance++;
        row["action_delay"] = 0.35;
        return row;
    }
};
template <>
struct Sample<ConfigGameModeRecord> {
    static json Row() {
        // The id fits the mode table's key rule: mode 1 at difficulty 2 gives 1 + 4 * 2 = 9.
        return {{"id", 9}, {"name", "VERSUS"}, {"reward", 35}, {"limit_time", 300},
                {"trainer_img", "mode_versus"}, {"rule", "One fight."}, {"difficult", 2}};
    }
};
template <>
struct Sample<ConfigDailyMissionRecord> {
    static json Row() {
        return {{"id", 4}, {"desciption", "Spin the wheel"}, {"target", 3}, {"reward", 5}, {"reward_type", "DIAMOND"}};
    }
};

template <class Record>
class EveryRecordReader : public testing::Test {};
using RecordTypes = testing::Types<ConfigBattleMapRecord, ConfigFighterRecord, ConfigAIRecord,
                                   ConfigGameModeRecord, ConfigDailyMissionRecord>;
TYPED_TEST_SUITE(EveryRecordReader, RecordTypes);

}  // namespace

TYPED_TEST(EveryRecordReader, ReadsTheSampleAndNamesEveryMissingOrMistypedField) {
    const json sample = Sample<TypeParam>::Row();
    // The untouched sample must read first, otherwise the errors below could have a cause other
    // than the changed field.
    ASSERT_EQ(ReadError<TypeParam>(sample), "");
    for (auto it = sample.begin(); it != sample.end(); ++it) {
        const std::string named = it.key() + ":";

        // Each variant starts from a fresh copy, so the object holds exactly one fault and the
        // error can only be about this field.
        json missing = sample;
        missing.erase(it.key());
        EXPECT_NE(ReadError<TypeParam>(missing).find(named + " missing"), std::string::npos) << it.key();

        json mistyped = sample;
        // Swaps the kind of value: text fields get a number, and number fields get the text "7",
        // which must not be converted although it looks like a number.
        mistyped[it.key()] = it.value().is_string() ? json(7) : json("7");
        EXPECT_NE(ReadError<TypeParam>(mistyped).find(named + " expected"), std::string::npos) << it.key();

        json null = sample;
        null[it.key()] = nullptr;
        // Null must be refused with the field's name, but the rest of the wording is left open.
        EXPECT_NE(ReadError<TypeParam>(null).find(named), std::string::npos) << it.key();
    }
}

TYPED_TEST(EveryRecordReader, RejectsAnUnknownFieldAndANonObject) {
    json misspelt = Sample<TypeParam>::Row();
    // An extra key next to a full set of valid fields. It must be reported and not ignored,
    // because a misspelt optional field would otherwise go unnoticed.
    misspelt["diffculty"] = 1;
    EXPECT_NE(ReadError<TypeParam>(misspelt).find("diffculty: is not a field of"), std::string::npos);
    EXPECT_NE(ReadError<TypeParam>(json::array({1, 2})).find("expected a JSON object"), std::string::npos);
}

TEST(RecordReader, ReadsValuesWithTheirTypes) {
    const auto fighter = Sample<ConfigFighterRecord>::Row().get<ConfigFighterRecord>();
    EXPECT_EQ(fighter.name, "Tavren Hale");
    EXPECT_EQ(fighter.unlock_price, 550);
    EXPECT_EQ(fighter.price_type, CurrencyType::COMMING_SOON);

    // Designers write whole distances without a decimal point.
    const auto ai = Sample<ConfigAIRecord>::Row().get<ConfigAIRecord>();
    EXPECT_EQ(ai.diffcult, 3);
    EXPECT_FLOAT_EQ(ai.melee_range, 28.0f);
    EXPECT_FLOAT_EQ(ai.strong_atk_range, 95.25f);
    EXPECT_EQ(ai.defend_rate, 1);
    // The first and last chance are checked, which matches the numbering from 1 to 19 in the
    // sample.
    EXPECT_EQ(ai.transorm_rate, 19);
    EXPECT_FLOAT_EQ(ai.action_delay, 0.35f);

    // The row stores the difficulty as the number 2, and the getter returns it as the enum value.
    EXPECT_EQ(Sample<ConfigGameModeRecord>::Row().get<ConfigGameModeRecord>().GetGameDifficult(), GameDifficult::HARD);
    EXPECT_EQ(Sample<ConfigDailyMissionRecord>::Row().get<ConfigDailyMissionRecord>().reward_type, CurrencyType::DIAMOND);
}

TEST(RecordReader, RejectsValuesOfTheRightKindButOutOfReach) {
    // The error text is produced while the list is being built. That lets cases for different
    // record types share one list and one loop.
    struct Case {
        const char* what;
        std::string error;
        const char* expected;
    };
    // Takes the row by value and returns it with one field replaced, so each case differs from a
    // valid sample in that field alone.
    auto with = [](json row, const char* field, json value) {
        row[field] = std::move(value);
        return row;
    };
    // The numbers sit just past the limits. Difficulty ends at 3, 4294967296 is 2 to the power 32
    // and would become 0 if cut to 32 bits, and 1e39 is above the largest float, about 3.4e38. The
    // currency cases show that neither a corrected spelling nor the enum's number is accepted.
    const std::vector<Case> cases{
        {"difficulty above HELL", ReadError<ConfigAIRecord>(with(Sample<ConfigAIRecord>::Row(), "diffcult", 4)),
         "diffcult: 4 is outside 0..3"},
        {"negative difficulty", ReadError<ConfigGameModeRecord>(with(Sample<ConfigGameModeRecord>::Row(), "difficult", -1)),
         "difficult: -1 is outside 0..3"},
        {"fractional chance", ReadError<ConfigAIRecord>(with(Sample<ConfigAIRecord>::Row(), "defend_rate", 12.5)),
         "defend_rate: expected a whole number, found the number 12.5"},
        {"price beyond 32 bits", ReadError<ConfigFighterRecord>(with(Sample<ConfigFighterRecord>::Row(), "unlock_price", 4294967296LL)),
         "unlock_price: 4294967296 does not fit in 32 bits"},
        {"distance beyond float", ReadError<ConfigAIRecord>(with(Sample<ConfigAIRecord>::Row(), "melee_range", 1e39)),
         "melee_range: 1e+39 is out of float range"},
        {"currency misspelt", ReadError<ConfigFighterRecord>(with(Sample<ConfigFighterRecord>::Row(), "price_type", "COMING_SOON")),
         "price_type: \"COMING_SOON\" is not a CurrencyType value"},
        {"currency as its number", ReadError<ConfigDailyMissionRecord>(with(Sample<ConfigDailyMissionRecord>::Row(), "reward_type", 1)),
         "reward_type: expected a string"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.what << ": got \"" << c.error << "\"";
    }
}

TEST(RecordReader, LevelDataSplitsAtEveryCommaWithoutTrimming) {
    struct Case {
        const char* levelData;
        std::vector<std::string> forms;
    };
    // The number of parts is one more than the number of commas. Doubled and trailing commas
    // therefore give empty parts, a space after a comma stays in the name, and an empty text gives
    // one empty part rather than none.
    const std::vector<Case> cases{
        {"Vorhaal", {"Vorhaal"}},
        {"Vorhaal,Vorhaal_Apex", {"Vorhaal", "Vorhaal_Apex"}},
        {"Vorhaal,,Vorhaal_Apex", {"Vorhaal", "", "Vorhaal_Apex"}},
        {"Vorhaal, Vorhaal_Apex,", {"Vorhaal", " Vorhaal_Apex", ""}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        ConfigFighterRecord fighter;
        fighter.level_data = c.levelData;
        EXPECT_EQ(fighter.GetLevelData(), c.forms) << "\"" << c.levelData << "\"";
    }
}

TEST(RecordReader, CurrencyNamesRoundTrip) {
    // Walks the enum by number from 0 up to NOEL_GIFT, so the bound has to move when a value is
    // added after it.
    for (int value = 0; value <= static_cast<int>(CurrencyType::NOEL_GIFT); ++value) {
        const auto type = static_cast<CurrencyType>(value);
        EXPECT_EQ(CurrencyTypeFromName(CurrencyTypeName(type)), type) << value;
    }
    EXPECT_EQ(CurrencyTypeName(CurrencyType::COMMING_SOON), "COMMING_SOON");
    // Names are matched with their case, and an unknown name gives an empty optional instead of a
    // default currency.
    EXPECT_FALSE(CurrencyTypeFromName("zenie").has_value());
}

TEST(RecordReader, AFighterMayCarryADisplayNameAndShowsItsNameOtherwise) {
    json row = Sample<ConfigFighterRecord>::Row();
    EXPECT_EQ(row.get<ConfigFighterRecord>().DisplayName(), "Tavren Hale");
    // The internal name and the shown name differ from here on, so the checks can tell which one
    // each accessor returns.
    row["name"] = "Boss15";
    row["display_name"] = "Ulvar Frostcrown";
    const ConfigFighterRecord named = row.get<ConfigFighterRecord>();
    EXPECT_EQ(named.name, "Boss15");
    EXPECT_EQ(named.DisplayName(), "Ulvar Frostcrown");
    // The field may be absent, but when present it must be text like any other string field.
    row["display_name"] = 15;
    EXPECT_NE(ReadError<ConfigFighterRecord>(row).find("display_name: expected a string"), std::string::npos)
        << ReadError<ConfigFighterRecord>(row);
}
