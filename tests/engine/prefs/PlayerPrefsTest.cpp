/*
 * Drives the static PlayerPrefs store through real files in a temporary data directory and checks
 * both what it answers and the exact bytes it leaves on disk. Values go in through the typed
 * setters, reach prefs.json by Save, Tick or Shutdown, and come back through Load, which falls
 * back from prefs.json to prefs.json.bak and then to an empty store. Since the store is shared by
 * the whole process, the fixture resets it around each test, and tests reset it again where they
 * must prove that a value came from disk. Damage is planted by writing raw bytes behind the
 * store's back, and the captured log shows how often and in what words it was reported.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/support/TempDataDirectory.h"

namespace engine {
namespace {

using test::TempDataDirectory;
using Strings = std::vector<std::string>;

// The members are built before SetUp runs, so the data root already points at this test's own
// folder when the store is reset. TearDown resets once more while that folder still exists, so no
// values or pending changes reach the next test.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::ResetForTests(); }
    void TearDown() override { PlayerPrefs::ResetForTests(); }

    // Counts captured lines of exactly Error level, whatever their text. Tests pair it with
    // log.Count on a fragment: a total of 1 plus a match of 1 proves that the one error line holds
    // that fragment.
    int ErrorLines() const {
        int count = 0;
        for (const LogLine& line : log.lines()) count += line.level == LogLevel::Error ? 1 : 0;
        return count;
    }
    // Saves two generations so that prefs.json.bak holds a good copy with coins = 100.
    void SaveGoodBackup() {
        // The first save has no earlier file to rotate, so the backup appears with the second:
        // prefs.json then holds 200 and the backup 100. The different amounts let a test tell from
        // "coins" alone which file was loaded. An ASSERT that fails in here leaves this helper but
        // not the test that called it.
        PlayerPrefs::SetInt("coins", 100);
        PlayerPrefs::SetString("SAVE_GAME_DATA", "{\"zeni\":100}");
        ASSERT_TRUE(PlayerPrefs::Save().ok);
        PlayerPrefs::SetInt("coins", 200);
        ASSERT_TRUE(PlayerPrefs::Save().ok);
        ASSERT_TRUE(DataDirectory::Exists(PlayerPrefs::kBackupFileName));
    }

    // Building it points DataDirectory at a new empty folder, and destroying it removes that
    // folder, so it has to live as long as the test touches files.
    TempDataDirectory dir;
    LogCapture log;
};

TEST_F(PlayerPrefsTest, SavesTheFixedFormatAndLoadsItBack) {
    PlayerPrefs::SetInt("keyzeni", -7);
    PlayerPrefs::SetInt("MAXADS_0", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("SAVE_GAME_DATA", "{\"name\":\"Kai \\\"the\\\" 戦士\",\"zeni\":12}\n");
    ASSERT_TRUE(PlayerPrefs::Save().ok);

    // The whole text is compared, so field order, spacing and number form are all pinned. Keys
    // come out in byte order, which puts "MAXADS_0" before "keyzeni" because capitals sort below
    // small letters, and the float is written in its short form, 0.1.
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kFileName),
              R"({"version":1,"ints":{"MAXADS_0":2147483647,"keyzeni":-7},"floats":{"volume":0.1},)"
              R"("strings":{"SAVE_GAME_DATA":"{\"name\":\"Kai \\\"the\\\" 戦士\",\"zeni\":12}\n"}})");

    // Without this reset the getters below could be answered from memory, and the test would pass
    // even if the file were never read.
    PlayerPrefs::ResetForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("keyzeni"));
    PrefsLoadResult loaded = PlayerPrefs::Load();
    EXPECT_EQ(loaded.source, PrefsSource::File);
    EXPECT_EQ(PlayerPrefs::GetInt("keyzeni"), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("MAXADS_0"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("SAVE_GAME_DATA"), "{\"name\":\"Kai \\\"the\\\" 戦士\",\"zeni\":12}\n");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_EQ(ErrorLines(), 0);
}

// Every float, however awkward, comes back bit for bit: a sweep over the whole range of bit
// patterns plus the values at the edges.
TEST_F(PlayerPrefsTest, FloatsRoundTripExactly) {
    // The hand-picked values include negative zero, which == cannot tell from zero, the smallest
    // denormal, and 2^24 + 1, which a float cannot hold and which is already rounded to 16777216
    // here.
    std::vector<float> values = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 16777217.0f, 1e-7f,
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    constexpr std::uint32_t kStride = 104729;  // a prime, so the sweep touches every exponent
    // The counter is 64 bits wide because a 32-bit one would wrap past 0xffffffff and the loop
    // would not end. The stride gives about 41,000 patterns, enough to cover the range and still
    // fit in one file.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += kStride) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaNs are left out because SetFloat refuses them, so they would have
        // nothing to read back.
        if (std::isfinite(value)) values.push_back(value);
    }
    for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetFloat(fmt::format("f{}", i), values[i]);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    PlayerPrefs::Load();
    for (size_t i = 0; i < values.size(); ++i) {
        // NaN as the default makes a lost key fail: its bits match none of the finite values
        // stored.
        const float back = PlayerPrefs::GetFloat(fmt::format("f{}", i), std::nanf(""));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i]))
            << "value " << values[i] << " came back as " << back;
    }
}

// The sum is held between the given low bound and the largest int instead of overflowing. For
// example, kMax - 1 plus 5 stays at kMax, and 2 minus 5 with a low of 0 gives 0 rather than -3. An
// absent key counts as 0, so adding 1 gives 1.
TEST_F(PlayerPrefsTest, AddingToAnIntNeverWrapsRound) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        std::optional<int> stored;  // nothing: the key is absent
        int amount;
        // The floor for the result, not for the amount: -3 plus 1 is -2, which a low of 0 lifts to
        // 0. Passing kMin leaves just the int range as the limit.
        int low;
        int expected;
    };
    for (const Case c : {Case{std::nullopt, 1, kMin, 1}, Case{41, 1, kMin, 42}, Case{kMax, 1, kMin, kMax},
                         Case{kMax - 1, 5, kMin, kMax}, Case{kMin, -1, kMin, kMin}, Case{-3, 1, 0, 0},
                         Case{2, -5, 0, 0}, Case{-3, -1, kMin, -4}}) {
        // Clears what the previous case stored, so that a case with no stored value really starts
        // from an absent key.
        PlayerPrefs::DeleteKey("counter");
        if (c.stored) PlayerPrefs::SetInt("counter", *c.stored);
        EXPECT_EQ(PlayerPrefs::AddToInt("counter", c.amount, c.low), c.expected) << c.stored.value_or(0) << " + " << c.amount;
        // The returned value and the stored one must agree. The default of 99 is no case's
        // expected result, so a key that was not written shows up.
        EXPECT_EQ(PlayerPrefs::GetInt("counter", 99), c.expected);
    }
}

// Setting a key under another type drops the earlier value, so getters of the old type fall back
// to their default. This matters on disk too, because a key found in two of the maps makes the
// file count as damaged on load.
TEST_F(PlayerPrefsTest, AKeyHasOneType) {
    PlayerPrefs::SetInt("k", 3);
    PlayerPrefs::SetString("k", "three");
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "three");

    PlayerPrefs::SetFloat("k", 3.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "gone"), "gone");
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 3.5f);
    PlayerPrefs::SetInt("other", 1);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kFileName),
              R"({"version":1,"ints":{"other":1},"floats":{"k":3.5},"strings":{}})");

    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_TRUE(PlayerPrefs::HasKey("other"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    // The last save came before DeleteKey and DeleteAll, and nothing was set since, so this shows
    // that removals count as changes to be saved.
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(PlayerPrefsTest, TickSavesOnlyOnceTheDelayHasPassedSinceTheFirstChange) {
    constexpr double kDelay = PlayerPrefs::kAutoSaveDelaySeconds;
    // A long wait with nothing changed must neither write a file nor count towards the delay of a
    // later change.
    PlayerPrefs::Tick(10 * kDelay);
    EXPECT_FALSE(DataDirectory::Exists(PlayerPrefs::kFileName)) << "nothing changed, nothing to save";

    PlayerPrefs::SetInt("ADS_0", 1);
    PlayerPrefs::Tick(0.6 * kDelay);
    PlayerPrefs::SetInt("ADS_0", 2);  // a later change does not push the save back
    // 0.6 and 0.3 make 0.9 of the delay, still too early. The next 0.2 brings it to 1.1 and the
    // save happens; had the second SetInt restarted the clock, just 0.5 would have passed by then.
    PlayerPrefs::Tick(0.3 * kDelay);
    EXPECT_FALSE(DataDirectory::Exists(PlayerPrefs::kFileName));
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    PlayerPrefs::Tick(0.2 * kDelay);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kFileName),
              R"({"version":1,"ints":{"ADS_0":2},"floats":{},"strings":{}})");

    PlayerPrefs::SetInt("ADS_0", 3);
    // The time from before the save must be forgotten: added to the earlier 1.1, this 0.9 would
    // save at once, and the file would already hold 3.
    PlayerPrefs::Tick(0.9 * kDelay);
    EXPECT_NE(dir.ReadRaw(PlayerPrefs::kFileName).find("\"ADS_0\":2"), std::string::npos)
        << "the delay starts again with the next change";
    PlayerPrefs::Tick(0.2 * kDelay);
    EXPECT_NE(dir.ReadRaw(PlayerPrefs::kFileName).find("\"ADS_0\":3"), std::string::npos);
}

TEST_F(PlayerPrefsTest, ShutdownSavesUnsavedChanges) {
    PlayerPrefs::SetInt("KEYTIMEONLINE", 512);
    ASSERT_TRUE(PlayerPrefs::Shutdown().ok);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    // Load replaces the values in memory with those on disk, so the 512 below can only come from
    // the file Shutdown wrote.
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("KEYTIMEONLINE"), 512);
}

TEST_F(PlayerPrefsTest, EachSaveKeepsThePreviousFileAsTheLastGoodCopy) {
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    const std::string first = dir.ReadRaw(PlayerPrefs::kFileName);
    // There was no earlier file to keep, so the first save makes no backup.
    EXPECT_FALSE(DataDirectory::Exists(PlayerPrefs::kBackupFileName));

    PlayerPrefs::SetInt("coins", 2);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kBackupFileName), first);
    const std::string second = dir.ReadRaw(PlayerPrefs::kFileName);
    EXPECT_NE(second, first);

    // If a save without changes rotated the files as well, the backup would become equal to the
    // current file and the older generation would be lost.
    ASSERT_TRUE(PlayerPrefs::Save().ok);  // unchanged: the last good copy stays one generation back
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kBackupFileName), first);
    // The exact listing also proves that saving leaves no temporary file behind.
    EXPECT_EQ(dir.Entries(), (Strings{PlayerPrefs::kFileName, PlayerPrefs::kBackupFileName}));
}

TEST_F(PlayerPrefsTest, AMissingFileFallsBackToTheLastGoodCopy) {
    SaveGoodBackup();
    ASSERT_TRUE(DataDirectory::Delete(PlayerPrefs::kFileName).ok);
    PrefsLoadResult loaded = PlayerPrefs::Load();
    EXPECT_EQ(loaded.source, PrefsSource::Backup);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
    // A missing file is not damage, so falling back to the backup logs no error.
    EXPECT_EQ(ErrorLines(), 0);

    ASSERT_TRUE(DataDirectory::Delete(PlayerPrefs::kBackupFileName).ok);
    // With both files gone the load must also drop the 100 left in memory by the load before it.
    EXPECT_EQ(PlayerPrefs::Load().source, PrefsSource::Empty);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

// One way of spoiling prefs.json: the bytes are written to the file as they stand, and the first
// field labels the case in failure output.
struct Damage {
    const char* what;
    std::string bytes;
    const char* reported;  // a fragment of the error line naming what was wrong
};

// A damaged prefs.json is moved aside with its bytes untouched, reported in one error line that
// names the file and the fault, and the last good copy is loaded; the next save writes a fresh
// file and never touches the damaged one.
TEST_F(PlayerPrefsTest, ADamagedFileIsMovedAsideAndTheLastGoodCopyLoaded) {
    // Several cases sit close to a limit. 1e999 is beyond even a double, so parsing itself fails,
    // while 1e39 parses as a double but exceeds the largest float, about 3.4e38, and is caught
    // when the value is checked. 4294967296 is 2^32, which would turn into 0 if it were cut to 32
    // bits. The empty file and the one cut short stand for a write that stopped early.
    const std::vector<Damage> cases = {
        {"not JSON", "coins=200", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"cut short", R"({"version":1,"ints":{"coins":2)", "not valid JSON"},
        {"not UTF-8", "{\"version\":1,\"ints\":{},\"floats\":{},\"strings\":{\"a\":\"\xff\"}}", "not valid JSON"},
        {"a number too large to hold", R"({"version":1,"ints":{},"floats":{"v":1e999},"strings":{}})",
         "not valid JSON: number overflow"},
        {"an array", "[1,2]", "the document is an array"},
        {"another version", R"({"version":2,"ints":{},"floats":{},"strings":{}})", "\"version\" is number 2"},
        {"no version", R"({"ints":{},"floats":{},"strings":{}})", "\"version\" is missing"},
        {"a map of the wrong type", R"({"version":1,"ints":[],"floats":{},"strings":{}})", "\"ints\" is an array"},
        {"a missing map", R"({"version":1,"ints":{},"strings":{}})", "\"floats\" is missing"},
        {"a string among ints", R"({"version":1,"ints":{"coins":"200"},"floats":{},"strings":{}})",
         "\"ints\".\"coins\" is a string"},
        {"a fraction among ints", R"({"version":1,"ints":{"coins":1.5},"floats":{},"strings":{}})",
         "\"ints\".\"coins\" is number 1.5"},
        {"an int too large", R"({"version":1,"ints":{"coins":4294967296},"floats":{},"strings":{}})",
         "\"ints\".\"coins\" is number 4294967296"},
        {"a float too large", R"({"version":1,"ints":{},"floats":{"v":1e39},"strings":{}})", "\"floats\".\"v\""},
        {"a number among strings", R"({"version":1,"ints":{},"floats":{},"strings":{"s":1}})",
         "\"strings\".\"s\" is number 1"},
        {"a key of two types", R"({"version":1,"ints":{"k":1},"floats":{},"strings":{"k":"x"}})",
         "\"k\" has more than one type"},
        {"an unknown field", R"({"version":1,"ints":{},"floats":{},"strings":{},"extra":0})",
         "unknown field \"extra\""},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // Building this moves the data root from the fixture's folder to a new one, so numbering
        // starts at damaged-1 in each case. Files must be read through caseDir here, not dir.
        TempDataDirectory caseDir;
        PlayerPrefs::ResetForTests();
        SaveGoodBackup();
        // Replaces the good file holding 200 and leaves the backup with 100, so reading 100 below
        // proves that the backup was used.
        caseDir.WriteRaw(PlayerPrefs::kFileName, damage.bytes);
        // Drops the lines logged while setting up, so that the counts below belong to this case.
        log.Clear();

        PrefsLoadResult loaded = PlayerPrefs::Load();
        EXPECT_EQ(loaded.source, PrefsSource::Backup);
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
        ASSERT_EQ(loaded.movedAside.size(), 1u);
        EXPECT_EQ(loaded.movedAside[0], caseDir / "prefs.json.damaged-1");
        EXPECT_EQ(caseDir.ReadRaw("prefs.json.damaged-1"), damage.bytes);
        EXPECT_FALSE(DataDirectory::Exists(PlayerPrefs::kFileName));

        // With exactly one error line, the three matches that follow must all be in it: the path,
        // the fault and what was loaded instead.
        ASSERT_EQ(ErrorLines(), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, (caseDir / PlayerPrefs::kFileName).string()), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, damage.reported), 1) << loaded.error;
        EXPECT_EQ(log.Count(LogLevel::Error, "loaded the last good copy"), 1) << loaded.error;

        // The damaged file has already left its name, so this save finds nothing to move aside and
        // must add no second error line.
        PlayerPrefs::SetInt("coins", 300);
        ASSERT_TRUE(PlayerPrefs::Save().ok);
        EXPECT_EQ(caseDir.ReadRaw("prefs.json.damaged-1"), damage.bytes);
        EXPECT_EQ(ErrorLines(), 1);
    }
}

TEST_F(PlayerPrefsTest, WithoutAGoodCopyADamagedFileLeavesEmptyPreferences) {
    // Takes the first number, so that the newly damaged file has to become damaged-2 instead of
    // replacing the older one. The backup is numbered separately and still gets 1.
    dir.WriteRaw("prefs.json.damaged-1", "older damage");
    dir.WriteRaw(PlayerPrefs::kFileName, "{broken");
    dir.WriteRaw(PlayerPrefs::kBackupFileName, "{also broken");

    PrefsLoadResult loaded = PlayerPrefs::Load();
    EXPECT_EQ(loaded.source, PrefsSource::Empty);
    EXPECT_EQ(loaded.movedAside, (std::vector<std::filesystem::path>{dir / "prefs.json.damaged-2",
                                                                      dir / "prefs.json.bak.damaged-1"}));
    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-1"), "older damage");
    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-2"), "{broken");
    EXPECT_EQ(dir.ReadRaw("prefs.json.bak.damaged-1"), "{also broken");
    // Two files were damaged, yet one line covers the whole load.
    ASSERT_EQ(ErrorLines(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "starting with empty preferences"), 1);
}

// A number too large to hold is a damaged file like any other, in the backup too: both are kept
// aside on load, and a save (which rotates the backup) goes through.
TEST_F(PlayerPrefsTest, ANumberTooLargeToHoldIsDamageInTheFileAndTheBackup) {
    const std::string huge = R"({"version":1,"ints":{},"floats":{"v":1e999},"strings":{}})";
    dir.WriteRaw(PlayerPrefs::kFileName, huge);
    dir.WriteRaw(PlayerPrefs::kBackupFileName, huge);
    PrefsLoadResult loaded = PlayerPrefs::Load();
    EXPECT_EQ(loaded.source, PrefsSource::Empty);
    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-1"), huge);
    EXPECT_EQ(dir.ReadRaw("prefs.json.bak.damaged-1"), huge);

    // The second half saves without loading first, so Save itself has to deal with the unreadable
    // files. damaged-1 is still there from the first half, so the file now goes to damaged-2.
    PlayerPrefs::ResetForTests();
    dir.WriteRaw(PlayerPrefs::kFileName, huge);
    dir.WriteRaw(PlayerPrefs::kBackupFileName, huge);
    PlayerPrefs::SetInt("coins", 7);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-2"), huge);
    PlayerPrefs::ResetForTests();
    EXPECT_EQ(PlayerPrefs::Load().source, PrefsSource::File);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
}

// Saving without a Load first (or after the file was damaged behind the game's back) still
// moves the damaged file aside before writing.
TEST_F(PlayerPrefsTest, SaveNeverWritesOverADamagedFile) {
    dir.WriteRaw(PlayerPrefs::kFileName, "{\"version\":1,\"ints\":{\"coins\":99999");
    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save().ok);

    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-1"), "{\"version\":1,\"ints\":{\"coins\":99999");
    EXPECT_FALSE(DataDirectory::Exists(PlayerPrefs::kBackupFileName)) << "a damaged file is no good copy";
    // The values of the damaged file are not merged in: the new file holds just what was set in
    // memory.
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kFileName), R"({"version":1,"ints":{"coins":5},"floats":{},"strings":{}})");
    ASSERT_EQ(ErrorLines(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "moved it aside"), 1);
}

TEST_F(PlayerPrefsTest, StartingRemovesWhatInterruptedSavesLeft) {
    SaveGoodBackup();
    // A save cut off partway leaves a hidden temporary file, half written or still empty. Load
    // must delete both kinds without reading them as preferences, so coins stays at the 200 in
    // prefs.json.
    dir.WriteRaw(".prefs.json.tmp-Qw3rty", "{\"version\":1,\"ints\":{\"co");
    dir.WriteRaw(".prefs.json.bak.tmp-a1b2c3", "");
    PlayerPrefs::Load();
    EXPECT_EQ(dir.Entries(), (Strings{"prefs.json", "prefs.json.bak"}));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 200);
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(PlayerPrefsTest, AFileOverTheCapIsDamagedAndTheLastGoodCopyIsLoaded) {
    SaveGoodBackup();
    // The name has to be free first, because create_symlink fails on an existing path. /dev/zero
    // supplies bytes without end, so the load can finish only by giving up at a limit, not by
    // reading to the end of the file.
    std::filesystem::remove(dir / PlayerPrefs::kFileName);
    std::filesystem::create_symlink("/dev/zero", dir / PlayerPrefs::kFileName);
    const PrefsLoadResult loaded = PlayerPrefs::Load();
    EXPECT_EQ(loaded.source, PrefsSource::Backup);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
    EXPECT_NE(loaded.error.find("16 MiB cap"), std::string::npos) << loaded.error;
    ASSERT_EQ(loaded.movedAside.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(loaded.movedAside[0]));  // the link itself, not /dev/zero
}

TEST_F(PlayerPrefsTest, ASaveThatKeepsFailingIsReportedOncePerStreak) {
    std::vector<std::string> told;
    // The handler holds a reference to the local vector, so it is taken off again at the end of
    // the test, before the vector goes away.
    PlayerPrefs::SetSaveFailureHandler([&](const std::string& line) { told.push_back(line); });
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    // Nothing can be written where the folder was.
    const std::filesystem::path root = dir.path();
    // Moves the folder away and puts a plain file at its path, so that nothing can be created
    // below it. The braces close the stream at once.
    std::filesystem::rename(root, root.string() + ".away");
    { std::ofstream blocker(root); }
    // 28 saves fail in a row, yet the log gets one error and the handler one call, because later
    // failures belong to the same streak.
    for (int coins = 2; coins < 30; ++coins) {
        PlayerPrefs::SetInt("coins", coins);
        EXPECT_FALSE(PlayerPrefs::Save().ok);
    }
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(PlayerPrefs::SaveFailing());

    // The blocking file must go first, since a directory cannot be renamed onto a plain file. The
    // next save then succeeds, ends the streak and logs it once.
    std::filesystem::remove(root);
    std::filesystem::rename(root.string() + ".away", root);
    EXPECT_TRUE(PlayerPrefs::Save().ok);
    EXPECT_FALSE(PlayerPrefs::SaveFailing());
    EXPECT_EQ(log.Count(LogLevel::Info, "saving works again"), 1);
    // A new streak is told again.
    std::filesystem::rename(root, root.string() + ".away");
    { std::ofstream blocker(root); }
    PlayerPrefs::SetInt("coins", 99);
    EXPECT_FALSE(PlayerPrefs::Save().ok);
    EXPECT_EQ(told.size(), 2u);
    // Putting the folder back also lets the fixture's cleanup find it; under its ".away" name it
    // would be left behind.
    std::filesystem::remove(root);
    std::filesystem::rename(root.string() + ".away", root);
    PlayerPrefs::SetSaveFailureHandler(nullptr);
}

TEST_F(PlayerPrefsTest, WhileTheLoadedStateIsDamagedTheBackupStaysAsItWas) {
    SaveGoodBackup();
    const std::string backup = dir.ReadRaw(PlayerPrefs::kBackupFileName);
    PlayerPrefs::Load();
    // From here on saves still write prefs.json but no longer rotate it into the backup. Without
    // this, the second of the three saves would already replace the copy holding 100 with one
    // holding 300.
    PlayerPrefs::KeepBackupUntilNextLoad();
    for (int coins = 300; coins < 303; ++coins) {
        PlayerPrefs::SetInt("coins", coins);
        ASSERT_TRUE(PlayerPrefs::Save().ok);
    }
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kBackupFileName), backup);
    // A clean load lets the backup follow again.
    PlayerPrefs::Load();
    EXPECT_FALSE(PlayerPrefs::KeepingBackup());
    // The file on disk still holds 302 from the last loop round, so with rotation back on, saving
    // 400 moves 302 into the backup.
    PlayerPrefs::SetInt("coins", 400);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    EXPECT_NE(dir.ReadRaw(PlayerPrefs::kBackupFileName).find("\"coins\":302"), std::string::npos);
}

TEST_F(PlayerPrefsTest, RefusesValuesTheFileCannotHold) {
    // A refused value leaves the key as it was: f keeps 1.0 after the infinity, while g and s,
    // which had no value, stay absent.
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("g", std::nanf(""));
    // 0xC3 opens a two-byte UTF-8 sequence and nothing follows it, so the string is not valid
    // UTF-8. The key on the next line fails for the same reason.
    PlayerPrefs::SetString("s", "broken \xc3");
    PlayerPrefs::SetInt("bad key \xff", 1);

    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("g"));
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
    // One line for each of the four refused calls. Refusing them at the setter is what lets the
    // save below succeed.
    EXPECT_EQ(ErrorLines(), 4);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"s\""), 1);
    ASSERT_TRUE(PlayerPrefs::Save().ok);
    EXPECT_EQ(dir.ReadRaw(PlayerPrefs::kFileName), R"({"version":1,"ints":{},"floats":{"f":1.0},"strings":{}})");
}

}  // namespace
}  // namespace engine
