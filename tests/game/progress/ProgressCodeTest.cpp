/*
 * Checks that a player's progress survives being turned into a short text code and back, and that
 * unusable codes are refused with a message naming the reason. The first tests need no running
 * game: they build progress by hand, encode and decode it against a fixed roster, and compare the
 * result. The panel tests boot the headless game and call the settings panel's handlers in a
 * player's order: export, import, enter a code, check, apply. They judge the outcome by collecting
 * the progress again, so the save data and preferences must be set up before each snapshot is
 * taken.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "game/match/story/StoryLevels.h"
#include "game/menus/ProgressCode.h"
#include "game/menus/SettingView.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/menus/support/MenuWorld.h"

namespace {

using engine::PlayerPrefs;

// Order and length both matter: lastHero is a position in this list, and a code made with one
// roster is refused with another.
const std::vector<std::string> kRoster{"Tavren Hale", "Mirelle Dacre", "Oskan Brael", "Veyra Quell", "Halvik Stone",
                                       "Brannock", "Sable Ithra", "Corvane", "Idra Marrak"};

// A mid-game profile with a value in many different fields, so a field lost or swapped in the code
// shows up in the comparison. The third star mask sets bit 35, which checks that masks wider than
// 32 bits survive; the shift starts from a 64-bit one because an int can't be shifted that far.
CarriedProgress Seasoned() {
    CarriedProgress p;
    p.zeni = 123456;
    p.diamond = 789;
    p.owned = {"Tavren Hale", "Veyra Quell", "Idra Marrak"};
    p.storyLevel = 17;
    p.stars = {0b1011, 0b1, (std::uint64_t{1} << 35) | 1u};
    p.lastHero = 3;
    p.difficulty = 2;
    p.playedDay = 41;
    p.dayLogin = 6;
    p.totalAds = 12;
    p.zorvakAds = 3;
    p.blueTarnisAds = 200;
    p.boostPower = 2;
    p.boostKi = 1;
    p.sound = false;
    p.vibrate = false;
    p.fullscreen = true;
    p.touchControls = 2;
    p.firstFightHelped = true;
    return p;
}

// The largest values the code has to carry: full purses, the whole roster, the last story level
// and each star.
CarriedProgress Extremes() {
    CarriedProgress p;
    p.zeni = std::numeric_limits<int>::max();
    p.diamond = std::numeric_limits<int>::max();
    p.owned = kRoster;
    p.storyLevel = StoryLevels::kLevelCount;
    // One bit for each level: a count of 3 would give (1 << 3) - 1 = 0b111. This works only while
    // the count stays below 64.
    const std::uint64_t all = (std::uint64_t{1} << StoryLevels::kLevelCount) - 1u;
    p.stars = {all, all, all};
    // Nine fighters make 8 the last valid position.
    p.lastHero = static_cast<int>(kRoster.size()) - 1;
    p.difficulty = 3;
    p.music = false;
    return p;
}

TEST(ProgressCode, RoundTripsEveryKindOfProgress) {
    // The default profile covers the empty case, with the two helpers giving the typical and the
    // largest one.
    for (const CarriedProgress& p : {CarriedProgress{}, Seasoned(), Extremes()}) {
        const std::string code = ProgressCode::Encode(p, kRoster);
        SCOPED_TRACE(code);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(code.rfind("AD1-", 0), 0u);
        const ProgressCode::Decoded d = ProgressCode::Decode(code, kRoster);
        // Must be fatal, because the next line reads the optional.
        ASSERT_TRUE(d.progress) << d.error;
        EXPECT_EQ(*d.progress, p);
    }
    // A code stays short enough to write down.
    EXPECT_LT(ProgressCode::Encode(Extremes(), kRoster).size(), 100u);
}

TEST(ProgressCode, ReadsACodeTypedLoosely) {
    const std::string code = ProgressCode::Encode(Seasoned(), kRoster);
    // Rewrites the code as a hasty reader might: double spaces for hyphens, letter o for zero, l
    // for one, and lower case throughout. The prefix AD1- turns into "adl" and two spaces, so the
    // version digit has to be recognised this way too.
    std::string loose;
    for (const char c : code) {
        if (c == '-') loose += "  ";
        else if (c == '0') loose += 'o';
        else if (c == '1') loose += 'l';
        else loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const ProgressCode::Decoded d = ProgressCode::Decode(loose + "\n", kRoster);
    ASSERT_TRUE(d.progress) << d.error;
    EXPECT_EQ(*d.progress, Seasoned());
}

TEST(ProgressCode, RefusesACodeDamagedInAnyCharacter) {
    const std::string code = ProgressCode::Encode(Seasoned(), kRoster);
    const std::string_view alphabet = ProgressCode::Alphabet();
    // Starts at 4 to pass over the prefix AD1-, whose faults have messages of their own. Hyphens
    // are skipped because they only separate groups.
    for (size_t i = 4; i < code.size(); ++i) {
        if (code[i] == '-') continue;
        std::string changed = code;
        // Moves the symbol seven places on and wraps at the end. With 32 symbols, position 30
        // would become (30 + 7) % 32 = 5, so the new symbol differs from the old one.
        changed[i] = alphabet[(alphabet.find(code[i]) + 7) % alphabet.size()];
        const ProgressCode::Decoded d = ProgressCode::Decode(changed, kRoster);
        EXPECT_FALSE(d.progress) << "changed at " << i;
        EXPECT_NE(d.error.find("damaged"), std::string::npos) << d.error;
    }
    struct Case {
        std::string code;
        std::string says;
    };
    // Codes cut short by one or six symbols, or one symbol too long, count as damaged. A character
    // that codes don't use is quoted in the message, so the player knows which one to look at.
    const Case cases[] = {
        {code.substr(0, code.size() - 1), "damaged"},
        {code.substr(0, code.size() - 6), "damaged"},
        {code + "7", "damaged"},
        {code.substr(0, 10) + "U" + code.substr(11), "'U'"},
        {"", "No code"},
        {"AD-", "version is missing"},
    };
    for (const Case& c : cases) {
        const ProgressCode::Decoded d = ProgressCode::Decode(c.code, kRoster);
        EXPECT_FALSE(d.progress) << c.code;
        EXPECT_NE(d.error.find(c.says), std::string::npos) << c.code << ": " << d.error;
    }
}

TEST(ProgressCode, RefusesForeignOtherVersionAndOtherRosterCodes) {
    const std::string code = ProgressCode::Encode(Seasoned(), kRoster);
    std::vector<std::string> otherRoster = kRoster;
    // The same names in another order must be refused too, because positions would then point to
    // other fighters.
    std::swap(otherRoster[0], otherRoster[1]);
    CarriedProgress forged = Seasoned();
    // Encode writes out-of-range values as they are, which gives a well-formed code. Only the
    // range check in Decode can refuse it, and its message names the value.
    forged.storyLevel = 99;
    CarriedProgress badDifficulty = Seasoned();
    badDifficulty.difficulty = 4;
    struct Case {
        std::string code;
        std::vector<std::string> roster;
        std::string says;
    };
    // The version cases keep the rest of a good code, so the version must be reported rather than
    // damage. AD12 shows that the version is read as a whole number, not as one digit.
    const Case cases[] = {
        {"XY" + code.substr(2), kRoster, "not an Aura Duel progress code"},
        {"GIFT-2026-NOEL", kRoster, "not an Aura Duel progress code"},
        {"AD2" + code.substr(3), kRoster, "another version of the game (version 2)"},
        {"AD12" + code.substr(3), kRoster, "version 12"},
        {"ADX-" + code.substr(4), kRoster, "version is missing"},
        {code, otherRoster, "another set of fighters"},
        {code, std::vector<std::string>(kRoster.begin(), kRoster.end() - 1), "another set of fighters"},
        {ProgressCode::Encode(forged, kRoster), kRoster, "story level 99"},
        {ProgressCode::Encode(badDifficulty, kRoster), kRoster, "difficulty 4"},
    };
    for (const Case& c : cases) {
        const ProgressCode::Decoded d = ProgressCode::Decode(c.code, c.roster);
        EXPECT_FALSE(d.progress) << c.code;
        EXPECT_NE(d.error.find(c.says), std::string::npos) << c.code << ": " << d.error;
    }
}

TEST(ProgressCode, ChangesNameWhatAnImportWouldDo) {
    const CarriedProgress from = Seasoned();
    // Equal progress gives no lines at all, which is how a caller can tell that an import would do
    // nothing.
    EXPECT_TRUE(ProgressCode::Changes(from, from).empty());
    CarriedProgress to = from;
    to.zeni = 5;
    to.owned = {"Tavren Hale", "Corvane"};
    to.sound = true;
    const std::vector<std::string> lines = ProgressCode::Changes(from, to);
    // The order of the lines is part of the check. Tavren Hale is owned on both sides and so
    // appears in neither fighter line.
    const std::vector<std::string> expected{"ZENI: 123456 -> 5", "FIGHTERS GAINED: Corvane",
                                            "FIGHTERS LOST: Veyra Quell, Idra Marrak", "SOUND: OFF -> ON"};
    EXPECT_EQ(lines, expected);
}

// The settings panel in the running game: export, then import on a fresh profile.
class ProgressPanel : public ::testing::Test {
protected:
    // Built anew for each test and destroyed after it, which puts the clock and the services back.
    menu_test::MenuWorld world;

    // Needs a booted world. Other dialogs are closed first, so the settings end up as the only one
    // open, and the frames give the dialog time to appear. The result is null if something else is
    // on top, so callers must check it.
    SettingView* OpenSettings() {
        menu_test::MenuWorld::CloseDialogs();
        DialogManager::Show(DialogIndex::OnSetting);
        world.game().Frames(20);
        return dynamic_cast<SettingView*>(DialogManager::TopDialog());
    }
    // Gives an empty text when the label is absent, so a search in it fails the test instead of
    // crashing.
    static std::string Info(SettingView* v) { return v->LBL_PROGRESS_INFO ? v->LBL_PROGRESS_INFO->text() : ""; }
    // Clears the entry first, or the keys would be added to the previous code. Hyphens are
    // skipped, so AD1- is typed as A, D, 1.
    static void Type(SettingView* v, const std::string& code) {
        v->OnCodeClear();
        for (const char c : code) {
            if (c != '-') v->OnCodeKey(c);
        }
    }
};

TEST_F(ProgressPanel, ExportThenImportCarriesTheProgressAndADamagedCodeChangesNothing) {
    ASSERT_TRUE(world.Boot());
    DataManager* data = DataManager::I();
    // AddZeni takes a difference, so the current amount is subtracted to land on exactly 4321.
    data->AddZeni(4321 - data->zeni());
    data->saveData.UnlockNewCharacter(ProgressCode::Roster().back());
    data->SetSoundOn(false);
    PlayerPrefs::SetInt(StoryLevels::kStoryLevelKey, 5);
    PlayerPrefs::SetInt(StoryLevels::StarKey(StoryLevels::kQuickStar, 2), 0);
    data->SaveGameData();
    // The reference for the whole test, taken after the changes and before the export.
    const CarriedProgress carried = ProgressCode::Collect();

    SettingView* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    settings->OnExportProgress();
    EXPECT_TRUE(settings->progressShown());
    const engine::FileReadResult file = engine::DataDirectory::ReadAll(ProgressCode::kFileName);
    ASSERT_TRUE(file.ok) << file.error;
    // The code is the file's first line; whatever follows it is ignored here.
    const std::string code = file.data.substr(0, file.data.find('\n'));
    // The label shows spaces where the file has hyphens, so the expected text is built by
    // replacing them.
    EXPECT_EQ(settings->LBL_CODE->text(), [&] {
        std::string s = code;
        for (char& c : s) c = c == '-' ? ' ' : c;
        return s;
    }());

    // Another device: a new profile.
    PlayerPrefs::DeleteKey(StoryLevels::kStoryLevelKey);
    PlayerPrefs::DeleteKey(StoryLevels::StarKey(StoryLevels::kQuickStar, 2));
    // Progress lives in two places, the preferences and the save data, so both have to be reset to
    // imitate a new profile.
    data->saveData = GameSaveData();
    data->saveData.InitData();
    data->saveData.SetZeni(100);
    data->SetSoundOn(true);
    data->SaveGameData();
    const CarriedProgress fresh = ProgressCode::Collect();
    // If the two profiles were equal, the later comparisons would prove nothing.
    ASSERT_NE(fresh, carried);

    settings->OnImportProgress();
    // One character wrong: refused, nothing changes, nothing to apply.
    std::string damaged = code;
    // Picks Y when the symbol is already Z, so the code is changed whatever it held.
    damaged[8] = damaged[8] == 'Z' ? 'Y' : 'Z';
    Type(settings, damaged);
    settings->OnCodeCheck();
    EXPECT_NE(Info(settings).find("REFUSED, NOTHING CHANGED"), std::string::npos) << Info(settings);
    EXPECT_FALSE(settings->BTN_APPLY->activeSelf());
    EXPECT_FALSE(settings->pendingProgress);
    EXPECT_EQ(ProgressCode::Collect(), fresh);

    // The right code: what it changes is shown first, and only APPLY changes it.
    Type(settings, code);
    settings->OnCodeCheck();
    EXPECT_NE(Info(settings).find("IMPORTING WILL CHANGE:"), std::string::npos) << Info(settings);
    EXPECT_NE(Info(settings).find("ZENI: 100 -> 4321"), std::string::npos) << Info(settings);
    EXPECT_TRUE(settings->BTN_APPLY->activeSelf());
    // Focus moves to the apply button, so the import can be confirmed without a pointer.
    EXPECT_EQ(engine::FocusNavigator::focused(), settings->BTN_APPLY->GetComponent<engine::Button>());
    // Checking a good code only previews it; the profile stays as it was until the next call.
    EXPECT_EQ(ProgressCode::Collect(), fresh);
    settings->OnApplyProgress();
    EXPECT_EQ(Info(settings), "Progress imported and saved.");
    EXPECT_EQ(ProgressCode::Collect(), carried);
    EXPECT_EQ(data->zeni(), 4321);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

    // What was saved is what a restart reads.
    PlayerPrefs::Load();
    data->LoadSaveGameData();
    EXPECT_EQ(ProgressCode::Collect(), carried);

    // The same code again would change nothing.
    settings->OnCodeFromFile();
    EXPECT_NE(Info(settings).find("would change nothing"), std::string::npos) << Info(settings);
    EXPECT_FALSE(settings->BTN_APPLY->activeSelf());
}

TEST_F(ProgressPanel, FromFileNamesAMissingFileAndBackReturnsToTheSettings) {
    ASSERT_TRUE(world.Boot());
    SettingView* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // Removes a file that an earlier export may have left, so that the missing-file message can be
    // tested.
    engine::DataDirectory::Delete(ProgressCode::kFileName);
    settings->OnImportProgress();
    settings->OnCodeFromFile();
    EXPECT_NE(Info(settings).find("There is no progress-code.txt"), std::string::npos) << Info(settings);
    // Now the file exists but holds no code, which must give a different message from the missing
    // file.
    ASSERT_TRUE(engine::DataDirectory::WriteAtomic(ProgressCode::kFileName, "hello there\n").ok);
    settings->OnCodeFromFile();
    EXPECT_NE(Info(settings).find("not an Aura Duel progress code"), std::string::npos) << Info(settings);
    // The back key leaves the progress panel for the settings, then closes them.
    world.game().Frames(2);
    world.game().Tap("BACK");
    world.game().Frames(2);
    EXPECT_FALSE(settings->progressShown());
    EXPECT_TRUE(settings->PANEL_MAIN->activeSelf());
    // The first press closes only the inner panel; the settings dialog itself must still be open
    // for the second press to close.
    EXPECT_EQ(menu_test::MenuWorld::Dialogs(), std::vector<DialogIndex>{DialogIndex::OnSetting});
    world.game().Tap("BACK");
    world.game().Frames(2);
    EXPECT_TRUE(menu_test::MenuWorld::Dialogs().empty());
}

}  // namespace
