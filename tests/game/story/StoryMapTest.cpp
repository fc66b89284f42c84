/*
 * Checks story mode from its level table up to the screens a player touches. Tests that need
 * progress or stock boot the game, write PlayerPrefs keys and only then reopen the story scene, so
 * that the map loads with those values. Clicks by object path and simulated keys then drive the
 * map, the fight dialog and the fighter list, and results are read back from widgets, PlayerPrefs
 * and GameManager. The map chooser is tried outside the story scene, while the level table and the
 * sky rule are checked without booting anything.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "game/match/story/StoryFighterTile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/data/ConfigDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/story/DialogEnemyStory.h"
#include "game/match/story/StoryController.h"
#include "game/match/story/LevelStoryController.h"
#include "game/match/story/MapStory.h"
#include "game/match/story/StoryLevels.h"
#include "game/match/story/StoryList.h"
#include "game/match/story/StoryMapNavigation.h"
#include "game/match/story/changeMap.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/story/MapChooserPrefab.h"
#include "engine/ui/Canvas.h"
#include "game/save/DataManager.h"
#include "support/StoryWorld.h"

namespace {

using story_test::StoryWorld;

TEST(StoryLevels, TheTableAndItsChapters) {
    // One entry per level, 36 in all. The loop below runs to kLevelCount, so these arrays must
    // grow with it or it would read past their end. An opponent may return: slot 13 fights on
    // levels 7 and 12, slot 23 on 17 and 35.
    const int slots[] = {1, 9, 4, 5, 6, 11, 2, 13, 10, 3, 7, 15, 13, 0, 8, 14, 16, 23,
                         17, 19, 18, 22, 32, 33, 34, 20, 25, 21, 26, 27, 28, 29, 30, 31, 35, 23};
    const int ai[] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 9};
    for (int level = 0; level < StoryLevels::kLevelCount; ++level) {
        EXPECT_EQ(StoryLevels::kOpponentSlots[static_cast<size_t>(level)], slots[level]) << "level " << level;
        EXPECT_EQ(StoryLevels::kAiLevels[static_cast<size_t>(level)], ai[level]) << "level " << level;
        // A boss closes each run of nine levels, so the chapter borders and the boss levels must
        // move together.
        EXPECT_EQ(StoryLevels::IsBoss(level), level == 8 || level == 17 || level == 26 || level == 35) << "level " << level;
        if (level > 0) {
            EXPECT_GE(ai[level], ai[level - 1]) << "level " << level << ": the rows never fall back";
        }
        // Chapters count from 0 here: 8 / 9 is 0, 9 / 9 is 1 and 35 / 9 is 3.
        EXPECT_EQ(StoryLevels::Chapter(level), level / 9);
    }
}

// The newest open level decides where the map rests: its chapter's page.
TEST(StoryMap, ScrollsToTheNewestLevelsChapter) {
    struct Case {
        int newest;
        float value;
    };
    // Four pages leave three steps between them, so the bar rests at chapter / 3. Newest level 26
    // is in chapter 2: the bar stands at 2/3 and the strip at -1280 * 3 * 2/3 = -2560, two pages
    // along. The cases sit on both sides of chapter borders, where an off-by-one would show.
    for (const Case c : {Case{0, 0.0f}, Case{8, 0.0f}, Case{9, 1.0f / 3.0f}, Case{17, 1.0f / 3.0f}, Case{26, 2.0f / 3.0f},
                         Case{27, 1.0f}, Case{35, 1.0f}}) {
        StoryWorld world;
        ASSERT_TRUE(world.battle().BootToMainScene());
        // Must come before Reopen: the scene loaded there is the one that has to rest on this
        // level's page.
        engine::PlayerPrefs::SetInt(StoryLevels::kStoryLevelKey, c.newest);
        ASSERT_TRUE(world.Reopen());
        StoryList& map = *StoryWorld::List();
        EXPECT_NEAR(map.scrollbar->value(), c.value, 1e-4f) << "newest " << c.newest;
        // The strip shows exactly that chapter's page.
        EXPECT_NEAR(map.mapContent->anchoredPosition().x, -1280.0f * 3.0f * c.value, 0.5f) << "newest " << c.newest;
    }
}

TEST(StoryMap, AFreshProfileHasOnlyTheFirstLevelOpen) {
    StoryWorld world;
    ASSERT_TRUE(world.Open());
    EXPECT_TRUE(StoryWorld::Mark(0, StoryList::kOpenChild));
    EXPECT_FALSE(StoryWorld::Mark(0, StoryList::kClosedChild));
    EXPECT_TRUE(StoryWorld::Mark(0, StoryList::kCurrentMarkChild));
    // The level right after the open one, the first boss and the very last level stand for the
    // closed ones.
    for (const int level : {1, 8, 35}) {
        EXPECT_TRUE(StoryWorld::Mark(level, StoryList::kClosedChild)) << level;
        EXPECT_FALSE(StoryWorld::Mark(level, StoryList::kOpenChild)) << level;
        EXPECT_FALSE(StoryWorld::List()->ListLevel[static_cast<size_t>(level)]->GetComponent<engine::Button>()->interactable());
    }
    // A tap on a closed level opens nothing.
    world.Click(StoryWorld::LevelPath(1));
    EXPECT_FALSE(StoryWorld::List()->DialogEnemy->activeSelf());
    // The current level is still the first one, so the tap did not select level 1 behind a closed
    // dialog either.
    EXPECT_EQ(StoryLevels::CurrentLevel(), 0);
}

// Stars fill the slots from the first one, whichever conditions were met.
TEST(StoryMap, StarMarksFillInOrder) {
    StoryWorld world;
    ASSERT_TRUE(world.battle().BootToMainScene());
    engine::PlayerPrefs::SetInt(StoryLevels::kStoryLevelKey, 6);
    // A condition counts as met once its key exists; the stored 0 still earns the star, while
    // level 3, with no keys, gets none.
    engine::PlayerPrefs::SetInt("USEBOTTERSTORY_4", 0);
    engine::PlayerPrefs::SetInt("MINUTE3_4", 0);
    engine::PlayerPrefs::SetInt("HP_80_5", 0);
    for (const char* key : {"USEBOTTERSTORY_6", "HP_80_6", "MINUTE3_6"}) engine::PlayerPrefs::SetInt(key, 0);
    engine::PlayerPrefs::SetInt("MINUTE3_7", 0);  // above the newest level: stays closed, no stars
    ASSERT_TRUE(world.Reopen());
    struct Case {
        int level;
        // Named after the child indexes of the three star marks on a level button: 7, 8 and 9.
        bool s7, s8, s9;
    };
    // Level 5 has only its HP key, yet the star lights child 7, the first slot, because the number
    // of keys decides and not which ones they are. Level 4 has two keys and lights 7 and 8.
    for (const Case c : {Case{3, false, false, false}, Case{4, true, true, false}, Case{5, true, false, false},
                         Case{6, true, true, true}, Case{7, false, false, false}}) {
        EXPECT_EQ(StoryWorld::Mark(c.level, 7), c.s7) << "level " << c.level;
        EXPECT_EQ(StoryWorld::Mark(c.level, 8), c.s8) << "level " << c.level;
        EXPECT_EQ(StoryWorld::Mark(c.level, 9), c.s9) << "level " << c.level;
    }
    EXPECT_EQ(StoryLevels::StarsEarned(4), 2);
}

TEST(StoryMap, ChoosingABossLevelSetsUpItsFight) {
    StoryWorld world;
    ASSERT_TRUE(world.battle().BootToMainScene());
    // With level 9 as the newest, the boss on level 8 is already open and can be clicked.
    engine::PlayerPrefs::SetInt(StoryLevels::kStoryLevelKey, 9);
    ASSERT_TRUE(world.Reopen());
    world.Click(StoryWorld::LevelPath(8));
    StoryList& map = *StoryWorld::List();
    ASSERT_TRUE(map.DialogEnemy->activeSelf());
    EXPECT_EQ(StoryLevels::CurrentLevel(), 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoryLevels::kAiEnemyKey), 3) << "the first boss brings its chapter's hardest row";
    // Slot 10 is the table's opponent for level 8. The same number indexes the fighter records,
    // which is how the dialog's name is checked below.
    EXPECT_EQ(GameManager::I()->npc, 10);
    EXPECT_EQ(GameManager::I()->map, 1);
    EXPECT_EQ(map.NameEnemy->text(), ConfigDataManager::configFighter->records[10].name);
    EXPECT_NE(map.HP->text(), "0");
    EXPECT_TRUE(map.P1Image->sprite() != nullptr);
    // The current marker moved from level 0 to level 8.
    EXPECT_TRUE(StoryWorld::Mark(8, StoryList::kCurrentMarkChild));
    EXPECT_FALSE(StoryWorld::Mark(0, StoryList::kCurrentMarkChild));
    // A level number the map does not have opens nothing.
    map.CloseDialog();
    // Levels run from 0 to 35, so 36 is the first number past the end. The dialog is closed
    // beforehand; otherwise its active flag would still be set from level 8 and prove nothing.
    map.ChooseStoryLevel(36);
    EXPECT_FALSE(map.DialogEnemy->activeSelf());
    EXPECT_EQ(StoryLevels::CurrentLevel(), 8);
}

TEST(StoryDialog, BoostersGoFromStockAndBack) {
    StoryWorld world;
    ASSERT_TRUE(world.battle().BootToMainScene());
    // The three stocks cover the last unit, an empty stock and one with units to spare.
    engine::PlayerPrefs::SetInt("boostPower", 1);
    engine::PlayerPrefs::SetInt("boostHp", 0);
    engine::PlayerPrefs::SetInt("boostKi", 3);
    ASSERT_TRUE(world.Reopen());
    world.Click(StoryWorld::LevelPath(0));
    DialogEnemyStory& dialog = *StoryWorld::List()->DialogEnemy->GetComponent<DialogEnemyStory>();
    const std::string toggle = std::string(StoryWorld::kDialog) + "/Booster0/Toggle";
    EXPECT_EQ(dialog.QUANTILY[0]->text(), "1");
    EXPECT_FALSE(dialog.Btn_Booter[1]->interactable());  // nothing in stock
    EXPECT_TRUE(dialog.Btn_Booter[2]->interactable());

    // Arming takes the unit out of stock at once, not when the fight starts: boostPower goes from
    // 1 to 0 as UPPOWER becomes 1.
    world.Click(toggle);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("boostPower"), 0);
    EXPECT_EQ(dialog.QUANTILY[0]->text(), "0");
    EXPECT_EQ(dialog.TxTBtn[0]->text(), "USED");
    // The icon's interactable flag follows the armed state, unlike the toggle button, which for an
    // unarmed booster follows the stock.
    EXPECT_TRUE(dialog.IconBooter[0]->interactable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER"), 1);
    // The save data answers 1 while the preference of the same name is already 0, so the two
    // values cannot stand in for each other.
    EXPECT_EQ(DataManager::I()->saveData.boostPower(), 1);
    // Stock 0 now, yet the armed booster can still be disarmed.
    world.Click(toggle);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("boostPower"), 1);
    EXPECT_EQ(dialog.TxTBtn[0]->text(), "USE");
    EXPECT_FALSE(dialog.IconBooter[0]->interactable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER"), 0);

    // Closing the panel with two armed returns both, once, however often it closes.
    world.Click(toggle);
    // Booster2 draws on boostKi, so its stock drops from 3 to 2 while boostPower is at 0 again.
    world.Click(std::string(StoryWorld::kDialog) + "/Booster2/Toggle");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("boostKi"), 2);
    world.Click(std::string(StoryWorld::kDialog) + "/BTN_CLOSE");
    // This second close finds nothing armed. Were the refund repeated, the stocks would end at 2
    // and 4 instead of 1 and 3.
    StoryWorld::List()->CloseDialog();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("boostPower"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("boostKi"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPPOWER"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UPKI"), 0);
    EXPECT_FALSE(StoryWorld::List()->DialogEnemy->activeSelf());
}

TEST(StoryFighters, CountsTheOwnedFightersAndChoosesOnlyThem) {
    StoryWorld world;
    ASSERT_TRUE(world.Open());
    engine::GameObject* panel = world.OpenFighterList();
    ASSERT_NE(panel, nullptr);
    LevelStoryController& list = *panel->GetComponent<LevelStoryController>();
    const auto& table = ConfigDataManager::configFighter->records;
    int owned = 0;
    int lockedTile = -1;
    for (size_t tile = 0; tile < list.fighterList.size(); ++tile) {
        // Tiles have an order of their own, so a tile number must go through SlotOfTile before it
        // can index the fighter table; ownership is then looked up by name.
        const int slot = list.SlotOfTile(static_cast<int>(tile));
        if (DataManager::I()->IsUnlockCharacter(table[static_cast<size_t>(slot)].name)) {
            ++owned;
        } else if (lockedTile < 0) {
            // Keeps the first locked tile for the refusal check at the end.
            lockedTile = static_cast<int>(tile);
        }
    }
    ASSERT_GT(owned, 0);
    EXPECT_EQ(list.CountCharacter->text(), std::to_string(owned) + " / " + std::to_string(table.size()));
    // Coming back to the list counts nobody twice.
    world.Click("StoryCanvas/SelectCharacter/Preview/BTN_MAP");
    world.Click("StoryCanvas/StoryList/TopBar/BTN_FIGHTER");
    // Waits until the loading overlay has run its time, with a small margin, before reading the
    // count again.
    world.game().Seconds(StoryController::kLoadingSeconds + 0.1f);
    EXPECT_EQ(list.CountCharacter->text(), std::to_string(owned) + " / " + std::to_string(table.size()));
    // A locked fighter's tile does not choose it.
    ASSERT_GE(lockedTile, 0);
    const int before = GameManager::I()->player;
    // Invokes the handler directly instead of clicking by path, so the refusal has to come from
    // the handler itself.
    list.fighterList[static_cast<size_t>(lockedTile)]->button->onClick().Invoke();
    EXPECT_EQ(GameManager::I()->player, before);
}

// The fighter list over the map takes the keyboard: the focus frame walks its tiles, Enter
// chooses, Escape goes back to the map, and the map's own keys rest meanwhile.
TEST(StoryKeys, TheFighterListTakesTheFocusAndEscapeGoesBackToTheMap) {
    StoryWorld world;
    ASSERT_TRUE(world.Open());
    engine::GameObject* panel = world.OpenFighterList();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::FocusNavigator::scope(), panel);
    // Gives the navigator a frame to settle on a button within its new scope.
    world.game().Frames(1);
    engine::Button* focused = engine::FocusNavigator::focused();
    ASSERT_NE(focused, nullptr);
    bool inside = false;
    // The focused button may sit several levels below the panel, so its whole chain of parents is
    // searched.
    for (const engine::GameObject* o = &focused->gameObject(); o; o = o->parent()) inside = inside || o == panel;
    EXPECT_TRUE(inside) << focused->gameObject().name();
    // The axis is held for one frame and then returned to 0 for another, which makes it a single
    // push.
    world.game().Axis("Horizontal", 1.0f);
    world.game().Frames(1);
    world.game().Axis("Horizontal", 0.0f);
    world.game().Frames(1);
    EXPECT_NE(engine::FocusNavigator::focused(), focused) << "the arrow moved the focus";
    world.game().Tap("BACK");
    world.game().Frames(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_NE(StoryWorld::List(), nullptr) << "one press: back on the map, not out of it";
    EXPECT_NE(StoryController::Instance.Get(), nullptr);
}

TEST(StoryKeys, FocusWalksTheOpenLevelsAndEnterOpensTheFight) {
    StoryWorld world;
    ASSERT_TRUE(world.battle().BootToMainScene());
    engine::PlayerPrefs::SetInt(StoryLevels::kStoryLevelKey, 9);
    ASSERT_TRUE(world.Reopen());
    StoryMapNavigation& keys = *engine::UiTestDriver::FindByPath(StoryWorld::kMap)->GetComponent<StoryMapNavigation>();
    // The focus starts on level 0 although the map itself opens on the page of the newest level.
    EXPECT_EQ(keys.focus(), 0);
    // Nine pushes would reach level 9 from level 0; the three extra ones prove that the focus
    // neither wraps round nor enters a closed level. The zero frame between pushes makes each
    // count as a new one.
    for (int i = 0; i < 12; ++i) {  // twelve pushes right: the focus stops at the newest open level
        world.game().Axis("Horizontal", 1.0f);
        world.game().Frames(1);
        world.game().Axis("Horizontal", 0.0f);
        world.game().Frames(1);
    }
    EXPECT_EQ(keys.focus(), 9);
    EXPECT_NEAR(StoryWorld::List()->scrollbar->value(), 1.0f / 3.0f, 1e-4f);  // chapter 2 in view
    EXPECT_NEAR(StoryWorld::List()->mapContent->anchoredPosition().x, -1280.0f, 0.5f);
    EXPECT_TRUE(keys.focusRing->gameObject().activeInHierarchy());
    world.game().Tap("SCREEN_TAB");
    EXPECT_TRUE(StoryWorld::List()->DialogEnemy->activeSelf());
    // The key opened the focused level's fight, not the one that was current before.
    EXPECT_EQ(StoryLevels::CurrentLevel(), 9);
    world.game().Tap("BACK");
    EXPECT_FALSE(StoryWorld::List()->DialogEnemy->activeSelf());
}

TEST(ChangeMap, TheButtonsFollowTheMap) {
    StoryWorld world;
    ASSERT_TRUE(world.battle().BootToMainScene());
    engine::GameObject* root = world.game().world().Adopt(std::make_unique<engine::GameObject>("Chooser"));
    engine::GameObject* strip = root->AddChild("Content");
    engine::GameObject* previous = root->AddChild("Previous");
    engine::GameObject* next = root->AddChild("Next");
    engine::GameObject* label = root->AddChild("Name");
    engine::Text* name = label->AddComponent<engine::Text>();
    // Set before the chooser wakes, so that it starts on the last map and has nothing to its
    // right.
    GameManager::I()->map = 2;
    // The root stays inactive while the component is added and its fields are filled in, so the
    // chooser first runs with its strip, buttons and label in place.
    root->SetActive(false);
    changeMap* chooser = root->AddComponent<changeMap>();
    chooser->Content = &strip->transform();
    // The order matters: index 0 is the button towards lower maps and index 1 the one towards
    // higher maps.
    chooser->btnNext = {previous, next};
    chooser->NameMap = name;
    root->SetActive(true);
    world.game().Frames(1);
    EXPECT_TRUE(previous->activeSelf());
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(name->text(), "DESTROYED CITY");
    // The starting map is in position after a single frame; a change of map takes the slide time
    // instead.
    EXPECT_NEAR(strip->transform().localPosition().x, -502.0f, 0.5f);
    chooser->NextLeft();
    // The map, the buttons and the name change within the call. Only the strip lags behind, which
    // is why its position is read after the slide has ended.
    EXPECT_EQ(GameManager::I()->map, 1);
    EXPECT_TRUE(previous->activeSelf() && next->activeSelf());
    EXPECT_EQ(name->text(), "OUTERSPACE");
    world.game().Seconds(changeMap::kSlideSeconds + 0.1f);
    EXPECT_NEAR(strip->transform().localPosition().x, -250.0f, 0.5f);
    chooser->NextLeft();
    // Map 0 is the first, so the chooser hides the way back instead of wrapping round to the last
    // map.
    EXPECT_FALSE(previous->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(GameManager::I()->map, 0);
}

}  // namespace

namespace {

// The story arena's sky follows the chapter of the level being played; other modes keep its own.
TEST(MapStory, EachChapterHasItsSky) {
    struct Case {
        bool story;
        int level, backdrop;
    };
    // In story mode the backdrop is the chapter plus one: level 17 gives 17 / 9 + 1 = 2 and level
    // 18 gives 3. The last case uses level 20, which would give 3 in story mode, to show that
    // other modes get 0 whatever the level.
    for (const Case c : {Case{true, 0, 1}, Case{true, 8, 1}, Case{true, 9, 2}, Case{true, 17, 2}, Case{true, 18, 3},
                         Case{true, 26, 3}, Case{true, 27, 4}, Case{true, 35, 4}, Case{false, 20, 0}}) {
        EXPECT_EQ(MapStory::BackdropFor(c.story, c.level), c.backdrop) << "level " << c.level;
    }
}

}  // namespace

namespace {

// Fights started from the panel count towards an interstitial; with none ready (desktop) the
// count goes on and nothing shows.
TEST(StoryDialog, TheInterstitialRuleCountsFightsAndSkipsAMissingAdvert) {
    for (const bool ready : {false, true}) {
        StoryWorld world;
        ASSERT_TRUE(world.battle().BootToMainScene());
        world.battle().adverts().SetInterstitialReady(ready);
        // A bare object is enough here, since counting a fight needs none of the panel's widgets.
        engine::GameObject* holder = world.game().world().Adopt(std::make_unique<engine::GameObject>("Panel"));
        DialogEnemyStory* dialog = holder->AddComponent<DialogEnemyStory>();
        int shows = 0;
        for (int fight = 0; fight < 30; ++fight) {
            // Read afresh before each call because a shown advert puts the member back to 0, so
            // the loop counter could not predict it.
            const int expected = dialog->numbershowAds + 1;
            dialog->CountFightForAdverts();
            // Holds even for the fight that shows an advert: the preference keeps the count that
            // led to it, while the member is already 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(DialogEnemyStory::kAdvertCounterKey), expected);
            const int now = world.battle().adverts().InterstitialShowCount();
            // A show is noticed by the advert count rising. Reaching the threshold permits an
            // advert, but this test does not demand one on that very fight, only at least one
            // within the thirty.
            if (now > shows) {
                EXPECT_GE(expected, DialogEnemyStory::kAdvertThreshold) << "an advert before the third fight";
                EXPECT_EQ(dialog->numbershowAds, 0);
                shows = now;
            }
        }
        if (ready) {
            EXPECT_GT(shows, 0);
        } else {
            EXPECT_EQ(shows, 0);
            // With no advert shown nothing puts the count back to 0, so it keeps climbing and the
            // stored value stands at 59 after thirty calls.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(DialogEnemyStory::kAdvertCounterKey), 59);
        }
    }
}

}  // namespace

namespace {

// The chooser as a screen places it: its buttons slide the strip and choose the battle map.
TEST(ChangeMap, TheChooserSlidesToTheMapItsButtonsChoose) {
    StoryWorld world;
    ASSERT_TRUE(world.battle().BootToMainScene());
    world.game().Seconds(1.0f);  // the boot's loading screen lifts
    // Chosen before the prefab is built, so the two clicks below walk through all three maps from
    // the first to the last.
    GameManager::I()->map = 0;
    engine::GameObject* canvas = world.game().world().Adopt(content::UiBuild::StretchedRoot("ChooserCanvas"));
    canvas->AddComponent<engine::Canvas>();
    changeMap& chooser = content::MapChooserPrefab::Build(*canvas, {0.0f, 0.0f});
    world.game().Frames(1);
    EXPECT_FALSE(chooser.btnNext[0]->activeSelf());
    EXPECT_EQ(chooser.NameMap->text(), "SCORCHED CANYON");
    world.Click("ChooserCanvas/changeMap/BtnNext");
    // Lets the slide finish before the strip's position is read and the button is clicked again.
    world.game().Seconds(changeMap::kSlideSeconds + 0.1f);
    EXPECT_EQ(GameManager::I()->map, 1);
    EXPECT_NEAR(chooser.Content->localPosition().x, -250.0f, 0.5f);
    world.Click("ChooserCanvas/changeMap/BtnNext");
    world.game().Seconds(changeMap::kSlideSeconds + 0.1f);
    EXPECT_EQ(GameManager::I()->map, 2);
    EXPECT_FALSE(chooser.btnNext[1]->activeSelf());
    EXPECT_TRUE(chooser.btnNext[0]->activeSelf());
    EXPECT_EQ(chooser.NameMap->text(), "DESTROYED CITY");
}

}  // namespace
