/*
 * Checks DataManager and the profile it owns, from first launch through earning, day changes and
 * unlocks to damaged text and saves that fail. The profile is one JSON text stored under a single
 * preferences key, and the zeni balance also has a mirror preference with check values beside it.
 * Tests therefore look at three layers: the object in memory, the preferences through
 * StoredProfile(), and the file through PrefsOnDisk(). A restart is played by loading PlayerPrefs
 * first and the profile after it. The fixture pins the clock and installs a small roster, and the
 * expected dates and fighter names depend on both.
 */
#include "game/save/DataManager.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/content/boot/DialogPrefabs.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/ViewPrefabs.h"
#include "game/core/DateTimeHelper.h"
#include "game/save/EncryptedPreferences.h"
#include "game/save/support/Fighters.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialog.h"
#include "support/TestGame.h"

namespace {

using engine::PlayerPrefs;
using Names = std::vector<std::string>;

// The result of FromParts is dereferenced without a check, so the parts must form a real calendar
// date.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromParts(y, mo, d, h, mi, s); }

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        EncryptedPreferences::ForgetSecret();
        // Day-change and free-spin checks are worked out from this moment, 10:00:00 on 9 March
        // 2024, so moving it changes what they expect.
        DateTimeHelper::SetNow(At(2024, 3, 9, 10, 0, 0));
        core_test::InstallSmallRoster();
    }
    // The pinned time is set through static calls, so without this it would carry over into
    // whatever test runs next in the process.
    void TearDown() override { DateTimeHelper::UseDeviceClock(); }

    DataManager& Data() { return *DataManager::I(); }
    // json::parse throws on text that is not JSON, so calling this also demands that a readable
    // profile is stored.
    nlohmann::json StoredProfile() { return nlohmann::json::parse(PlayerPrefs::GetString(DataManager::kSaveKey)); }
    // What a restart reads: the preferences as they are on disk.
    nlohmann::json PrefsOnDisk() {
        return nlohmann::json::parse(engine::DataDirectory::ReadAll(PlayerPrefs::kFileName).data);
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so the game
    // exists during both.
    testing_support::TestGame game;
};

TEST_F(ProfileTest, ANewProfileOwnsTheFreeFightersAndSpinsForFree) {
    Data().Init(nullptr);
    EXPECT_TRUE(Data().firstLaunch);
    EXPECT_EQ(Data().saveData.unlockCharacter(), (Names{"Aster", "Doran"}));
    EXPECT_EQ(Data().zeni(), 0);
    // The last free spin must lie at least 900 seconds back: with the clock at 10:00:00 it is
    // 09:45:00 or earlier.
    EXPECT_LE(Data().saveData.lastFreeCasino().AddSeconds(900), DateTimeHelper::GetTimeNow());
    // The minimum date stands for no login yet, which is why the first day check of a new profile
    // counts as a new day.
    EXPECT_EQ(Data().saveData.lastLogin(), DateTime::MinValue());
}

TEST_F(ProfileTest, EarningsAreOnDiskAtOnceWithAMatchingMirror) {
    Data().Init(nullptr);
    Data().AddZeni(50);
    Data().AddZeni(100);
    EXPECT_EQ(Data().zeni(), 150);
    EXPECT_TRUE(EncryptedPreferences::IsIntact(GameSaveData::kZeniMirrorKey));
    // The key names are spelled out instead of taken from constants, so a renamed key, which would
    // orphan stored balances, fails here.
    EXPECT_EQ(PlayerPrefs::GetInt("keyzeni"), 150);
    EXPECT_FALSE(PlayerPrefs::GetString("keyzeni_encryption_check").empty());
    EXPECT_FALSE(PlayerPrefs::GetString("keyzeni_used_key").empty());
    EXPECT_EQ(StoredProfile()["zeni"], 150);

    const nlohmann::json disk = PrefsOnDisk();
    EXPECT_EQ(disk["ints"]["keyzeni"], 150);
    // The profile is a JSON text inside the JSON of the preferences file, so it has to be parsed a
    // second time.
    EXPECT_EQ(nlohmann::json::parse(disk["strings"][DataManager::kSaveKey].get<std::string>())["zeni"], 150);
    // The secret is the installation's own and never stored in the preferences.
    const std::string secret = engine::DataDirectory::ReadAll(EncryptedPreferences::kSecretFileName).data;
    // The file holds two characters for each byte of the secret. This is an ASSERT because the
    // search below proves something only when the whole secret is in hand.
    ASSERT_EQ(secret.size(), 2 * EncryptedPreferences::kSecretBytes);
    EXPECT_EQ(disk.dump().find(secret), std::string::npos);
}

TEST_F(ProfileTest, AHandEditedBalanceReadsZeroUntilTheProfileIsLoadedAgain) {
    Data().Init(nullptr);
    Data().AddZeni(150);
    Data().AddDiamond(7);
    // Edit prefs.json by hand, then start again from the file.
    nlohmann::json disk = PrefsOnDisk();
    // Only the mirrored number changes. Its check values and the profile text stay as they were,
    // so the mirror no longer matches its check and zeni reads 0, while the diamonds keep their 7.
    disk["ints"]["keyzeni"] = 999999;
    ASSERT_TRUE(engine::DataDirectory::WriteAtomic(PlayerPrefs::kFileName, disk.dump()).ok);
    // Dropping the preferences in memory and loading the file imitates a restart, but the profile
    // itself is not loaded again until further down.
    PlayerPrefs::ResetForTests();
    PlayerPrefs::Load();
    EXPECT_EQ(Data().zeni(), 0);
    EXPECT_EQ(Data().diamond(), 7);

    // Loading takes the 150 from the profile text, which the edit did not touch, and the balance
    // becomes readable again.
    Data().LoadSaveGameData();
    EXPECT_FALSE(Data().firstLaunch);
    EXPECT_EQ(Data().zeni(), 150);
    EXPECT_EQ(Data().diamond(), 7);
}

TEST_F(ProfileTest, OlderAdvertCountersAreMigratedOnlyIntoAnEmptyTotal) {
    struct Case {
        int total, zorvak, future, expected;
    };
    // A total of 0 is filled with 3 + 4 = 7. A total of 5 stays 5 and does not become 12, so
    // counters already migrated are not added again on a later load.
    for (const Case c : {Case{0, 3, 4, 7}, Case{5, 3, 4, 5}, Case{0, 0, 0, 0}}) {
        // Starting from a serialized default profile keeps the other members valid, so only the
        // three counters decide the outcome.
        nlohmann::json stored = nlohmann::json(GameSaveData());
        stored["totalAdsWatched"] = c.total;
        stored["zorvakAdsWatched"] = c.zorvak;
        stored["futureAdsWatched"] = c.future;
        PlayerPrefs::SetString(DataManager::kSaveKey, stored.dump());
        Data().LoadSaveGameData();
        EXPECT_EQ(Data().saveData.totalAdsWatched(), c.expected) << c.total << " " << c.zorvak << " " << c.future;
    }
}

TEST_F(ProfileTest, ANewDayResetsTodaysCountersOnce) {
    Data().Init(nullptr);
    // The new profile's last login is the minimum date, so this first check already counts day 1.
    Data().CheckResetNewDay();
    EXPECT_EQ(Data().saveData.playedDay_, 1);
    Data().saveData.SetRewardVideoView(5);
    Data().UpdateDailyMission(2, 3);

    // The last second of the same date: nearly 14 hours have passed since the first check, yet the
    // counters must stand.
    DateTimeHelper::SetNow(At(2024, 3, 9, 23, 59, 59));
    Data().CheckResetNewDay();
    EXPECT_EQ(Data().saveData.playedDay_, 1);
    EXPECT_EQ(Data().saveData.rewardVideoView(), 5);
    EXPECT_EQ(Data().GetDailyMission(2).number, 3);

    // Just two seconds later the date is another one. The calendar date decides, not 24 hours gone
    // by.
    DateTimeHelper::SetNow(At(2024, 3, 10, 0, 0, 1));
    Data().CheckResetNewDay();
    EXPECT_EQ(Data().saveData.playedDay_, 2);
    EXPECT_EQ(Data().saveData.rewardVideoView(), 0);
    EXPECT_TRUE(Data().saveData.dailyTask().empty());
    // The reset has to reach the stored profile as well; otherwise a restart on the same day would
    // count that day again.
    EXPECT_EQ(StoredProfile()["playedDay"], 2);

    // A clock set back is a new day too.
    DateTimeHelper::SetNow(At(2024, 3, 8, 12, 0, 0));
    Data().CheckResetNewDay();
    EXPECT_EQ(Data().saveData.playedDay_, 3);
}

TEST_F(ProfileTest, SecondsToTheEndOfTheDayDropTheFraction) {
    struct Case {
        DateTime now;
        int expected;
    };
    // At 23:59:30 midnight is 30 seconds away but 29 is expected, because the day ends just short
    // of midnight and the remaining 29.99… seconds are cut, not rounded. In the same way midnight
    // gives 86399 and 23:59:59 gives 0.
    for (const Case c : {Case{At(2024, 3, 9, 23, 59, 30), 29}, Case{At(2024, 3, 9, 0, 0, 0), 86399},
                         Case{At(2024, 3, 9, 23, 59, 59), 0}}) {
        DateTimeHelper::SetNow(c.now);
        EXPECT_EQ(DateTimeHelper::TimeEndOfDay(), c.expected) << c.now.ToIso8601();
    }
}

TEST_F(ProfileTest, AProfileThatDoesNotParseIsKeptBeforeANewOneStarts) {
    const std::vector<std::string> damaged = {
        "{\"zeni\": 500, \"unlockCharacter\": [\"Aster\"",  // cut short
        "[\"zeni\", 500, \"diamond\", 3]",                 // not an object
    };
    // Kept copies are numbered and stay in the folder, so the first text is looked for under the
    // suffix -1 and the second under -2.
    for (size_t i = 0; i < damaged.size(); ++i) {
        PlayerPrefs::SetString(DataManager::kSaveKey, damaged[i]);
        // A new capture in each round starts its counts at zero, so messages of the round before
        // do not add up.
        engine::LogCapture log;
        Data().LoadSaveGameData();
        EXPECT_TRUE(Data().firstLaunch) << damaged[i];
        EXPECT_EQ(Data().saveData.unlockCharacter(), (Names{"Aster", "Doran"}));
        const std::string kept = std::string(DataManager::kDamagedProfileName) + "-" + std::to_string(i + 1);
        EXPECT_EQ(engine::DataDirectory::ReadAll(kept).data, damaged[i]);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "is damaged"), 1) << damaged[i];
        // The empty search text matches every message, so this and the check above together say
        // that the damage report is the only error logged.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1) << damaged[i];
        // The new profile took its place at once, so the next start finds nothing to keep.
        EXPECT_NO_THROW(StoredProfile().get<GameSaveData>());
    }
    // Too short to be a profile: simply none, nothing to keep.
    PlayerPrefs::SetString(DataManager::kSaveKey, "{}");
    engine::LogCapture log;
    Data().LoadSaveGameData();
    EXPECT_TRUE(Data().firstLaunch);
    // An empty object is an ordinary first launch, so it must not raise the error that real damage
    // does.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

// A long-played profile: three fighters, 81 days, money, a task in progress.
nlohmann::json PlayedProfile() {
    // The defaults supply every member that is not set below, so a case that damages one member
    // has a valid document around it.
    nlohmann::json stored = nlohmann::json(GameSaveData());
    stored["unlockCharacter"] = Names{"Aster", "Doran", "Brannoc"};
    stored["zeni"] = 1200;
    stored["diamond"] = 9;
    // The day count is stored under two names. Both get 81, so that when one is damaged the other
    // still gives the answer.
    stored["playedDay"] = 81;
    stored["playedDay_"] = 81;
    stored["dayLogin"] = 5;
    stored["gameDifficult"] = 2;
    stored["lastLogin"] = "2024-03-09T08:00:00.0000000";
    // The nested pairs become JSON objects keyed by the mission number as text, because JSON
    // object keys are strings.
    stored["dailyTask"] = {{"1", {{"number", 2}, {"isClaimed", false}}}, {"2", {{"number", 4}, {"isClaimed", true}}}};
    return stored;
}

TEST_F(ProfileTest, ADamagedMemberTakesItsFirstRunValueAndEveryOtherIsKept) {
    struct Case {
        const char* member;
        nlohmann::json value;
    };
    const std::vector<Case> cases = {
        {"playedDay", "eighty-one"},            // wrong type
        {"dayLogin", 1099511627776LL},          // 2^40: no int holds it
        {"dayLogin", -3},                       // a count below 0
        {"gameDifficult", 9},                   // not a difficulty
        {"lastLogin", "yesterday morning"},     // not a date
        {"doubleDailyTaskReward", 1},           // not true or false
        {"unlockCharacter", {"Aster", 7, "Brannoc"}},  // one entry that is not a name
        {"unlockCharacter", "everyone"},        // not a list
        {"dailyTask", {{"1", {{"number", "two"}}}, {"2", {{"number", 4}, {"isClaimed", true}}}}},
    };
    // Runs on across the cases because each load keeps one more copy: the ninth case expects the
    // suffix -9.
    int keptCount = 0;
    for (const Case& c : cases) {
        nlohmann::json stored = PlayedProfile();
        stored[c.member] = c.value;
        const std::string text = stored.dump();
        PlayerPrefs::SetString(DataManager::kSaveKey, text);
        engine::LogCapture log;
        Data().LoadSaveGameData();
        const std::string label = std::string(c.member) + " = " + c.value.dump();

        EXPECT_FALSE(Data().firstLaunch) << label;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1) << label;
        // With exactly one error in total, this shows that the single message names the damaged
        // member.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.member), 1) << label;
        // The text as it was is kept for inspection.
        const std::string kept = std::string(DataManager::kDamagedProfileName) + "-" + std::to_string(++keptCount);
        EXPECT_EQ(engine::DataDirectory::ReadAll(kept).data, text) << label;

        const GameSaveData& p = Data().saveData;
        const std::string member = c.member;
        EXPECT_EQ(p.zeni(), 1200) << label;
        EXPECT_EQ(p.diamond(), 9) << label;
        EXPECT_EQ(p.playedDay(), 81) << label;  // a bad "playedDay" leaves what "playedDay_" said
        // Both bad values, 2^40 and -3, fall back to 0. A clamp of 2^40 to the largest int would
        // fail here.
        EXPECT_EQ(p.dayLogin(), member == "dayLogin" ? 0 : 5) << label;
        EXPECT_EQ(p.gameDifficult(), member == "gameDifficult" ? GameDifficult::EASY : GameDifficult::HARD) << label;
        EXPECT_EQ(p.lastLogin(), member == "lastLogin" ? DateTime::MinValue() : At(2024, 3, 9, 8)) << label;
        // Damage inside a list costs only the bad entry: Aster, 7, Brannoc becomes Aster, Brannoc,
        // and Doran is not added back. Only when the member is no list at all do the starting
        // fighters replace it.
        if (member == "unlockCharacter" && c.value.is_array()) {
            EXPECT_EQ(p.unlockCharacter(), (Names{"Aster", "Brannoc"}));
        } else if (member == "unlockCharacter") {
            EXPECT_EQ(p.unlockCharacter(), (Names{"Aster", "Doran"}));  // the fighters every player owns
        } else {
            EXPECT_EQ(p.unlockCharacter(), (Names{"Aster", "Doran", "Brannoc"})) << label;
        }
        // Tasks are judged one by one: task 1 with the number "two" is dropped, while task 2
        // beside it survives.
        EXPECT_EQ(p.dailyTask().count(1), member == "dailyTask" ? 0u : 1u) << label;
        // An ASSERT, because at(2) below throws when the task is absent.
        ASSERT_EQ(p.dailyTask().count(2), 1u) << label;
        EXPECT_EQ(p.dailyTask().at(2).number, 4) << label;
        // What was read is stored at once and loads cleanly from then on.
        ProfileReadReport again;
        // Only the report matters here, so the profile that is read is thrown away.
        GameSaveData::FromStored(StoredProfile(), again);
        EXPECT_TRUE(again.clean()) << label << ": " << (again.problems.empty() ? "" : again.problems.front());
    }
}

TEST_F(ProfileTest, BalancesAreBroughtIntoRangeAndAMissingOneKeepsTheCheckedCopy) {
    Data().Init(nullptr);
    Data().AddZeni(300);
    Data().AddDiamond(12);
    struct Case {
        nlohmann::json zeni;  // null: the member is left out
        int expectedZeni;
        bool reported;
    };
    // A number outside the range goes to the nearer end: -40 to 0 and 2^40 to 2147483647. The
    // value 2^64 - 1 covers the unsigned case: taken as a signed 64-bit number it would be -1 and
    // end at 0 instead of the maximum.
    const std::vector<Case> cases = {
        {-40, 0, true},
        {1099511627776LL, std::numeric_limits<int>::max(), true},  // 2^40 no longer reads as 0
        {18446744073709551615ULL, std::numeric_limits<int>::max(), true},
        {nullptr, 300, false},     // missing: the checked copy stands
        {"lots", 300, true},       // wrong type: reported, the checked copy stands
        {250, 250, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a checked copy of 300 zeni and 12 diamonds.
        Data().saveData.SetZeni(300);
        nlohmann::json stored = PlayedProfile();
        stored.erase("diamond");  // never present here: the checked 12 must survive every load
        if (c.zeni.is_null()) {
            stored.erase("zeni");
        } else {
            stored["zeni"] = c.zeni;
        }
        PlayerPrefs::SetString(DataManager::kSaveKey, stored.dump());
        engine::LogCapture log;
        Data().LoadSaveGameData();
        EXPECT_EQ(Data().zeni(), c.expectedZeni) << c.zeni.dump();
        EXPECT_EQ(Data().diamond(), 12) << c.zeni.dump();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "zeni"), c.reported ? 1 : 0) << c.zeni.dump();
        // Whichever source won, the loaded balance must end up in a mirror whose check values
        // match it.
        EXPECT_TRUE(EncryptedPreferences::IsIntact(GameSaveData::kZeniMirrorKey));
    }
}

TEST_F(ProfileTest, AddingOrSpendingNeverLeavesTheRange) {
    Data().Init(nullptr);
    const int max = std::numeric_limits<int>::max();
    engine::LogCapture log;
    // Leaves a gap of 10 below the limit, so the next 100 would pass it by 90. This step alone
    // must not warn.
    Data().AddZeni(max - 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
    Data().AddZeni(100);  // would pass 2^31 - 1
    EXPECT_EQ(Data().zeni(), max);
    EXPECT_EQ(StoredProfile()["zeni"], max);
    // Counted at this point because the calls below run into the upper limit again and could add
    // warnings of their own.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "zeni"), 1);
    Data().AddZeni(max);
    EXPECT_EQ(Data().zeni(), max);

    Data().AddDiamond(5);
    // 5 - 8 would be -3, so the balance stops at 0. The single diamond warning checked at the end
    // comes from this call.
    Data().SpendDiamond(8);  // more than there is
    EXPECT_EQ(Data().diamond(), 0);
    // The smallest int has no positive counterpart in an int, so plain negation would overflow.
    // The result must still be the maximum.
    Data().SpendZeni(std::numeric_limits<int>::min());  // spending a negative amount adds it, clamped
    EXPECT_EQ(Data().zeni(), max);
    // Spends exactly what is there, the edge where the balance reaches 0 without being clamped.
    Data().UnlockNewCharacterZENIE(max, "Brannoc");
    EXPECT_EQ(Data().zeni(), 0);
    EXPECT_TRUE(Data().IsUnlockCharacter("Brannoc"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "diamond"), 1);
}

// The start that used to cost the last good profile: a good backup, then a start on a prefs.json
// whose profile is damaged. However often the damaged start saves, the backup stays the last good
// profile.
TEST_F(ProfileTest, ADamagedStartNeverReplacesTheLastGoodBackup) {
    Data().Init(nullptr);
    PlayerPrefs::SetString(DataManager::kSaveKey, PlayedProfile().dump());
    // A save keeps the file it replaces as the backup, so two are needed: the first puts the
    // played profile in the main file and the second moves it to the backup.
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    PlayerPrefs::SetInt("MusicOn", 1);
    ASSERT_TRUE(PlayerPrefs::Save().ok);  // the played profile is now the backup too
    const std::string goodBackup = engine::DataDirectory::ReadAll(PlayerPrefs::kBackupFileName).data;
    // The profile is a string within the file's JSON, so its quotes are escaped there and the
    // search text must carry the backslashes.
    ASSERT_NE(goodBackup.find("\\\"playedDay\\\":81"), std::string::npos);

    // Two kinds of damage: text that does not parse at all, and a document that parses but has a
    // bad day count under both names, so neither can stand in for the other.
    for (const std::string& damaged : {std::string("{\"zeni\": 5, \"unlockCharacter\": ["),
                                      [] {
                                          nlohmann::json p = PlayedProfile();
                                          p["playedDay"] = "many";
                                          p["playedDay_"] = "many";
                                          return p.dump();
                                      }()}) {
        PlayerPrefs::SetString(DataManager::kSaveKey, damaged);
        ASSERT_TRUE(PlayerPrefs::Save().ok);
        // Write the backup back as it was: this case starts from a good backup and a damaged file.
        ASSERT_TRUE(engine::DataDirectory::WriteAtomic(PlayerPrefs::kBackupFileName, goodBackup).ok);

        // The order is that of a real start: the preferences come from disk first, then the
        // profile is read out of them.
        PlayerPrefs::Load();
        Data().LoadSaveGameData();
        EXPECT_TRUE(PlayerPrefs::KeepingBackup());
        // One save would not be enough. With ordinary rotation the second one would push the file
        // written by this damaged start into the backup.
        Data().AddZeni(10);
        Data().AddZeni(10);
        Data().CheckResetNewDay();
        EXPECT_EQ(engine::DataDirectory::ReadAll(PlayerPrefs::kBackupFileName).data, goodBackup) << damaged;
    }
    // The next start loads cleanly: from then on the backup follows the saves again.
    PlayerPrefs::Load();
    // The load in the last round stored a repaired profile, so this one finds no damage and ends
    // the protection of the backup.
    Data().LoadSaveGameData();
    EXPECT_FALSE(PlayerPrefs::KeepingBackup());
    Data().AddZeni(10);
    Data().AddZeni(10);
    EXPECT_NE(engine::DataDirectory::ReadAll(PlayerPrefs::kBackupFileName).data, goodBackup);
}

TEST_F(ProfileTest, ASaveThatKeepsFailingTellsThePlayerOnce) {
    // The views, dialogs and canvas must be in place before saving fails; without menus there
    // would be no dialog to look at.
    content::ViewPrefabs::Register();
    content::DialogPrefabs::Register();
    game.world().Adopt(content::MenuCanvasPrefab::Build());
    game.Frames(1);
    Data().Init(nullptr);
    Data().AddZeni(10);
    // The data folder becomes something no file can be written in (root ignores permissions).
    const std::filesystem::path root = engine::DataDirectory::Root();
    // The folder is moved aside and a plain file takes its path, so opening anything below that
    // path fails.
    std::filesystem::rename(root, root.string() + ".away");
    { std::ofstream blocker(root); }

    engine::LogCapture log;
    // Five saves fail, one per frame, but only one error and one dialog may result.
    for (int i = 0; i < 5; ++i) {
        Data().AddZeni(10);
        game.Frames(1);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
    EXPECT_TRUE(PlayerPrefs::SaveFailing());
    ASSERT_EQ(DialogManager::I()->dialogStack().size(), 1u);
    // The cast gives null for any other kind of dialog, so it is checked before msg is read.
    const auto* message = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->msg->text(), DataManager::kCannotSaveMessage);

    // The folder is back: the next save writes everything earned meanwhile.
    std::filesystem::remove(root);
    std::filesystem::rename(root.string() + ".away", root);
    Data().AddZeni(10);
    game.Frames(2);
    EXPECT_FALSE(PlayerPrefs::SaveFailing());
    // 10 before the folder vanished, 5 times 10 while it was gone and 10 after it came back make
    // 70, so nothing earned in between is lost.
    EXPECT_EQ(nlohmann::json::parse(PrefsOnDisk()["strings"][DataManager::kSaveKey].get<std::string>())["zeni"], 70);
    EXPECT_EQ(DialogManager::I()->dialogStack().size(), 1u);
}

TEST_F(ProfileTest, UnlockingPaysAndCountsTheQuestUpToItsTarget) {
    Data().Init(nullptr);
    Data().AddZeni(2000);
    // One short of the target: the first unlock raises it to 5 and the second must leave it at 5.
    PlayerPrefs::SetInt("QUESTS_4", 4);
    Data().UnlockNewCharacterZENIE(500, "Brannoc");
    EXPECT_EQ(Data().zeni(), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("QUESTS_4"), 5);
    Data().UnlockNewCharacterADS("Evrin");
    EXPECT_EQ(PlayerPrefs::GetInt("QUESTS_4"), 5);
    // The price of 900 is passed along with the advert type, and the balance must stay at 1500, so
    // it is not charged.
    Data().UnlockNewCharacter(CurrencyType::ADS, 900, "Gorm");
    EXPECT_EQ(Data().zeni(), 1500);
    EXPECT_TRUE(Data().IsUnlockCharacter("Brannoc"));
    // Names are compared with case, so a different spelling is a different fighter.
    EXPECT_FALSE(Data().IsUnlockCharacter("brannoc"));
    EXPECT_EQ(StoredProfile()["unlockCharacter"], (Names{"Aster", "Doran", "Brannoc", "Evrin", "Gorm"}));
}

TEST_F(ProfileTest, AdvertsUnlockEveryFighterTheyPayForAndSayItOnce) {
    content::ViewPrefabs::Register();
    content::DialogPrefabs::Register();
    game.world().Adopt(content::MenuCanvasPrefab::Build());
    game.Frames(1);
    // The HasKey check at the end also depends on this call not storing the new profile.
    Data().Init(nullptr);
    // One more advert makes 3, which pays for Evrin and Fessa in the same call. Two unlocks must
    // still give a single dialog.
    Data().saveData.SetTotalAdsWatched(2);

    Data().ViewRewaredAds();
    EXPECT_EQ(Data().saveData.unlockCharacter(), (Names{"Aster", "Doran", "Evrin", "Fessa"}));
    EXPECT_EQ(Data().saveData.rewardVideoView(), 1);
    ASSERT_EQ(DialogManager::I()->dialogStack().size(), 1u);
    const auto* message = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->msg->text(), DataManager::kAdvertUnlockMessage);

    // The next advert pays for no one new: no second message.
    Data().ViewRewaredAds();
    EXPECT_EQ(DialogManager::I()->dialogStack().size(), 1u);
    EXPECT_EQ(Data().saveData.totalAdsWatched(), 4);
    // Counting an advert does not save by itself.
    EXPECT_FALSE(PlayerPrefs::HasKey(DataManager::kSaveKey));
}

TEST_F(ProfileTest, WithoutMenusTheUnlockMessageGoesToTheLog) {
    Data().Init(nullptr);
    Data().saveData.SetTotalAdsWatched(2);
    Data().ViewRewaredAds();
    EXPECT_EQ(Data().saveData.unlockCharacter(), (Names{"Aster", "Doran", "Evrin", "Fessa"}));
    EXPECT_EQ(game.log().Count(engine::LogLevel::Info, DataManager::kAdvertUnlockMessage), 1);
    EXPECT_FALSE(DialogManager::IsInstanceValid()) << "no bare dialog manager is made to show it";
}

TEST_F(ProfileTest, SwitchesAreOnUntilTurnedOff) {
    // There is no Init here: with no key stored, a switch counts as on.
    EXPECT_TRUE(Data().isMusicOn());
    EXPECT_TRUE(Data().isSoundOn());
    Data().SetVibrateOn(false);
    EXPECT_FALSE(Data().isVibrateOn());
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::kVibrateKey), 0);
    // 7 reads as off, so a switch is not simply on for every value other than 0.
    PlayerPrefs::SetInt(DataManager::kMusicKey, 7);
    EXPECT_FALSE(Data().isMusicOn());
}

TEST_F(ProfileTest, TheStoredDocumentReadsBackWhatWasSaved) {
    Data().Init(nullptr);
    GameSaveData& p = Data().saveData;
    p.SetGameDifficult(GameDifficult::HARD);
    p.SetLastHeroChoose(6);
    // A leap day with 250 milliseconds tests both the date and the fraction, which is written with
    // seven digits as .2500000.
    p.SetLastLogin(*DateTime::FromParts(2024, 2, 29, 13, 5, 7, 250));
    // The integer key 12 must come back from the text key "12" of the stored document.
    p.dailyTask()[12] = {3, true};
    Data().SaveGameData();

    const nlohmann::json doc = StoredProfile();
    EXPECT_EQ(doc["gameDifficult"], 2);
    EXPECT_EQ(doc["lastLogin"], "2024-02-29T13:05:07.2500000");
    EXPECT_EQ(doc["dailyTask"]["12"], (nlohmann::json{{"number", 3}, {"isClaimed", true}}));
    EXPECT_EQ(doc["playedDay_"], doc["playedDay"]);

    // Reads the document into a separate object, so the values compared below come from the stored
    // text and not from the live profile.
    const GameSaveData read = doc.get<GameSaveData>();
    EXPECT_EQ(read.gameDifficult(), GameDifficult::HARD);
    EXPECT_EQ(read.lastHeroChoose(), 6);
    EXPECT_EQ(read.lastLogin(), p.lastLogin());
    EXPECT_EQ(read.dailyTask().at(12).number, 3);
    EXPECT_EQ(read.unlockCharacter(), p.unlockCharacter());
    // A year on from 29 February lands on the 28th.
    EXPECT_EQ(p.lastLogin().AddYears(1).ToIso8601(), "2025-02-28T13:05:07.2500000");
}

}  // namespace
