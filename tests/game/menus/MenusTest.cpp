/*
 * Walks through the menus as a player would, from the main menu to the mode screen, the fighter
 * selection, settings, tutorial and the pause keys of a fight. Each test boots its own world,
 * closes the login offer where it would be in the way, then calls a screen's handlers or taps keys
 * and waits for the expected view or dialog. Results are read from three places: the labels and
 * markers on screen, the stored preferences and profile, and the match rules held by the game
 * manager. Views and dialogs are tracked apart, so opening a dialog leaves the current view in
 * place.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "engine/core/Time.h"
#include "game/data/ConfigDataManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"
#include "game/match/GameManager.h"
#include "game/match/story/StoryController.h"
#include "game/economy/BoosterDialog.h"
#include "game/economy/BuyACharacterDialog.h"
#include "game/menus/ArcadeView.h"
#include "game/menus/CharacterItem.h"
#include "game/menus/FighterWidget.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuView.h"
#include "game/menus/SelectModeView.h"
#include "game/menus/SettingView.h"
#include "game/menus/VersusView.h"
#include "game/save/DataManager.h"
#include "game/ui/MessageDialog.h"
#include "support/MenuWorld.h"

namespace {

using engine::PlayerPrefs;
using menu_test::MenuWorld;

// A moment in one fixed month, at ten o'clock unless told otherwise. The result is dereferenced
// unchecked, so the day and hour must be real ones.
DateTime Day(int day, int hour = 10) { return *DateTime::FromParts(2026, 12, day, hour, 0, 0); }

// A missing label gives a marker text, so the comparison fails with a readable message and no null
// is followed.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

// Asks only for the object's own active flag: a hidden parent does not count, and a missing object
// counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// Looks at the topmost dialog only. A message lying under another dialog is not found.
std::string TopMessage() {
    auto* dialog = dynamic_cast<MessageDialog*>(DialogManager::TopDialog());
    return dialog ? TextOf(dialog->msg) : "<no message dialog>";
}

// The main menu's day-based state: the login offer once per calendar day, the streak, the badges.
TEST(MainMenu, OffersTheLoginRewardOncePerDayAndRestartsABrokenStreak) {
    // The world starts with a fixed clock, so the date strings below are known in advance.
    MenuWorld world(Day(24));
    ASSERT_TRUE(world.Boot());
    // First start: the streak counts as broken, the index goes from -1 to 0, today is marked.
    EXPECT_EQ(PlayerPrefs::GetInt("INDEXDIALYWARD"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("LASTDAY"), "12/24/2026");
    EXPECT_TRUE(PlayerPrefs::HasKey("12/24/2026"));
    EXPECT_EQ(MenuWorld::Dialogs(), (std::vector<DialogIndex>{DialogIndex::DialyRewardDialog}));
    MenuWorld::CloseDialogs();

    MenuView* menu = MenuWorld::Shown<MenuView>();
    ASSERT_NE(menu, nullptr);
    // Holds the day before the clock's, here the 23rd.
    EXPECT_EQ(menu->datelast, "12/23/2026");
    menu->Setup(nullptr);  // the same day again: no new offer
    EXPECT_TRUE(MenuWorld::Dialogs().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("INDEXDIALYWARD"), 0);

    // Nine o'clock is only 23 hours after the first login at ten, so the offer follows the
    // calendar day and not a full 24 hours.
    DateTimeHelper::SetNow(Day(25, 9));  // the next day: the index advances
    // Marks the first reward as claimed, to show below that an unbroken streak leaves claims
    // alone.
    PlayerPrefs::SetInt("REWARD0", 1);
    menu->Setup(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("INDEXDIALYWARD"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("REWARD0"), 1);
    EXPECT_EQ(MenuWorld::Dialogs().size(), 1u);
    MenuWorld::CloseDialogs();

    DateTimeHelper::SetNow(Day(27));  // a day missed: every reward unclaimed, back to index 0
    // Now both rewards are claimed, so the two zeros below prove that the broken streak cleared
    // them.
    PlayerPrefs::SetInt("REWARD1", 1);
    menu->Setup(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("INDEXDIALYWARD"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("REWARD0"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("REWARD1"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("LASTDAY"), "12/27/2026");
    // The profile's new day ran with each new date.
    EXPECT_EQ(DataManager::I()->saveData.lastLogin().Date().Ticks(), Day(27).Date().Ticks());
}

TEST(MainMenu, BadgesFollowQuestsRewardsAndTheFreeSpin) {
    MenuWorld world(Day(24));
    ASSERT_TRUE(world.Boot());
    MenuWorld::CloseDialogs();
    MenuView* menu = MenuWorld::Shown<MenuView>();
    ASSERT_NE(menu, nullptr);
    DataManager* data = DataManager::I();

    PlayerPrefs::SetInt("QUESTS_3", 5);
    // One second short of the 900 that the free spin needs. The clock stands at the same Day(24),
    // so the difference is exact.
    data->saveData.SetLastFreeCasino(Day(24).AddSeconds(-899));
    // Boot left the reward index at 0, so this is today's reward and its badge must be out.
    PlayerPrefs::SetInt("REWARD0", 1);
    // The badges are worked out again in Setup, so it has to run after the stored values change.
    menu->Setup(nullptr);
    EXPECT_TRUE(menu->badge(MenuView::Badge::Quests));
    EXPECT_FALSE(menu->badge(MenuView::Badge::Casino)) << "899 s after the last free spin";
    EXPECT_FALSE(menu->badge(MenuView::Badge::DailyReward)) << "today's reward is claimed";

    PlayerPrefs::SetInt("QUESTS_3", 6);  // claimed
    data->saveData.SetLastFreeCasino(Day(24).AddSeconds(-900));
    PlayerPrefs::SetInt("REWARD0", 0);
    menu->Setup(nullptr);
    EXPECT_FALSE(menu->badge(MenuView::Badge::Quests));
    EXPECT_TRUE(menu->badge(MenuView::Badge::Casino)) << "900 s: the free spin is ready";
    EXPECT_TRUE(menu->badge(MenuView::Badge::DailyReward));
    // Other screens light and clear them.
    menu->SetBadge(MenuView::Badge::Casino, false);
    EXPECT_FALSE(menu->badge(MenuView::Badge::Casino));
}

TEST(MainMenu, CountsARewardUpInStepsOfTen) {
    MenuWorld world;
    ASSERT_TRUE(world.Boot());
    MenuView* menu = MenuWorld::Shown<MenuView>();
    ASSERT_NE(menu, nullptr);
    DataManager::I()->AddZeni(135);
    // Counts from 100 up to the 135 in the profile. The first step shows at once, giving 110, then
    // 120 and 130; the last step is cut short at 135, where a full one would overshoot to 140.
    menu->update_coin(100);
    std::vector<std::string> shown{TextOf(menu->zenie)};
    for (int i = 0; i < 6; ++i) {
        world.game().Frames(1);
        // Only changes of the text are recorded, so the number of frames that each value stays on
        // screen does not matter. Six frames leave room after the three remaining steps.
        if (shown.back() != TextOf(menu->zenie)) shown.push_back(TextOf(menu->zenie));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"110", "120", "130", "135"}));
}

TEST(MainMenu, ButtonsOpenTheirScreensAndTheBackKeyAsksOnce) {
    MenuWorld world;
    ASSERT_TRUE(world.Boot());
    MenuWorld::CloseDialogs();
    MenuView* menu = MenuWorld::Shown<MenuView>();
    ASSERT_NE(menu, nullptr);
    // Each row pairs a handler with its destination. In the rows that name a view, the dialog
    // entry is never read.
    const struct {
        void (MenuView::*handler)();
        ViewIndex view;      // the screen it switches to, or None
        DialogIndex dialog;  // else the dialog it opens
    } links[] = {{&MenuView::OnShop, ViewIndex::ShopView, DialogIndex::MessageDialog},
                 {&MenuView::OnCasino, ViewIndex::CasinoView, DialogIndex::MessageDialog},
                 {&MenuView::OnIAP, ViewIndex::IAPShopView, DialogIndex::MessageDialog},
                 {&MenuView::OnDailyMission, ViewIndex::None, DialogIndex::Quests},
                 {&MenuView::OnDailyReward, ViewIndex::None, DialogIndex::DialyRewardDialog},
                 {&MenuView::OnAdsAchievement, ViewIndex::None, DialogIndex::AchievementDialog}};
    for (const auto& link : links) {
        // Fetched again on each round, because the round before may have left the menu for another
        // view and come back.
        menu = MenuWorld::Shown<MenuView>();
        ASSERT_NE(menu, nullptr);
        (menu->*link.handler)();
        if (link.view != ViewIndex::None) {
            EXPECT_TRUE(world.RunUntilView(link.view)) << ViewIndexName(link.view);
            EXPECT_TRUE(MenuWorld::Dialogs().empty()) << ViewIndexName(link.view);
            world.game().Tap("BACK");
        } else {
            EXPECT_EQ(MenuWorld::Dialogs(), (std::vector<DialogIndex>{link.dialog})) << DialogIndexName(link.dialog);
            world.game().Tap("BACK");
            // Gives the dialog two frames to close before the list is checked.
            world.game().Frames(2);
            EXPECT_TRUE(MenuWorld::Dialogs().empty()) << "the back key closes " << DialogIndexName(link.dialog);
        }
        // Each round has to end on the main menu, or the next handler would be called on a view
        // that is not showing.
        EXPECT_TRUE(world.RunUntilView(ViewIndex::MenuView));
    }
    // A link to a screen that does not exist says so and stays.
    EXPECT_FALSE(MenuLinks::OpenView(ViewIndex::UnlockFighterView, "The new fighter"));
    EXPECT_EQ(TopMessage(), MenuLinks::ComingSoonText("The new fighter"));
    MenuWorld::CloseDialogs();
    world.game().Frames(2);
    EXPECT_EQ(MenuWorld::Current(), ViewIndex::MenuView);
    // Escape held for several frames opens one exit prompt.
    world.game().Press("BACK");
    world.game().Frames(5);
    world.game().Release("BACK");
    world.game().Frames(2);
    EXPECT_EQ(MenuWorld::Dialogs(), (std::vector<DialogIndex>{DialogIndex::ExitGameDialog}));
    // Escape again cancels it.
    world.game().Tap("BACK");
    world.game().Frames(2);
    EXPECT_TRUE(MenuWorld::Dialogs().empty());
}

// The mode screen: difficulty cycle, labels from the game-mode table, the way to each screen.
TEST(SelectMode, CyclesTheDifficultyIntoTheProfileAndShowsEachMode) {
    MenuWorld world;
    ASSERT_TRUE(world.Boot());
    MenuWorld::CloseDialogs();
    MenuWorld::Shown<MenuView>()->OnStartGame();
    ASSERT_TRUE(world.RunUntilView(ViewIndex::SelectModeView));
    SelectModeView* modes = MenuWorld::Shown<SelectModeView>();
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(TextOf(modes->txt_bar), "SELECT MODE");

    // Starts at the last difficulty, so a single change must wrap round to the first.
    DataManager::I()->saveData.SetGameDifficult(GameDifficult::HELL);
    modes->Setup(nullptr);
    modes->OnDifficultChange();
    EXPECT_EQ(DataManager::I()->saveData.gameDifficult(), GameDifficult::EASY);
    // Reads the stored text itself, not the profile in memory: the value 0 for EASY must already
    // be written there.
    EXPECT_NE(PlayerPrefs::GetString(DataManager::kSaveKey).find("\"gameDifficult\":0"), std::string::npos)
        << "saved at once";
    modes->OnDifficultChange();
    modes->OnDifficultChange();  // HARD

    // Record 9 supplies the name and rule that the versus labels are compared with.
    const auto* record = ConfigDataManager::configGameMode->GetRecord(TableKey(9));
    ASSERT_NE(record, nullptr);
    modes->OnSelectMode(static_cast<int>(GameMode::VERSUS));
    EXPECT_EQ(TextOf(modes->LBL_MODE_NAME), record->name + " MODE");
    EXPECT_EQ(TextOf(modes->LBL_RULE), record->rule);
    EXPECT_EQ(TextOf(modes->LBL_REWARD), "35");
    EXPECT_EQ(TextOf(modes->LBL_DIFFICULT), "DIFFICULTY: HARD");
    EXPECT_TRUE(Shown(modes->BTN_DIFFICULT));

    // One row for each remaining mode. The story has a name of its own, hides the difficulty
    // button and gives no fixed reward.
    const struct {
        GameMode mode;
        const char* name;  // nullptr: the table's
        const char* reward;
        bool difficulty;
        const char* difficultyLabel;
    } cases[] = {{GameMode::ARCADE, "STORY MODE", "???", false, "DIFFICULTY: HARD"},
                 {GameMode::SURVIVAL, nullptr, "???", true, "DIFFICULTY: HARD"},
                 {GameMode::TRANING, nullptr, "0", true, "DIFFICULTY: HARD"}};
    for (const auto& c : cases) {
        modes->OnSelectMode(static_cast<int>(c.mode));
        if (c.name) {
            EXPECT_EQ(TextOf(modes->LBL_MODE_NAME), c.name);
        }
        EXPECT_EQ(TextOf(modes->LBL_REWARD), c.reward);
        EXPECT_EQ(Shown(modes->BTN_DIFFICULT), c.difficulty);
        // Every mode names the difficulty left in the profile, the story too (its button is hidden).
        EXPECT_EQ(TextOf(modes->LBL_DIFFICULT), c.difficultyLabel);
        // The mode's number is also the index of its marker, so exactly one of the four may be
        // lit.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(modes->Selectmode[i]), i == static_cast<int>(c.mode));
    }

    // GO in the story mode opens the level map.
    modes->OnSelectMode(static_cast<int>(GameMode::ARCADE));
    // The story leaves the main scene, so the wait is for its controller and not for a view.
    modes->OnGo();
    EXPECT_TRUE(world.game().RunUntil([] { return StoryController::Instance.Get() != nullptr; }, 30));
    EXPECT_EQ(GameManager::I()->gameMode, GameMode::ARCADE);
    EXPECT_EQ(PlayerPrefs::GetInt(ViewManager::kLevelStoryKey), 1);
    EXPECT_TRUE(MenuWorld::Dialogs().empty());
    // Its back button reloads the main scene on the mode screen.
    StoryController::Instance->OnBack();
    // All three conditions are needed: the scene can already be active while its view is still
    // missing or the loading screen still covers it.
    ASSERT_TRUE(world.game().RunUntil([] {
        const LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get();
        return engine::World::Current()->scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene &&
               MenuWorld::Current() == ViewIndex::SelectModeView && loading && !loading->gameObject().activeSelf();
    }, 600));

    const struct {
        GameMode mode;
        ViewIndex screen;
    } ways[] = {{GameMode::SURVIVAL, ViewIndex::ArcadeView}, {GameMode::TRANING, ViewIndex::VersusView}};
    for (const auto& w : ways) {
        ASSERT_TRUE(world.RunUntilView(ViewIndex::SelectModeView));
        // The main scene has been reloaded since the last use, so the earlier pointer must not be
        // used again.
        modes = MenuWorld::Shown<SelectModeView>();
        modes->OnSelectMode(static_cast<int>(w.mode));
        modes->OnGo();
        EXPECT_EQ(GameManager::I()->gameMode, w.mode);
        // The profile's difficulty, left at HARD above, has to reach the match rules when GO is
        // pressed.
        EXPECT_EQ(GameManager::I()->gameDifficult, GameDifficult::HARD);
        ASSERT_TRUE(world.RunUntilView(w.screen));
        // Both selection screens derive from this class, so one cast serves either, and going back
        // leads to the mode screen that the next round waits for.
        dynamic_cast<FighterSelectView*>(ViewManager::I()->currentView())->OnBack();
    }
}

// The roster tiles: the route marker of each locked slot and the trial marker below slot 20.
TEST(FighterSelection, TilesShowTheLockTheRouteAndTheTrial) {
    // The route is worked out from the slot number alone, so it is checked before any world
    // exists. That also lets slot 40 be tested, although the roster below has only 36 tiles.
    const struct {
        int slot;
        CharacterItem::Route route;
    } routes[] = {{4, CharacterItem::Route::Coin},   {10, CharacterItem::Route::Coin}, {16, CharacterItem::Route::Coin},
                  {22, CharacterItem::Route::Coin},  {34, CharacterItem::Route::Coin}, {11, CharacterItem::Route::Ads},
                  {19, CharacterItem::Route::Ads},   {24, CharacterItem::Route::Ads},  {18, CharacterItem::Route::Price},
                  {25, CharacterItem::Route::Price}, {35, CharacterItem::Route::Price}, {40, CharacterItem::Route::Price}};
    for (const auto& r : routes) EXPECT_EQ(CharacterItem::RouteOf(r.slot), r.route) << r.slot;

    MenuWorld world;
    ASSERT_TRUE(world.Boot());
    MenuWorld::CloseDialogs();
    DataManager::I()->saveData.SetLastHeroChoose(25);  // a locked fighter: reset to slot 0
    GameManager::I()->gameMode = GameMode::SURVIVAL;
    ViewManager::SwitchView(ViewIndex::ArcadeView);
    ASSERT_TRUE(world.RunUntilView(ViewIndex::ArcadeView));
    ArcadeView* view = MenuWorld::Shown<ArcadeView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->fighterList.size(), 36u) << "every playable slot, not the coming-soon one";
    // The stored choice itself is corrected along with the selection on screen.
    EXPECT_EQ(DataManager::I()->saveData.lastHeroChoose(), 0);
    EXPECT_EQ(view->currentIndex, 0);
    EXPECT_EQ(view->charImage->slot(), 0);

    // The rows sit on both sides of the limits. Slot 0 is owned and carries no marker; 19 still
    // offers a trial and 20 no longer does. A locked tile shows exactly one of the three route
    // markers.
    const struct {
        int slot;
        bool locked, coin, ads, price, trial;
    } tiles[] = {{0, false, false, false, false, false}, {7, true, true, false, false, true},
                 {12, true, false, true, false, true},   {19, true, false, true, false, true},
                 {20, true, false, false, true, false},  {25, true, false, false, true, false}};
    for (const auto& t : tiles) {
        CharacterItem* tile = view->Tile(t.slot);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(Shown(tile->Lock_item), t.locked) << t.slot;
        EXPECT_EQ(Shown(tile->Coin), t.coin) << t.slot;
        EXPECT_EQ(Shown(tile->Ads), t.ads) << t.slot;
        EXPECT_EQ(Shown(tile->Price), t.price) << t.slot;
        EXPECT_EQ(Shown(tile->Trial), t.trial) << t.slot;
    }
    // A locked tile asks for the unlock: the slot is stored and the unlock dialog serves this
    // screen (the story and survival selection).
    view->Tile(25)->BTN_CHOOSE->Press();
    // The slot is kept twice, in the preferences and in the view, and both must name the pressed
    // tile.
    EXPECT_EQ(PlayerPrefs::GetInt("LOCK CHARACTER"), 25);
    EXPECT_EQ(view->temptry, 25);
    auto* unlock = dynamic_cast<BuyACharacterDialog*>(DialogManager::TopDialog());
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->currentGameMode, GameMode::ARCADE);
    MenuWorld::CloseDialogs();

    // A trial granted for slot 7: no lock or markers, highlighted, the trial flag set.
    view->temptry = 7;
    view->SetTry();
    EXPECT_FALSE(Shown(view->Tile(7)->Lock_item));
    EXPECT_FALSE(Shown(view->Tile(7)->Coin));
    EXPECT_FALSE(Shown(view->Tile(12)->Trial)) << "one trial at a time";
    EXPECT_EQ(view->currentIndex, 7);
    EXPECT_EQ(view->TRIAL, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("TRY_CHARACTER"), 1);

    // FIGHT goes through the booster dialog; its NEXT starts the match.
    view->OnFight();
    // The player's slot is already set when the booster dialog opens, before NEXT is pressed.
    EXPECT_EQ(GameManager::I()->player, 7);
    auto* boosters = dynamic_cast<BoosterDialog*>(DialogManager::TopDialog());
    ASSERT_NE(boosters, nullptr);
    boosters->OnNext();
    EXPECT_TRUE(world.RunUntilView(ViewIndex::PrepareFightView));
}

// Opens the versus screen in a given mode with a given last hero. The world is a member, so each
// test gets a game of its own, and a test may call Open several times within it.
class VersusSelection : public ::testing::Test {
protected:
    VersusView* Open(GameMode mode, int lastHero) {
        // No view is current before boot, so only the first call boots; later ones reuse the
        // running game. A failed boot gives null.
        if (MenuWorld::Current() == ViewIndex::None && !world.Boot()) return nullptr;
        MenuWorld::CloseDialogs();
        // The hero and the mode are set before the switch, because the screen takes its starting
        // choice from them.
        DataManager::I()->saveData.SetLastHeroChoose(lastHero);
        GameManager::I()->gameMode = mode;
        ViewManager::SwitchView(ViewIndex::VersusView);
        if (!world.RunUntilView(ViewIndex::VersusView)) return nullptr;
        return MenuWorld::Shown<VersusView>();
    }
    // Ownership is stored by fighter name, so the slot is first turned into its record. The slot
    // must lie within the table.
    static bool Owned(int slot) {
        return DataManager::I()->IsUnlockCharacter(ConfigDataManager::configFighter->records[slot].name);
    }
    MenuWorld world;
};

TEST_F(VersusSelection, TrainingPicksTheDummyAndHidesRandom) {
    // With hero 0 the dummy is slot 1, and with hero 3 it is slot 0, so in both cases the dummy is
    // another fighter than the player's.
    for (const auto& [lastHero, dummy] : {std::pair{0, 1}, std::pair{3, 0}}) {
        VersusView* view = Open(GameMode::TRANING, lastHero);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(GameManager::I()->npc, dummy) << lastHero;
        EXPECT_EQ(GameManager::I()->player, lastHero);
        EXPECT_FALSE(view->BtnRandom->gameObject().activeSelf());
        EXPECT_TRUE(view->p1Choose);
        view->OnBack();
        // Waits until the mode screen is back, so that the next round opens the versus screen
        // anew.
        ASSERT_TRUE(world.RunUntilView(ViewIndex::SelectModeView));
    }
}

TEST_F(VersusSelection, TheRouletteDrawsOwnedFightersUntilASideIsChosen) {
    VersusView* view = Open(GameMode::VERSUS, 0);
    ASSERT_NE(view, nullptr);
    // While the roulette runs, both pictures are blacked out and both names show the random label.
    EXPECT_TRUE(view->P1Image->isBlack());
    EXPECT_TRUE(view->P2Image->isBlack());
    EXPECT_EQ(TextOf(view->namePlayer), VersusView::kRandomName);
    EXPECT_EQ(TextOf(view->nameEnemy), VersusView::kRandomName);
    EXPECT_TRUE(view->NPCRandom);
    std::vector<int> draws;
    // Takes one draw a frame. Every draw must be an owned fighter, and more than one fighter must
    // turn up.
    for (int i = 0; i < 40; ++i) {
        world.game().Frames(1);
        draws.push_back(GameManager::I()->player);
    }
    for (const int d : draws) EXPECT_TRUE(Owned(d)) << d;
    EXPECT_GT(std::set<int>(draws.begin(), draws.end()).size(), 1u) << "the draw changes from frame to frame";

    // Confirming without a tap keeps the roulette's draw for the player; the opponent's roulette
    // takes over.
    view->OnP1ChooseDone();
    // Read after confirming, then compared 20 frames later: a roulette still running for the
    // player would have changed it.
    const int kept = GameManager::I()->player;
    world.game().Frames(20);
    EXPECT_EQ(GameManager::I()->player, kept);
    EXPECT_FALSE(view->p1Choose);
    EXPECT_TRUE(Shown(view->P2DoneBtn));

    // Tapping an opponent ends the roulette: the tapped fighter is the one that plays.
    view->Tile(2)->BTN_CHOOSE->Press();
    world.game().Frames(20);
    EXPECT_EQ(GameManager::I()->npc, 2);
    // The name label must follow the tap too, not only the slot in the match rules.
    EXPECT_EQ(TextOf(view->nameEnemy), ConfigDataManager::configFighter->records[2].DisplayName());
    EXPECT_FALSE(view->P2Image->isBlack());

    // Back to the first stage keeps the chosen player; confirming twice starts the match.
    view->OnBack();
    EXPECT_TRUE(view->p1Choose);
    view->OnP1ChooseDone();
    // The second confirmation must not start the opponent's roulette again, since an opponent has
    // been tapped by now.
    EXPECT_EQ(GameManager::I()->npc, 2);
    view->OnP2ChooseDone();
    auto* boosters = dynamic_cast<BoosterDialog*>(DialogManager::TopDialog());
    ASSERT_NE(boosters, nullptr);
    boosters->OnNext();
    ASSERT_TRUE(world.RunUntilView(ViewIndex::PrepareFightView));
    // Both choices must survive the booster dialog and the switch to the preparation screen.
    EXPECT_EQ(GameManager::I()->player, kept);
    EXPECT_EQ(GameManager::I()->npc, 2);
}

// By keyboard: after CONFIRM FIGHTER the focus stays with the roster where the choosing goes on
// (the opponent shown, else the player's own pick), and back from the opponent's turn it returns
// to the player's pick, never to the first tile.
TEST_F(VersusSelection, ConfirmingKeepsTheFocusOnTheChosenFighters) {
    VersusView* view = Open(GameMode::VERSUS, 0);
    ASSERT_NE(view, nullptr);
    world.game().Frames(2);
    const auto tileButton = [view](int slot) { return view->Tile(slot)->BTN_CHOOSE.Get(); };
    // Goes through focus and the submit key instead of calling the handler, so that the focus
    // moves just as it would for a keyboard player.
    const auto confirm = [this](const engine::Ref<engine::GameObject>& done) {
        engine::FocusNavigator::Focus(done->GetComponent<engine::Button>());
        world.game().Tap("SUBMIT");
        world.game().Frames(2);
    };
    ASSERT_NE(tileButton(0), nullptr);

    // The player picks slot 3; the opponent is still the roulette.
    engine::FocusNavigator::Focus(tileButton(3));
    world.game().Tap("SUBMIT");
    world.game().Frames(2);
    EXPECT_EQ(GameManager::I()->player, 3);
    confirm(view->P1DoneBtn);
    ASSERT_FALSE(view->p1Choose);
    // The opponent has no pick yet, so the focus falls back to the player's slot 3.
    EXPECT_EQ(engine::FocusNavigator::focused(), tileButton(3)) << "on the player's pick, not the first tile";

    // The opponent: slot 2, then back to the player's turn.
    engine::FocusNavigator::Focus(tileButton(2));
    world.game().Tap("SUBMIT");
    world.game().Frames(2);
    EXPECT_EQ(GameManager::I()->npc, 2);
    // In the opponent's turn the back key returns to the player's turn and does not leave the
    // screen.
    world.game().Tap("BACK");
    world.game().Frames(2);
    ASSERT_TRUE(view->p1Choose);
    EXPECT_EQ(engine::FocusNavigator::focused(), tileButton(3));

    // Confirming again: the opponent chosen before is shown and holds the focus.
    confirm(view->P1DoneBtn);
    ASSERT_FALSE(view->p1Choose);
    EXPECT_EQ(GameManager::I()->npc, 2);
    EXPECT_EQ(engine::FocusNavigator::focused(), tileButton(2));
}

// The settings panel's switches and the tutorial's pages.
TEST(Settings, SwitchesFlipTheirKnobsAndTheStoredChoices) {
    MenuWorld world;
    ASSERT_TRUE(world.Boot());
    MenuWorld::CloseDialogs();
    MenuWorld::Shown<MenuView>()->OnSetting();
    auto* panel = dynamic_cast<SettingView*>(DialogManager::TopDialog());
    ASSERT_NE(panel, nullptr);
    DataManager* data = DataManager::I();
    ASSERT_TRUE(data->isMusicOn());
    // The knob sits at x when on and at -x when off, so this one reading serves for both sides.
    const float x = panel->MUSIC->transform().localPosition().x;
    ASSERT_GT(x, 0.0f);
    panel->OnMusicChange();
    // The knob slides, so its position is read only after 0.3 seconds.
    world.game().Seconds(0.3f);
    EXPECT_FALSE(data->isMusicOn());
    EXPECT_EQ(TextOf(panel->LBL_MUSIC), "OFF");
    EXPECT_FLOAT_EQ(panel->MUSIC->transform().localPosition().x, -x);

    // A knob set on the wrong side is put right when the panel opens.
    panel->VIBRATE->transform().SetLocalPosition({x, 0.0f, 0.0f});
    data->SetVibrateOn(false);
    panel->Setup(nullptr);
    world.game().Seconds(0.1f);
    EXPECT_FLOAT_EQ(panel->VIBRATE->transform().localPosition().x, -x);
    EXPECT_EQ(TextOf(panel->LBL_VIBRATE), "OFF");

    // The display choices.
    panel->OnFullscreenChange();
    EXPECT_EQ(TextOf(panel->LBL_FULLSCREEN), "ON");
    EXPECT_EQ(PlayerPrefs::GetInt("FULLSCREEN"), 1);
    std::vector<std::string> touch;
    // Three changes make a full cycle: from AUTO to ALWAYS, NEVER and back to AUTO, which is
    // stored as 0.
    for (int i = 0; i < 3; ++i) {
        panel->OnTouchControlsChange();
        touch.push_back(TextOf(panel->LBL_TOUCH));
    }
    EXPECT_EQ(touch, (std::vector<std::string>{"ALWAYS", "NEVER", "AUTO"}));
    EXPECT_EQ(PlayerPrefs::GetInt("ONSCREEN_CONTROLS"), 0);

    // Close by the back key.
    world.game().Tap("BACK");
    world.game().Frames(2);
    EXPECT_TRUE(MenuWorld::Dialogs().empty());
}

TEST(Tutorial, PagesWrapBothWays) {
    MenuWorld world;
    ASSERT_TRUE(world.Boot());
    MenuWorld::CloseDialogs();
    MenuWorld::Shown<MenuView>()->OnHowToPlay();
    ASSERT_TRUE(world.RunUntilView(ViewIndex::TutorialView));
    auto* tutorial = MenuWorld::Shown<TutorialView>();
    ASSERT_EQ(tutorial->tutorialStep.size(), 4u);
    // Going back from page 0 wraps to page 3, the last of four, and the next step forward wraps to
    // 0 again. The page left behind must be hidden each time.
    tutorial->OnPre();
    EXPECT_EQ(tutorial->currentStep, 3);
    EXPECT_TRUE(Shown(tutorial->tutorialStep[3]));
    EXPECT_FALSE(Shown(tutorial->tutorialStep[0]));
    tutorial->OnNext();
    EXPECT_EQ(tutorial->currentStep, 0);
    EXPECT_TRUE(Shown(tutorial->tutorialStep[0]));
    world.game().Tap("BACK");
    EXPECT_TRUE(world.RunUntilView(ViewIndex::MenuView));
}

}  // namespace

namespace {

// In a fight the back key and the controller's start button pause, and the same key resumes.
TEST(FightKeys, EscapeAndStartPauseAndResume) {
    MenuWorld world;
    ASSERT_TRUE(world.Boot());
    MenuWorld::CloseDialogs();
    PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);  // no first-fight help page
    GameManager* rules = GameManager::I();
    rules->gameMode = GameMode::VERSUS;
    rules->player = 0;
    rules->npc = 1;
    // Starts the match from the rules set above, without passing through the selection screens.
    rules->OnPlay();
    ASSERT_TRUE(world.game().RunUntil(
        [] { return InGameManager::Current() && InGameManager::Current()->fightStarted(); }, 600));
    // The blank view stands under a running fight, and returning to it is how the loop below
    // recognises a resumed one.
    ASSERT_EQ(MenuWorld::Current(), ViewIndex::EmptyView);
    for (const char* key : {"BACK", "PAUSE"}) {
        world.game().Tap(key);
        ASSERT_TRUE(world.game().RunUntil([] { return MenuWorld::Current() == ViewIndex::PauseView; }, 60)) << key;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << key;
        // Frames go on while the game time stands still, which keeps the second tap apart from the
        // first.
        world.game().Frames(5);
        world.game().Tap(key);
        ASSERT_TRUE(world.game().RunUntil([] { return MenuWorld::Current() == ViewIndex::EmptyView; }, 60)) << key;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << key;
        world.game().Frames(5);
    }
    // The controller's B blocks in a fight: it never pauses.
    world.game().Tap("CANCEL");
    // Ten frames give a pause time to appear, so the unchanged view means that none was started.
    world.game().Frames(10);
    EXPECT_EQ(MenuWorld::Current(), ViewIndex::EmptyView);
}

}  // namespace
