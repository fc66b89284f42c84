/*
 * Plays whole fights through SimFight and checks how they end, what they record and what may not
 * influence them. A test fills in a SimFightSetup, builds a seeded game, installs the content and
 * then either lets Run play the fight or calls Step until it returns false and collects the result
 * with Finish. Equal state hashes, frame counts and inputs are the proof that two fights went the
 * same way. The services are shared by the process, so they are reset after each game.
 */
#include "game/sim/SimFight.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/content/fighters/FighterPrefabs.h"
#include "game/content/GameContent.h"
#include "engine/core/GameObject.h"
#include "game/match/GameManager.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "support/TestGame.h"

namespace {

// The world gets the seed of the set-up and its content before the fight starts. The result is
// returned by value, so it outlives the game, which is destroyed on return.
content::SimFightResult PlayOne(const content::SimFightSetup& setup) {
    testing_support::TestGame game(setup.seed);
    content::InstallGame(game.world());
    content::SimFightResult result = content::SimFight::Run(game.world(), setup);
    engine::Services::ResetToDefaults();
    return result;
}

TEST(SimFight, AVersusFightIsPlayedToAnEndByBothBrains) {
    content::SimFightSetup setup;
    setup.match.player = 0;
    setup.match.npc = 1;
    setup.match.difficulty = GameDifficult::MEDIUM;
    setup.playerAiRow = 7;
    setup.npcAiRow = 0;
    const content::SimFightResult result = PlayOne(setup);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_GT(result.frames, 0);
    // A fight may also stop at the frame cap with both fighters standing, so hit points are
    // checked only after a decision.
    if (result.decided) {
        EXPECT_TRUE(result.playerHP <= 0 || result.npcHP <= 0);
    }
}

TEST(SimFight, SteppingFrameByFrameEndsAsRunDoes) {
    content::SimFightSetup setup;
    setup.match.player = 0;
    setup.match.npc = 3;
    setup.match.difficulty = GameDifficult::HARD;
    setup.playerAiRow = 7;
    setup.seed = 4;
    const content::SimFightResult whole = PlayOne(setup);
    ASSERT_TRUE(whole.ok) << whole.error;

    testing_support::TestGame game(setup.seed);
    content::InstallGame(game.world());
    content::SimFight fight(game.world(), setup);
    // Starts at one to count the final call too, the one that returns false and never enters the
    // loop body.
    int steps = 1;
    while (fight.Step()) ++steps;
    // The hash is compared after this extra call, so it must neither restart nor advance the
    // fight.
    EXPECT_FALSE(fight.Step()) << "a fight that is over stays over";
    const content::SimFightResult stepped = fight.Finish();
    engine::Services::ResetToDefaults();
    ASSERT_TRUE(stepped.ok) << stepped.error;
    EXPECT_EQ(stepped.stateHash, whole.stateHash);
    EXPECT_EQ(stepped.frames, whole.frames);
    EXPECT_EQ(stepped.input, whole.input);
    EXPECT_GT(steps, stepped.frames) << "the boot frames are steps too";
}

TEST(SimFight, ATruceRunsToTheFrameCapUndecided) {
    content::SimFightSetup setup;
    setup.match.player = 0;
    setup.match.npc = 1;
    setup.playerAiRow = 7;
    setup.truce = true;
    // The result must report exactly these 90 frames; boot steps are not part of that count, as
    // the test above shows.
    setup.maxFrames = 90;
    const content::SimFightResult result = PlayOne(setup);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.decided);
    EXPECT_EQ(result.frames, setup.maxFrames);
}

TEST(SimFight, ASurvivalRunGoesOnPastEachFallenOpponentUntilTheBattleEnds) {
    int mostBeaten = 0;
    for (const std::uint64_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        content::SimFightSetup setup;
        setup.match.mode = GameMode::SURVIVAL;
        setup.match.player = 3;
        setup.match.difficulty = GameDifficult::EASY;
        setup.playerAiRow = 7;
        setup.npcAiRow = 0;
        setup.seed = seed;
        // Allows the default number of frames once for each opponent a won run has to beat, which
        // is one more than the constant.
        setup.maxFrames *= GameManager::kSurvivalDefeatsToWin + 1;
        const content::SimFightResult result = PlayOne(setup);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_TRUE(result.decided) << "the run ends on a fall, not on the clock";
        if (result.playerWon) {
            EXPECT_EQ(result.opponentsBeaten, GameManager::kSurvivalDefeatsToWin + 1) << "a won run beat every opponent";
            EXPECT_LE(result.npcHP, 0);
        } else {
            // A lost run ends before the last opponent falls, so it stays at least one short of
            // the count of a won run.
            EXPECT_LE(result.opponentsBeaten, GameManager::kSurvivalDefeatsToWin);
            EXPECT_LE(result.playerHP, 0);
            EXPECT_GT(result.npcHP, 0) << "the opponent standing at the end is the one that won";
        }
        mostBeaten = std::max(mostBeaten, result.opponentsBeaten);
    }
    // Single seeds may lose early, so the demand is on the best of the three runs.
    EXPECT_GE(mostBeaten, 2) << "no run met more than two opponents";
}

TEST(SimFight, APersonsRecordedFightHasNoPauseButtonAndABotsFightKeepsIt) {
    for (const bool person : {false, true}) {
        SCOPED_TRACE(person);
        content::SimFightSetup setup;
        // The bot row is the same in both rounds, so liveInput alone accounts for the difference
        // in the button.
        setup.playerAiRow = 7;
        setup.liveInput = person;
        testing_support::TestGame game(setup.seed);
        content::InstallGame(game.world());
        content::SimFight fight(game.world(), setup);
        InGameManager* battle = nullptr;
        // Step runs first and the battle is looked up afterwards, as there may be none during the
        // first frames. The loop also ends if the fight does, so the assertion below tells the two
        // cases apart.
        while (fight.Step() && !((battle = InGameManager::Current()) && battle->fightStarted())) {
        }
        ASSERT_TRUE(battle && battle->fightStarted());
        ASSERT_TRUE(fight.Step());
        const engine::GameObject* pause = InGameGUI::Current()->menuBtn.Get();
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->activeSelf(), !person);
        EXPECT_TRUE(fight.Finish().ok);
        engine::Services::ResetToDefaults();
    }
}

// A fight played frame by frame, noting which animation every skeleton in it shows.
struct WatchedFight {
    content::SimFightResult result;
    // Names noted after each step that returned true; a set, since the same animation shows for
    // many frames.
    std::set<std::string> shown;
};

WatchedFight PlayWatched(const content::SimFightSetup& setup,
                         const std::shared_ptr<const engine::SkeletonData>& skeleton = nullptr) {
    testing_support::TestGame game(setup.seed);
    content::InstallGame(game.world());
    if (skeleton) {
        // Replaces the skeleton after the content is installed and before the fight is built, so
        // the fighters are made with the replacement.
        engine::Resources::Register<engine::SkeletonData>(content::FighterPrefabs::kSkeletonPath,
                                                          std::const_pointer_cast<engine::SkeletonData>(skeleton));
    }
    WatchedFight out;
    {
        // The inner block destroys the fight before the services are reset and the world goes
        // away.
        content::SimFight fight(game.world(), setup);
        while (fight.Step()) {
            game.world().ForEachObject([&](engine::GameObject& o) {
                if (const auto* anim = o.GetComponent<engine::SkeletonAnimation>(); anim && anim->state()) {
                    out.shown.insert(anim->state()->currentName());
                }
                return false;
            });
        }
        out.result = fight.Finish();
    }
    engine::Services::ResetToDefaults();
    return out;
}

// The shipped skeleton with every skin's own animations left out: every fighter on the shared idle.
std::shared_ptr<const engine::SkeletonData> WithoutOwnIdles(const engine::SkeletonData& data) {
    std::vector<engine::Skin> skins;
    for (const engine::Skin& skin : data.skins()) {
        // The new skin receives only the name and the attachments, which is what drops its own
        // animations. The reference is used within this round only, since the next emplace_back
        // may move the vector's elements.
        engine::Skin& plain = skins.emplace_back(skin.name(), skin.slotCount());
        skin.ForEach([&](int slot, int nameId, const engine::Attachment& a) { plain.Add(slot, nameId, a); });
    }
    // The animations themselves are passed on unchanged; just the link from a skin to its own ones
    // is gone.
    return std::make_shared<const engine::SkeletonData>(data.name(), data.bones(), data.slots(), std::move(skins),
                                                        data.animations(), data.eventNames());
}

TEST(SimFight, TheFightersOwnIdlesChangeNothingInTheFight) {
    std::shared_ptr<const engine::SkeletonData> shipped;
    {
        // This game lives only for the block, while the shared pointer keeps the skeleton alive
        // for the fights below.
        testing_support::TestGame game;  // reads the shipped content
        shipped = engine::SkeletonAnimation::LoadData(content::FighterPrefabs::kSkeletonPath);
    }
    ASSERT_NE(shipped, nullptr);
    // A brawler against a floating mystic, with the fight's full range of moves.
    content::SimFightSetup setup;
    setup.match.player = 2;
    setup.match.npc = 3;
    setup.match.difficulty = GameDifficult::HARD;
    setup.playerAiRow = 7;
    setup.seed = 11;
    const WatchedFight own = PlayWatched(setup);
    const WatchedFight shared = PlayWatched(setup, WithoutOwnIdles(*shipped));
    // Puts the shipped skeleton back before the first ASSERT below, because a failing ASSERT
    // leaves the test at once and would skip it.
    engine::Resources::Register<engine::SkeletonData>(content::FighterPrefabs::kSkeletonPath,
                                                      std::const_pointer_cast<engine::SkeletonData>(shipped));
    ASSERT_TRUE(own.result.ok) << own.result.error;
    ASSERT_TRUE(shared.result.ok) << shared.result.error;

    // Each fighter stood in its own idle, and with the stand-ins left out only in the shared one.
    EXPECT_TRUE(own.shown.contains("idle_brawler"));
    EXPECT_TRUE(own.shown.contains("idle_mystic"));
    EXPECT_FALSE(own.shown.contains("idle_3_1"));
    EXPECT_TRUE(shared.shown.contains("idle_3_1"));
    EXPECT_FALSE(shared.shown.contains("idle_brawler"));

    // The animation checks above show that the two fights really looked different; the idle must
    // not affect timing, choices or damage, so all else has to match.
    EXPECT_EQ(own.result.stateHash, shared.result.stateHash);
    EXPECT_EQ(own.result.frames, shared.result.frames);
    EXPECT_EQ(own.result.input, shared.result.input);
    EXPECT_EQ(own.result.playerHP, shared.result.playerHP);
    EXPECT_EQ(own.result.npcHP, shared.result.npcHP);
}

TEST(SimFight, AnUnknownBotRowIsReported) {
    content::SimFightSetup setup;
    setup.playerAiRow = 999;
    const content::SimFightResult result = PlayOne(setup);
    // A bad row has to come back as a failed result, with its number in the message, and not as a
    // fight with some other row.
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("999"), std::string::npos);
}

}  // namespace
