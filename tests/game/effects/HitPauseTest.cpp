/*
 * Checks that strong hits stop game time for a set number of frames and that the fight then goes
 * on. Most tests hand a hit record straight to OnGetHit, read the hold from engine::Time and step
 * the world to see time stand still. The hold belongs to static engine time, not to a fighter, so
 * each scenario starts with a TestGame of its own. The last test plays a whole simulated fight
 * twice and compares where its pauses fell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/content/GameContent.h"
#include "game/data/HitDataIndexName.h"
#include "game/data/HitType.h"
#include "game/effects/HitPause.h"
#include "game/sim/SimFight.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Frames from now on in which no game time passes, until one does (at most `limit`).
int FramesWithoutTime(TestGame& game, int limit = 30) {
    // The frame in which time moves again is played but not counted, so on return the world is
    // already one frame past the pause. The limit ends the loop if time never resumes.
    int still = 0;
    for (int i = 0; i < limit; ++i) {
        const double before = engine::Time::timeAsDouble();
        game.Frames(1);
        if (engine::Time::timeAsDouble() != before) break;
        EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
        ++still;
    }
    return still;
}

}  // namespace

TEST(HitPause, StrongHitsThatLandHoldTheFightForTheirFrames) {
    struct Case {
        HitDataIndexName hit;
        int frames;
    };
    const Case cases[] = {
        {HitDataIndexName::ATK_COMBO_1, 0},
        {HitDataIndexName::ATK_COMBO_2, 0},
        {HitDataIndexName::ATK_COMBO_3, 0},
        {HitDataIndexName::ATK_COMBO_4, HitPause::kComboFinisherFrames},  // the last hit of a combo
        {HitDataIndexName::NORMAL_MOVE, HitPause::kBlastFrames},          // an energy blast
        {HitDataIndexName::COUNTER_ATK, HitPause::kCounterFrames},        // the counter's blast
        {HitDataIndexName::DASH_ATK, 0},
        {HitDataIndexName::ULTIMATE_MOVE_0, 0},  // a beam's stream of hits would stutter
    };
    for (const Case& c : cases) {
        const std::string name(HitDataIndexNameName(c.hit));
        EXPECT_EQ(HitPause::FramesFor(c.hit), c.frames) << name;
        // A new game for each hit, so that no hold, lost health or hit state carries over to the
        // next row.
        TestGame game;
        FightScene scene(FightScene::Close());
        const HitData* record = scene.player().GetHitData(c.hit);
        ASSERT_NE(record, nullptr) << name;
        const int hp = scene.npc().HP();
        scene.npc().OnGetHit(*record, scene.npc().position());
        // The full damage proves that the hit landed, which the pause depends on; a blocked hit
        // would make the checks below meaningless.
        ASSERT_EQ(scene.npc().HP(), hp - record->dame) << name << " lands";
        EXPECT_EQ(engine::Time::heldFrames(), c.frames) << name;
        // The hold is checked as a number and then by playing it. The second call returns 0
        // because its very first frame already moves time.
        EXPECT_EQ(FramesWithoutTime(game), c.frames) << name;
        EXPECT_EQ(FramesWithoutTime(game), 0) << name << ": the fight runs on after the pause";
    }
}

TEST(HitPause, BlockedAndCounteredHitsDoNotPauseTheCounterDoes) {
    {
        TestGame game;
        FightScene scene(FightScene::Close());
        NpcControl& npc = scene.npc();
        npc.ChangeState(npc.blockState.get());
        npc.blockState->SetBlockTime(5.0f);
        HitData finisher = *scene.player().GetHitData(HitDataIndexName::ATK_COMBO_4);
        // The copy is made blockable, otherwise the finisher could break the guard and land.
        finisher.hitType = HitType::Normal;
        finisher.canBreakBlock = false;
        npc.OnGetHit(finisher, npc.position());
        EXPECT_EQ(npc.stateID(), StateID::BlockStateID);
        EXPECT_EQ(engine::Time::heldFrames(), 0) << "a blocked finisher";
    }
    {
        TestGame game;
        FightScene scene(FightScene::Close());
        NpcControl& npc = scene.npc();
        npc.ChangeState(npc.counterState.get());
        // By itself this hit holds for 0 frames, as the table above shows, so any pause seen here
        // comes from the counter.
        HitData hit = *scene.player().GetHitData(HitDataIndexName::ATK_COMBO_2);
        hit.hitType = HitType::Normal;
        hit.canCounter = true;
        const int playerHP = scene.player().HP();
        npc.OnGetHit(hit, npc.position());
        // No frame is played in between, so the counter strikes within the same OnGetHit call.
        ASSERT_LT(scene.player().HP(), playerHP) << "the counter strikes back";
        EXPECT_EQ(engine::Time::heldFrames(), HitPause::kCounterFrames) << "the counter's strike pauses";
        EXPECT_EQ(FramesWithoutTime(game), HitPause::kCounterFrames);
    }
}

TEST(HitPause, AHitDuringAPauseDoesNotLengthenIt) {
    TestGame game;
    FightScene scene(FightScene::Close());
    const HitData& finisher = *scene.player().GetHitData(HitDataIndexName::ATK_COMBO_4);
    scene.npc().OnGetHit(finisher, scene.npc().position());
    game.Frames(2);
    const HitData& blast = *scene.player().GetHitData(HitDataIndexName::NORMAL_MOVE);
    scene.npc().OnGetHit(blast, scene.npc().position());
    // Holds are not added up. After two frames the finisher has kComboFinisherFrames - 2 left, and
    // the blast only raises the hold to its own length if that is longer.
    EXPECT_EQ(engine::Time::heldFrames(), HitPause::kBlastFrames) << "the longer of what is left and the new hold";
    // A shorter hold must not cut the running one either.
    engine::Time::HoldFrames(1);
    EXPECT_EQ(engine::Time::heldFrames(), HitPause::kBlastFrames);
}

TEST(HitPause, TheHeldFighterAndItsKnockBackWaitForThePause) {
    TestGame game;
    FightScene scene(FightScene::Close());
    NpcControl& npc = scene.npc();
    npc.OnGetHit(*scene.player().GetHitData(HitDataIndexName::ATK_COMBO_4), npc.position());
    const glm::vec3 struck = npc.transform().position();
    // Exactly the length of the pause, so the fighter has had no game time yet and must stand on
    // the very same spot.
    game.Frames(HitPause::kComboFinisherFrames);
    EXPECT_EQ(npc.transform().position(), struck) << "no knock-back while the fight is held";
    game.Frames(3);
    EXPECT_NE(npc.transform().position(), struck) << "the knock-back follows the pause";
}

// The pause is part of the rules: the same seed gives the same fight, pauses included.
TEST(HitPause, AFightWithPausesPlaysTheSameTwice) {
    content::SimFightSetup setup;
    setup.match.player = 0;
    setup.match.npc = 2;
    setup.match.difficulty = GameDifficult::MEDIUM;
    setup.playerAiRow = 7;
    setup.seed = 11;
    struct Played {
        content::SimFightResult result;
        std::vector<std::int64_t> heldFrames;  // frames of the world in which no game time passed
    };
    const auto play = [&] {
        Played played;
        // The world is seeded from the same setup as the fight, so both runs draw the same random
        // numbers.
        TestGame game(setup.seed);
        content::InstallGame(game.world());
        content::SimFight fight(game.world(), setup);
        while (fight.Step()) {
            // Time also stands still when the time scale is zero; asking for a scale above zero
            // leaves only the frames held by hits.
            if (engine::Time::deltaTime() == 0.0f && engine::Time::timeScale() > 0.0f) {
                played.heldFrames.push_back(engine::Time::frameCount());
            }
        }
        played.result = fight.Finish();
        // The services are static and outlive the world, so they are put back here or the second
        // run would start with what the first one installed.
        engine::Services::ResetToDefaults();
        return played;
    };
    const Played first = play();
    const Played second = play();
    ASSERT_TRUE(first.result.ok) << first.result.error;
    EXPECT_FALSE(first.heldFrames.empty()) << "a whole fight has strong hits that pause it";
    // Compares the frame numbers themselves, so a pause of the same length at another moment fails
    // too. The state hash and the frame count then cover how the fight ended.
    EXPECT_EQ(first.heldFrames, second.heldFrames);
    EXPECT_EQ(first.result.stateHash, second.result.stateHash);
    EXPECT_EQ(first.result.frames, second.result.frames);
}
