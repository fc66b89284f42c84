#include "game/sim/SimRunner.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace {

// A fresh data directory and the game's content, as the sim command sets them up.
class SimRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() / ("auraduel-sim-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::DataDirectory::SetRoot(dataDir_);
        engine::PlayerPrefs::ResetForTests();
        engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    }
    void TearDown() override {
        engine::PlayerPrefs::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    std::filesystem::path dataDir_;
};

constexpr int kEasyRow = 0;
constexpr int kHellRow = 7;

const content::SimTally* Tally(const std::vector<content::SimTally>& tallies, int key) {
    for (const content::SimTally& t : tallies) {
        if (t.key == key) return &t;
    }
    return nullptr;
}

TEST_F(SimRunnerTest, EasyRowsLoseToHellRowsAcrossTheRoster) {
    constexpr int kFightsPerSide = 100;
    int easyWins = 0;
    int fights = 0;
    // The easy row on the bot's side, then on the computer's side, so neither side's controls
    // decide the outcome.
    for (const auto& [botRow, npcRow] : {std::pair{kEasyRow, kHellRow}, std::pair{kHellRow, kEasyRow}}) {
        content::SimOptions options;
        options.playerAiRow = botRow;
        options.npcAiRow = npcRow;
        options.fights = kFightsPerSide;
        options.seed = 100;
        const content::SimReport report = content::SimRunner::Run(options);
        ASSERT_TRUE(report.ok) << report.error;
        ASSERT_EQ(report.fights.size(), static_cast<size_t>(kFightsPerSide));
        const content::SimTally* easy = Tally(report.byAiRow, kEasyRow);
        ASSERT_NE(easy, nullptr);
        easyWins += easy->wins;
        fights += easy->fights;
        EXPECT_GT(report.byFighter.size(), 2u);
        EXPECT_GT(report.meanSeconds, 0.0);
    }
    EXPECT_EQ(fights, 2 * kFightsPerSide);
    // Clearly weaker, not a coin toss: the easy row wins fewer than two fights in five.
    EXPECT_LT(easyWins * 5, fights * 2) << easyWins << " of " << fights << " won by the easy row";
}

TEST_F(SimRunnerTest, TheSameSeedPlaysTheSameSeries) {
    content::SimOptions options;
    options.fighters = {0, 3};
    options.playerAiRow = 5;
    options.fights = 2;
    options.seed = 9;
    const content::SimReport first = content::SimRunner::Run(options);
    const content::SimReport second = content::SimRunner::Run(options);
    ASSERT_TRUE(first.ok && second.ok) << first.error << second.error;
    for (size_t i = 0; i < first.fights.size(); ++i) {
        EXPECT_EQ(first.fights[i].result.frames, second.fights[i].result.frames);
        EXPECT_EQ(first.fights[i].result.playerHP, second.fights[i].result.playerHP);
        EXPECT_EQ(first.fights[i].result.npcHP, second.fights[i].result.npcHP);
        EXPECT_EQ(first.fights[i].npcAiRow, second.fights[i].npcAiRow);
    }
}

}  // namespace
