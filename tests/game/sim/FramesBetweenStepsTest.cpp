#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FrameRenderer.h"
#include "game/sim/SimRunner.h"

namespace {

// A window at 60 Hz shows two frames a logic step, one of them between the steps (at 120 Hz
// three): the camera, the world and the fighters' poses are drawn on their way, and the fight
// must end the same, to the bit, as one that nobody watches.
TEST(FramesBetweenSteps, DrawingAFightBetweenItsStepsLeavesItsOutcomeAlone) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("auraduel-between-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::DataDirectory::SetRoot(dataDir);
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);

    content::SimFightSetup setup;
    setup.match.mode = GameMode::VERSUS;
    setup.match.player = 0;
    setup.match.npc = 3;
    setup.match.difficulty = GameDifficult::HARD;
    setup.playerAiRow = 7;
    setup.seed = 33;

    engine::PlayerPrefs::ResetForTests();
    const content::SimFightRecord unseen = content::SimRunner::PlayFresh(setup);
    ASSERT_TRUE(unseen.result.ok) << unseen.result.error;

    engine::PlayerPrefs::ResetForTests();
    int drawn = 0;
    engine::RenderList list;
    const content::SimFightRecord watched = content::SimRunner::PlayFresh(setup, [&](engine::World& world) {
        world.AddSystem(engine::FramePhase::Render, [&] {
            const bool fast = engine::Time::frameCount() % 2 == 0;  // now and then a faster display
            for (const float between : {0.25f, 0.5f, 0.75f, 1.0f}) {
                if (fast || between == 0.5f || between == 1.0f) engine::FrameRenderer::Build(list, 1280.f, 720.f, between);
            }
            drawn += list.meshCount() > 0;
        });
    });
    ASSERT_TRUE(watched.result.ok) << watched.result.error;
    EXPECT_GT(drawn, 100);  // the fight was really drawn, frame after frame
    EXPECT_EQ(watched.result.stateHash, unseen.result.stateHash);
    EXPECT_EQ(watched.result.frames, unseen.result.frames);

    engine::PlayerPrefs::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace
