#include "game/sim/SimRunner.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/sim/SimWorkers.h"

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

// Worker processes play the very fights one process plays, in the same order: every field of
// every record, the end-of-fight digest included, for versus and survival and for more workers
// than fights. The records hold no controls unless asked to.
TEST_F(SimRunnerTest, WorkersPlayTheSameSeriesAsOneProcess) {
    struct Case {
        GameMode mode;
        int fights;
        int jobs;
    };
    for (const Case c : {Case{GameMode::VERSUS, 9, 4}, Case{GameMode::SURVIVAL, 3, 2}, Case{GameMode::VERSUS, 3, 8}}) {
        content::SimOptions options;
        options.fighters = {0, 2, 3};
        options.mode = c.mode;
        options.fights = c.fights;
        options.seed = 40;
        options.jobs = 1;
        const content::SimReport alone = content::SimRunner::Run(options);
        options.jobs = c.jobs;
        const content::SimReport shared = content::SimRunner::Run(options);
        ASSERT_TRUE(alone.ok && shared.ok) << alone.error << shared.error;
        ASSERT_EQ(alone.fights.size(), static_cast<size_t>(c.fights));
        ASSERT_EQ(shared.fights.size(), alone.fights.size());
        for (size_t i = 0; i < alone.fights.size(); ++i) {
            SCOPED_TRACE("fight " + std::to_string(i + 1) + " of " + std::to_string(c.fights) + " with " +
                         std::to_string(c.jobs) + " jobs");
            const content::SimFightRecord& a = alone.fights[i];
            const content::SimFightRecord& b = shared.fights[i];
            EXPECT_EQ(a.setup.seed, b.setup.seed);
            EXPECT_EQ(a.setup.match.player, b.setup.match.player);
            EXPECT_EQ(a.setup.match.npc, b.setup.match.npc);
            EXPECT_EQ(a.npcAiRow, b.npcAiRow);
            EXPECT_EQ(a.result.playerWon, b.result.playerWon);
            EXPECT_EQ(a.result.decided, b.result.decided);
            EXPECT_EQ(a.result.frames, b.result.frames);
            EXPECT_EQ(a.result.playerHP, b.result.playerHP);
            EXPECT_EQ(a.result.npcHP, b.result.npcHP);
            EXPECT_EQ(a.result.opponentsBeaten, b.result.opponentsBeaten);
            EXPECT_EQ(a.result.stateHash, b.result.stateHash);
            EXPECT_NE(a.result.stateHash, 0u);
            EXPECT_TRUE(a.result.input.empty());
            EXPECT_TRUE(b.result.input.empty());
        }
        EXPECT_EQ(alone.meanSeconds, shared.meanSeconds);
        ASSERT_EQ(alone.byFighter.size(), shared.byFighter.size());
        for (size_t i = 0; i < alone.byFighter.size(); ++i) EXPECT_EQ(alone.byFighter[i].wins, shared.byFighter[i].wins);
    }
}

// A fight that cannot be played in a worker ends the series there: its record says why, the
// fights before it are played, every fight after it is either played or says it was not, and
// each worker tells what it spent.
TEST_F(SimRunnerTest, AFailedFightInAWorkerStopsTheSeriesThere) {
    constexpr int kTotal = 12;
    constexpr int kBroken = 4;
    constexpr int kJobs = 3;
    const content::SimWorkers::SetupOf setupOf = [](int i) {
        content::SimFightSetup setup;
        setup.match.player = i % 2 == 0 ? 0 : 3;
        setup.match.npc = i % 2 == 0 ? 3 : 0;
        setup.seed = 200 + static_cast<std::uint64_t>(i);
        setup.maxFrames = 30 * 5;
        if (i == kBroken) setup.playerAiRow = 9999;  // no such row
        return setup;
    };
    std::vector<content::SimWorkerTimes> times;
    const std::vector<content::SimFightRecord> records = content::SimWorkers::Play(kTotal, setupOf, kJobs, {}, &times);
    ASSERT_EQ(records.size(), static_cast<size_t>(kTotal));
    EXPECT_FALSE(records[kBroken].result.ok);
    EXPECT_NE(records[kBroken].result.error.find("no row with id 9999"), std::string::npos) << records[kBroken].result.error;
    for (int i = 0; i < kTotal; ++i) {
        SCOPED_TRACE("fight " + std::to_string(i));
        EXPECT_EQ(records[static_cast<size_t>(i)].setup.seed, setupOf(i).seed);
        const content::SimFightResult& r = records[static_cast<size_t>(i)].result;
        if (i < kBroken) {
            EXPECT_TRUE(r.ok) << r.error;
        }
        // Fights dealt out before the failure was known are played; the rest say they were not.
        if (i > kBroken) {
            EXPECT_TRUE(r.ok || r.error == "not played: the workers stopped at a failed fight") << r.error;
        }
    }
    ASSERT_EQ(times.size(), static_cast<size_t>(kJobs));
    int played = 0;
    for (const content::SimWorkerTimes& t : times) {
        played += t.fights;
        EXPECT_GE(t.wallSeconds, 0.0);
    }
    EXPECT_GE(played, 1);
    EXPECT_LE(played, kTotal - 1);
}

TEST_F(SimRunnerTest, ARecordingKeepsTheControlsOfItsFight) {
    content::SimOptions options;
    options.fighters = {0, 3};
    options.fights = 1;
    options.keepInput = true;
    const content::SimReport report = content::SimRunner::Run(options);
    ASSERT_TRUE(report.ok) << report.error;
    // One frame of controls from the fight's first frame to its last.
    EXPECT_EQ(report.fights.front().result.input.size(), static_cast<size_t>(report.fights.front().result.frames) + 1);
}

}  // namespace
