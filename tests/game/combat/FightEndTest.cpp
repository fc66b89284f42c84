/*
 * Covers how a fight is decided and what follows from it. HP is brought down by a hit, by SetHP or
 * by the time-out drain, and the outcome is read from the fighters' states, from the referee's
 * recorded calls and from the HUD panels. The result also lives in statics such as
 * InGameGUI::PauseTime and EndTIme, in the installed MatchReferee and in PlayerPrefs, all of which
 * outlast a single fighter. A test that replaces the referee or starts the time-out therefore puts
 * the old value back at its end.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/match/Hub.h"
#include "game/match/InGameGUI.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

}  // namespace

TEST(FightEnd, TheComputerFallsOnceAndThePlayerWins) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    // A set value that the referee must hand back unchanged as currentHP.
    player.SetHP(400);
    const HitData& hit = *player.GetHitData(HitDataIndexName::ATK_COMBO_4);
    // One point less than the hit takes, so the blow overshoots zero by one and the HP bar must
    // still read exactly empty.
    npc.SetHP(hit.dame - 1);
    npc.OnGetHit(hit, npc.position());
    EXPECT_TRUE(npc.isDead());
    EXPECT_EQ(npc.currentState, npc.deadState.get());
    EXPECT_EQ(player.currentState, player.winState.get());
    EXPECT_TRUE(InGameGUI::PauseTime);
    EXPECT_EQ(scene.referee().battleEndCount(), 1);
    EXPECT_TRUE(scene.referee().lastBattleEndWin());
    EXPECT_TRUE(scene.referee().isWin());
    EXPECT_EQ(scene.referee().currentHP(), 400) << "the win keeps the HP for a survival run";
    EXPECT_FLOAT_EQ(scene.p2Hub().hpFill(), 0.0f);

    // A late blast or beam neither hurts the winner nor ends the fight again.
    npc.OnGetHit(hit, npc.position());
    player.OnGetHit(*npc.GetHitData(HitDataIndexName::ULTIMATE_MOVE_0), player.position());
    // Even a direct drop to zero may not kill a fighter in the win state, since a second death
    // would decide the fight again with the other result.
    player.SetHP(0);
    EXPECT_EQ(player.currentState, player.winState.get());
    EXPECT_FALSE(player.isDead());
    EXPECT_EQ(scene.referee().battleEndCount(), 1);
    game.Frames(30);
    EXPECT_EQ(player.currentState, player.winState.get());
}

TEST(FightEnd, ThePlayerFallsAndTheComputerWins) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();
    // With 1 HP left the weakest positive damage is enough, so the test does not depend on how
    // strong the combo record is.
    player.SetHP(1);
    player.OnGetHit(*npc.GetHitData(HitDataIndexName::ATK_COMBO_1), player.position());
    EXPECT_TRUE(player.isDead());
    EXPECT_EQ(npc.currentState, npc.winState.get());
    EXPECT_EQ(scene.referee().battleEndCount(), 1);
    EXPECT_FALSE(scene.referee().lastBattleEndWin());
    EXPECT_FALSE(scene.referee().isWin());

    // A continue brings the player back with half its maximum, and the fight restarts.
    player.Reborn();
    EXPECT_FALSE(player.isDead());
    EXPECT_EQ(player.HP(), player.maxHP / 2);
    // Reborn restores the HP; StartFight is what takes both fighters back to idle. It is called on
    // the winner too, because a fighter left in the win state ignores hits.
    player.StartFight();
    npc.StartFight();
    EXPECT_EQ(player.stateID(), StateID::IdleStateID);
    EXPECT_EQ(npc.stateID(), StateID::IdleStateID);
    npc.OnGetHit(*player.GetHitData(HitDataIndexName::ATK_COMBO_1), npc.position());
    EXPECT_EQ(npc.stateID(), StateID::HitNormalStateID) << "the former winner can be hit again";
}

TEST(FightEnd, SurvivalOpponentFallsWithoutEndingTheRun) {
    TestGame game;
    FightScene::Options o;
    o.mode = GameMode::SURVIVAL;
    FightScene scene(o);
    // The built-in referee says every run has ended; this one keeps the run going.
    class Ongoing final : public testing_support::RecordingReferee {
    public:
        GameMode gameMode() const override { return GameMode::SURVIVAL; }
        bool CheckEndSurvivalMode() const override { return false; }
    } ongoing;
    // Installed after the scene is built, so the calls made by the coming death reach this referee
    // and not the scene's own.
    MatchReferee::Install(&ongoing);
    NpcControl& npc = scene.npc();
    // Cleared first, so that finding it true below can only come from this death.
    npc.temp = false;
    npc.SetHP(0);
    EXPECT_TRUE(npc.isDead());
    EXPECT_TRUE(npc.temp);
    // The request is made at once, while the spawn is counted separately and comes only after the
    // HUD's delay.
    EXPECT_EQ(ongoing.newEnemyRequests(), 1);
    EXPECT_EQ(ongoing.battleEndCount(), 0);
    EXPECT_EQ(scene.player().stateID(), StateID::IdleStateID) << "the player fights on";
    // Once the fallen fighter is down, the HUD brings the next one a second later.
    ASSERT_TRUE(game.RunUntil([&] { return scene.hud().startShowDeadOne; }, 60));
    game.Seconds(1.1f);
    EXPECT_EQ(ongoing.newEnemySpawns(), 1);
    // The local referee is declared after the scene and is destroyed before it, so the scene's own
    // is put back while both still exist.
    MatchReferee::Install(&scene.referee());
}

// Each frame of the time-out starts one more drain, so frame k takes k points: from 100 HP the
// player falls in the 14th frame (1 + ... + 13 = 91, 1 + ... + 14 = 105).
TEST(FightEnd, TimeOutDrainReachesZeroInTheFourteenthFrame) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    player.SetHP(100);
    // A static flag, so it stays set after this scene is gone; the last line clears it for the
    // tests that follow.
    InGameGUI::EndTIme = true;
    int frame = 0;
    int taken = 0;
    // The bound of 30 frames ends the loop if the drain never kills, and the frame count below
    // then reports it.
    while (!player.isDead() && frame < 30) {
        const int before = player.HP();
        game.Frames(1);
        ++frame;
        taken += before - player.HP();
        // The last frame is left out because it cannot take its full share: after 13 frames 100 -
        // 91 = 9 HP remain, so frame 14 takes 9 and not 14. The total still comes to 100.
        if (!player.isDead()) {
            EXPECT_EQ(before - player.HP(), frame) << "frame " << frame;
        }
    }
    EXPECT_EQ(frame, 14);
    EXPECT_EQ(player.HP(), 0);
    EXPECT_EQ(taken, 100);
    EXPECT_EQ(scene.referee().battleEndCount(), 1);
    game.Frames(5);
    EXPECT_EQ(player.HP(), 0);
    EXPECT_EQ(scene.referee().battleEndCount(), 1);
    InGameGUI::EndTIme = false;
}

TEST(FightEnd, HudPanelsFollowHpAndKi) {
    TestGame game;
    FightScene scene;
    PlayerControl& player = scene.player();
    Hub& panel = scene.p1Hub();
    EXPECT_FLOAT_EQ(panel.hpFill(), 1.0f);
    player.SetHP(player.maxHP / 4);
    // The expected value repeats the integer division. With a maximum of 1001, a quarter is 250
    // and the fill is 250/1001, not 0.25.
    EXPECT_FLOAT_EQ(panel.hpFill(), static_cast<float>(player.maxHP / 4) / static_cast<float>(player.maxHP));
    EXPECT_EQ(panel.hpText(), std::to_string(player.maxHP / 4) + "/" + std::to_string(player.maxHP));
    EXPECT_FLOAT_EQ(panel.delayHpFill(), 1.0f) << "the damage trail waits";
    // After one second the trail must be on its way, below full but not yet down to the real HP.
    game.Seconds(1.0f);
    EXPECT_LT(panel.delayHpFill(), 1.0f);
    EXPECT_GT(panel.delayHpFill(), panel.hpFill());
    player.SetKI(37.0f);
    // The maximum is cast to int because std::to_string on a float would add six decimals.
    EXPECT_EQ(panel.kiText(), "37/" + std::to_string(static_cast<int>(player.maxKI)));
}

// A story win keeping at least 70 % of the player's maximum earns the health star once the
// fight is decided; 69 % does not.
TEST(FightEnd, StoryHealthStarNeedsSeventyPercent) {
    struct Case {
        int percent;
        bool star;
    };
    for (const Case c : {Case{70, true}, Case{69, false}}) {
        // Both passes use the same story number and so the same key. The second expects it to be
        // absent, which holds only if what the first stored is gone.
        TestGame game;
        engine::PlayerPrefs::SetInt("STORYNOW", 4);
        FightScene::Options o;
        o.mode = GameMode::ARCADE;
        FightScene scene(o);
        PlayerControl& player = scene.player();
        // Multiplies before dividing, as 70 / 100 in integers is 0. A maximum of 1000 gives 700
        // and 690.
        player.SetHP(player.maxHP * c.percent / 100);
        scene.npc().SetHP(0);
        ASSERT_TRUE(InGameGUI::PauseTime);
        game.Frames(1);
        // The 80 in the method and key names is not the limit: the star is given at 70 and
        // withheld at 69. The 4 that ends the key is the STORYNOW value set above.
        EXPECT_EQ(scene.referee().star80hp(), c.star) << c.percent;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("HP_80_4"), c.star) << c.percent;
    }
}
