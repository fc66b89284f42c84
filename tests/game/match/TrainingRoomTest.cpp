/*
 * Plays training battles through the real scene and checks the room's options from three sides:
 * what the dummy does when struck, what the panel changes and stores, and what the next session
 * loads. A shared helper boots the game, starts the fight and finds both fighters and the room.
 * Tests then change settings through the room, strike with real key taps and read fighter states
 * frame by frame. The last test leaves training aside and opens the move list from the pause
 * screen in three game modes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/FocusNavigator.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/core/MapInfo.h"
#include "game/match/HitBoxOverlay.h"
#include "game/match/InGameBanners.h"
#include "game/match/MoveList.h"
#include "game/match/MoveListView.h"
#include "game/match/PauseView.h"
#include "game/match/TrainingDummyBrain.h"
#include "game/match/TrainingPanel.h"
#include "game/match/TrainingRoom.h"
#include "support/BattleWorld.h"

namespace {

using match_test::BattleWorld;

// A training battle with the fight under way.
struct Training {
    BattleWorld battle;
    // These three are null until Start has run. They are borrowed from the battle loaded there and
    // are not refreshed by a later LoadBattle, so a test that loads again must ask Current() for
    // the new room.
    PlayerControl* player = nullptr;
    NpcControl* dummy = nullptr;
    TrainingRoom* room = nullptr;

    // With false the world is only constructed, and the caller decides when to call Start.
    explicit Training(bool start = true) {
        if (!start) return;
        Start();
    }
    void Start() {
        EXPECT_TRUE(battle.BootToMainScene());
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        GameManager::I()->gameMode = GameMode::TRANING;
        EXPECT_TRUE(battle.LoadBattle());
        EXPECT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
        battle.game().Frames(1);
        // The casts give null when a side is not of the expected class, and the room is read only
        // after the fight has started and one more frame has run.
        player = dynamic_cast<PlayerControl*>(InGameManager::Current()->playerP1.Get());
        dummy = dynamic_cast<NpcControl*>(InGameManager::Current()->npcP2.Get());
        room = TrainingRoom::Current();
    }
    testing_support::TestGame& game() { return battle.game(); }

    // Moves a fighter in the plane and keeps its depth. The transform is set directly, so the
    // contacts are refreshed at once; otherwise the move controller would still hold those of the
    // old place.
    void Put(BaseCharacter& fighter, glm::vec2 at) {
        fighter.transform().SetPosition(glm::vec3(at, fighter.transform().position().z));
        fighter.moveHandler->RefreshContacts();
    }
    // The player's first combo step from close by; returns the dummy's states while it plays out.
    std::set<StateID> Strike(int frames = 24) {
        const glm::vec3 at = dummy->position();
        Put(*player, {at.x - 40.0f, at.y});
        std::set<StateID> seen;
        game().Tap("ATK");
        for (int i = 0; i < frames; ++i) {
            // States are sampled once a frame into a set, so the result tells which states
            // occurred, not their order or length.
            seen.insert(dummy->stateID());
            game().Frames(1);
        }
        return seen;
    }
    // Waits until both fighters are idle, so that the next strike starts from a standing position.
    // A timeout ends only this helper: the assertion returns from Settle, and the calling test
    // goes on with the failure recorded.
    void Settle() {
        ASSERT_TRUE(game().RunUntil(
            [&] { return dummy->stateID() == StateID::IdleStateID && player->stateID() == StateID::IdleStateID; },
            300));
    }
    // Starts from the room's current settings, so the ki and box options survive. The row does
    // not: a call without one puts it back to 0.
    void Use(DummyBehaviour behaviour, int row = 0) {
        TrainingSettings s = room->settings();
        s.dummy = behaviour;
        s.aiRow = row;
        room->Apply(s);
    }
};

TEST(TrainingRoom, TheDummyStandsBlocksCountersAsChosenAndNeverLosesHp) {
    Training t;
    ASSERT_NE(t.room, nullptr);
    ASSERT_NE(t.room->dummyBrain(), nullptr);
    EXPECT_EQ(t.dummy->aiControl.Get(), t.room->dummyBrain()) << "the room's brain is in front of the computer's";
    // Both values are taken before the first blow and compared after all five behaviours have been
    // tried.
    const int hp = t.dummy->HP();
    const int playerHp = t.player->HP();

    t.Use(DummyBehaviour::Stand);
    std::set<StateID> seen = t.Strike();
    EXPECT_TRUE(seen.count(StateID::HitNormalStateID) || seen.count(StateID::HitHardStateID));
    // Total and last hit agree because exactly one hit has been counted so far.
    EXPECT_EQ(t.dummy->damageTally.total, t.dummy->damageTally.lastHit);
    t.Settle();

    t.Use(DummyBehaviour::BlockAll);
    // The tally keeps growing from phase to phase, so each phase compares with a reading taken
    // just before its own strike.
    const int before = t.dummy->damageTally.total;
    seen = t.Strike();
    EXPECT_TRUE(seen.count(StateID::BlockStateID));
    EXPECT_EQ(t.dummy->damageTally.total, before) << "a guarded strike takes nothing";
    t.Settle();

    // Blocks after the first hit: the first lands, the next (before it calms down) is guarded,
    // and once left alone it stands again.
    t.Use(DummyBehaviour::BlockAfterFirstHit);
    const int first = t.dummy->damageTally.total;
    seen = t.Strike();
    EXPECT_GT(t.dummy->damageTally.total, first);
    EXPECT_TRUE(t.room->dummyBrain()->armed());
    t.Settle();
    const int second = t.dummy->damageTally.total;
    // This strike follows as soon as both are idle, before the calm time has run out, so the dummy
    // is still armed and guards.
    seen = t.Strike();
    EXPECT_TRUE(seen.count(StateID::BlockStateID));
    EXPECT_EQ(t.dummy->damageTally.total, second);
    t.Settle();
    // Half a second beyond the calm time, so the check does not sit on the exact frame where the
    // dummy disarms.
    t.game().Seconds(TrainingDummyBrain::kCalmSeconds + 0.5f);
    EXPECT_FALSE(t.room->dummyBrain()->armed());
    seen = t.Strike();
    EXPECT_GT(t.dummy->damageTally.total, second);
    t.Settle();

    // Counter: the stance answers the strike and the player reels (taking no HP either).
    t.Use(DummyBehaviour::Counter);
    const int countered = t.dummy->damageTally.total;
    // The strike is written out here because the states of both fighters are needed, while Strike
    // collects only the dummy's.
    std::set<StateID> playerSeen;
    const glm::vec3 at = t.dummy->position();
    t.Put(*t.player, {at.x - 40.0f, at.y});
    seen.clear();
    t.game().Tap("ATK");
    for (int i = 0; i < 30; ++i) {
        seen.insert(t.dummy->stateID());
        playerSeen.insert(t.player->stateID());
        t.game().Frames(1);
    }
    EXPECT_TRUE(seen.count(StateID::CounterStateID));
    EXPECT_TRUE(playerSeen.count(StateID::HitHardStateID) || playerSeen.count(StateID::HitNormalStateID));
    EXPECT_EQ(t.dummy->damageTally.total, countered);
    t.Settle();

    // The computer at a chosen row fights by itself.
    t.Use(DummyBehaviour::Computer, 9);
    seen.clear();
    // No key is pressed for 150 frames, so any state other than idle comes from the computer's own
    // choice.
    for (int i = 0; i < 150; ++i) {
        seen.insert(t.dummy->stateID());
        t.game().Frames(1);
    }
    seen.erase(StateID::IdleStateID);
    EXPECT_FALSE(seen.empty()) << "the computer never left idle";

    // Full HP throughout (a transformation of the computer raises the maximum, and HP with it).
    EXPECT_EQ(t.dummy->HP(), t.dummy->maxHP);
    EXPECT_EQ(t.player->HP(), t.player->maxHP);
    EXPECT_GE(t.dummy->HP(), hp);
    EXPECT_EQ(t.player->HP(), playerHp);
}

TEST(TrainingRoom, ResetPutsBothBackOnTheirMarksWithFullHpAndStartingKi) {
    Training t;
    const MapInfo* map = InGameManager::Current()->currentMap.Get();
    ASSERT_NE(map, nullptr);
    // Both are moved off their marks, and ki is set to a low value on one side and the maximum on
    // the other. The reset must therefore raise one and lower the other to reach half.
    t.Put(*t.player, {100.0f, 200.0f});
    t.Put(*t.dummy, {150.0f, 220.0f});
    t.player->SetKI(3.0f);
    t.dummy->SetKI(t.dummy->maxKI);
    t.player->SetHP(t.player->maxHP - 100);  // as if hurt, which training itself never does
    // Fills the damage tally and the frame meter, so the reset has something to clear. The dummy
    // stands at x 150, so this also places the player at x 110.
    t.Strike();
    t.game().Tap("TRAINING_RESET");
    EXPECT_EQ(t.player->position(), map->p1SpawmPoint->position());
    EXPECT_EQ(t.dummy->position(), map->p2SpawmPoint->position());
    EXPECT_EQ(t.player->HP(), t.player->maxHP);
    EXPECT_EQ(t.player->KI(), t.player->maxKI * 0.5f);
    EXPECT_EQ(t.dummy->KI(), t.dummy->maxKI * 0.5f);
    EXPECT_EQ(t.dummy->damageTally.total, 0);
    EXPECT_EQ(t.player->stateID(), StateID::IdleStateID);
    EXPECT_EQ(t.dummy->stateID(), StateID::IdleStateID);
    EXPECT_FALSE(t.room->frameMeter().last().has_value());
}

TEST(TrainingRoom, InfiniteKiRefillsEitherSideAndTheOverlayDrawsTheBoxes) {
    Training t;
    TrainingSettings s = t.room->settings();
    s.playerInfiniteKi = true;
    s.showBoxes = true;
    t.room->Apply(s);
    t.player->SetKI(1.0f);
    t.dummy->SetKI(1.0f);
    t.game().Frames(1);
    EXPECT_EQ(t.player->KI(), t.player->maxKI);
    EXPECT_EQ(t.dummy->KI(), 1.0f) << "only the side chosen";
    // The same local copy is changed and applied again, so the player's infinite ki and the boxes
    // stay on.
    s.dummyInfiniteKi = true;
    t.room->Apply(s);
    t.game().Frames(1);
    EXPECT_EQ(t.dummy->KI(), t.dummy->maxKI);

    HitBoxOverlay* overlay = t.room->overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeInHierarchy());
    // One hurt box for each fighter, and no strike box while nobody attacks.
    EXPECT_EQ(overlay->hurtBoxesDrawn(), 2);
    EXPECT_EQ(overlay->strikeBoxesDrawn(), 0);
    int strikes = 0;
    const glm::vec3 at = t.dummy->position();
    t.Put(*t.player, {at.x - 40.0f, at.y});
    t.game().Tap("ATK");
    for (int i = 0; i < 20; ++i) {
        t.game().Frames(1);
        // The attack box is out for only part of the 20 frames, so the highest count is kept
        // instead of the last.
        strikes = std::max(strikes, overlay->strikeBoxesDrawn());
    }
    EXPECT_EQ(strikes, 1) << "the attack box is drawn while it is out";
    s.showBoxes = false;
    t.room->Apply(s);
    EXPECT_FALSE(overlay->gameObject().activeInHierarchy());
}

TEST(TrainingRoom, ThePanelStopsTheFightChangesAndSavesItsOptionsAndOpensTheMoveList) {
    Training t;
    t.game().Tap("TRAINING_MENU");
    BaseDialog* top = DialogManager::TopDialog();
    ASSERT_NE(dynamic_cast<TrainingPanel*>(top), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The focus starts on the dummy's behaviour; Enter steps it.
    t.game().Tap("SUBMIT");
    EXPECT_EQ(t.room->settings().dummy, DummyBehaviour::BlockAll);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TrainingSettings::kDummyKey), static_cast<int>(DummyBehaviour::BlockAll));
    // Loading again from the stored values must give the whole settings object, not just the
    // behaviour that was changed.
    EXPECT_EQ(TrainingSettings::Load(), t.room->settings());
    // Down to the AI row, and on to the move list.
    ASSERT_TRUE(engine::FocusNavigator::Move({0.0f, -1.0f}));
    t.game().Tap("SUBMIT");
    EXPECT_EQ(t.room->settings().aiRow, 1);
    auto* panel = static_cast<TrainingPanel*>(top);
    panel->OnMoveList();
    auto* list = dynamic_cast<MoveListView*>(DialogManager::TopDialog());
    ASSERT_NE(list, nullptr);
    // The count is checked against the move list built for the player's current power, then
    // against the fixed number, so an empty list on both sides could not pass.
    EXPECT_EQ(list->movesShown(), static_cast<int>(MoveList::Of(t.player->currentPowerData()).size()));
    EXPECT_EQ(list->movesShown(), 9);
    t.game().Tap("BACK");
    EXPECT_EQ(DialogManager::TopDialog(), top) << "back from the move list to the panel";
    // Closing the list must not release the fight: the panel below still holds the time scale at 0
    // until it is closed itself.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    t.game().Tap("BACK");
    EXPECT_EQ(DialogManager::TopDialog(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The next training session starts with them.
    EXPECT_TRUE(t.battle.LoadBattle());
    EXPECT_TRUE(t.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
    t.game().Frames(1);
    ASSERT_NE(TrainingRoom::Current(), nullptr);
    EXPECT_EQ(TrainingRoom::Current()->settings().dummy, DummyBehaviour::BlockAll);
    // The brain is checked as well as the settings, since a loaded choice has no effect until it
    // reaches the brain.
    EXPECT_EQ(TrainingRoom::Current()->dummyBrain()->behaviour(), DummyBehaviour::BlockAll);
    EXPECT_EQ(TrainingRoom::Current()->settings().aiRow, 1);
}

TEST(TrainingRoom, StoredOptionsOutOfRangeFallBackToTheirDefaults) {
    // Only constructed, never booted: loading the options needs the preference store and no
    // battle.
    BattleWorld battle;
    struct Case {
        int dummy, row, flag;
        TrainingSettings expected;
    };
    // Each row gives the stored behaviour, AI row and flag, then the expected result. Behaviour 4
    // with row 7 is kept, while 5 with row 10 falls back to the defaults, and so does -1 for both.
    // A flag of 1 turns an option on; 2 does not.
    const Case cases[] = {
        {4, 7, 1, {DummyBehaviour::Computer, 7, true, true, true}},
        {5, 10, 2, {}},
        {-1, -1, 0, {}},
        {2, 0, 1, {DummyBehaviour::BlockAfterFirstHit, 0, true, true, true}},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt(TrainingSettings::kDummyKey, c.dummy);
        engine::PlayerPrefs::SetInt(TrainingSettings::kAiRowKey, c.row);
        for (const char* key :
             {TrainingSettings::kPlayerKiKey, TrainingSettings::kDummyKiKey, TrainingSettings::kBoxesKey}) {
            engine::PlayerPrefs::SetInt(key, c.flag);
        }
        EXPECT_EQ(TrainingSettings::Load(), c.expected) << c.dummy << " " << c.row << " " << c.flag;
    }
}

// Every mode's pause screen opens the move list, and back returns to the pause screen.
TEST(TrainingRoom, ThePauseScreenOpensTheMoveListInEveryMode) {
    for (const GameMode mode : {GameMode::VERSUS, GameMode::TRANING, GameMode::SURVIVAL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BattleWorld battle;
        ASSERT_TRUE(battle.BootToMainScene());
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        GameManager::I()->gameMode = mode;
        ASSERT_TRUE(battle.LoadBattle());
        ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
        // Keeps the computer's fighter from ending the fight before the screens have been checked.
        BattleWorld::Truce();
        battle.game().Tap("PAUSE");
        ASSERT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::PauseView; }, 30));
        auto* pause = dynamic_cast<PauseView*>(ViewManager::I()->currentView());
        ASSERT_NE(pause, nullptr);
        pause->OnMoveList();
        // The list is a dialog lying over the pause view, not a view of its own. That is why
        // closing it leaves the same pause view current.
        auto* list = dynamic_cast<MoveListView*>(DialogManager::TopDialog());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->movesShown(), 9);
        EXPECT_FALSE(list->showsOpponent());
        list->OnSwitch();
        EXPECT_TRUE(list->showsOpponent());
        EXPECT_EQ(list->movesShown(), 9);
        battle.game().Tap("BACK");
        EXPECT_EQ(DialogManager::TopDialog(), nullptr);
        EXPECT_EQ(ViewManager::I()->currentView(), pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still paused under the list";
        // The controller's start button resumes the fight under an open list: the list goes too.
        pause->OnMoveList();
        ASSERT_NE(dynamic_cast<MoveListView*>(DialogManager::TopDialog()), nullptr);
        battle.game().Tap("PAUSE");
        battle.game().Frames(2);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(DialogManager::TopDialog(), nullptr);
    }
}

}  // namespace
