#include "game/content/sim/SimFight.h"

#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "support/TestGame.h"

namespace {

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
    if (result.decided) {
        EXPECT_TRUE(result.playerHP <= 0 || result.npcHP <= 0);
    }
}

TEST(SimFight, AnUnknownBotRowIsReported) {
    content::SimFightSetup setup;
    setup.playerAiRow = 999;
    const content::SimFightResult result = PlayOne(setup);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("999"), std::string::npos);
}

}  // namespace
