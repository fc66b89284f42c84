#include "game/sim/SimRunner.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/content/UnseenPictures.h"
#include "game/data/ConfigDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/save/DataManager.h"
#include "game/sim/SimWorkers.h"
#include "game/sim/SimWorld.h"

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

// Every field two plays of one fight decide alike, the end-of-fight digest and every frame of
// the controls included.
void ExpectSame(const content::SimFightRecord& fresh, const content::SimFightRecord& reused) {
    ASSERT_TRUE(fresh.result.ok) << fresh.result.error;
    ASSERT_TRUE(reused.result.ok) << reused.result.error;
    EXPECT_EQ(fresh.setup.match.npc, reused.setup.match.npc);
    EXPECT_EQ(fresh.npcAiRow, reused.npcAiRow);
    EXPECT_EQ(fresh.result.playerWon, reused.result.playerWon);
    EXPECT_EQ(fresh.result.decided, reused.result.decided);
    EXPECT_EQ(fresh.result.frames, reused.result.frames);
    EXPECT_EQ(fresh.result.playerHP, reused.result.playerHP);
    EXPECT_EQ(fresh.result.npcHP, reused.result.npcHP);
    EXPECT_EQ(fresh.result.opponentsBeaten, reused.result.opponentsBeaten);
    EXPECT_EQ(fresh.result.firstNpc, reused.result.firstNpc);
    EXPECT_EQ(fresh.result.firstNpcAiRow, reused.result.firstNpcAiRow);
    EXPECT_EQ(fresh.result.stateHash, reused.result.stateHash);
    EXPECT_NE(fresh.result.stateHash, 0u);
    ASSERT_EQ(fresh.result.input.size(), reused.result.input.size());
    for (size_t f = 0; f < fresh.result.input.size(); ++f) {
        ASSERT_TRUE(fresh.result.input[f] == reused.result.input[f]) << "the controls differ on frame " << f;
    }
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
            ExpectSame(a, b);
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

// The same, in a world that plays one fight after another; nobody sees the pictures.
class SimWorldTest : public SimRunnerTest {
protected:
    const content::UnseenPictures::Scope unseen_;
};

content::SimFightSetup Setup(int player, int npc, GameMode mode, GameDifficult difficulty, std::uint64_t seed) {
    content::SimFightSetup setup;
    setup.match.mode = mode;
    setup.match.player = player;
    setup.match.npc = npc;
    setup.match.difficulty = difficulty;
    setup.seed = seed;
    setup.playerAiRow = 4;
    if (mode == GameMode::SURVIVAL) setup.maxFrames *= GameManager::kSurvivalDefeatsToWin + 1;
    return setup;
}

// Fights of every kind the simulator plays: versus on each difficulty, a survival run that
// meets one opponent after another, a chosen row for the computer, candidate AI rows standing
// in for the content's, and a short fight the clock ends.
std::vector<content::SimFightSetup> Batch() {
    std::vector<content::SimFightSetup> batch = {
        Setup(0, 3, GameMode::VERSUS, GameDifficult::MEDIUM, 11),
        Setup(2, 0, GameMode::SURVIVAL, GameDifficult::HARD, 12),
        Setup(3, 5, GameMode::VERSUS, GameDifficult::HELL, 13),
        Setup(5, 2, GameMode::VERSUS, GameDifficult::EASY, 14),
    };
    content::SimFightSetup chosenRow = Setup(1, 4, GameMode::VERSUS, GameDifficult::MEDIUM, 15);
    chosenRow.npcAiRow = 6;
    batch.push_back(chosenRow);
    content::SimFightSetup candidates = Setup(4, 1, GameMode::VERSUS, GameDifficult::HARD, 16);
    const std::shared_ptr<const ConfigAI> table = engine::Resources::LoadRecord<ConfigAI>(ConfigDataManager::kAIPath);
    if (table) candidates.aiTable = std::make_shared<const ConfigAI>(*table);
    batch.push_back(candidates);
    content::SimFightSetup clocked = Setup(0, 2, GameMode::VERSUS, GameDifficult::MEDIUM, 17);
    clocked.maxFrames = 30 * 6;
    batch.push_back(clocked);
    return batch;
}

std::vector<content::SimFightRecord> PlayEachFresh(const std::vector<content::SimFightSetup>& batch) {
    std::vector<content::SimFightRecord> records;
    for (const content::SimFightSetup& setup : batch) records.push_back(content::SimRunner::PlayFresh(setup));
    return records;
}

// The batch in one world, then again backwards in the same world: each fight follows a
// different one the second time, and each matches its fight in a world of its own.
TEST_F(SimWorldTest, AReusedWorldPlaysEveryFightAsAFreshWorldDoes) {
    const std::vector<content::SimFightSetup> batch = Batch();
    const std::vector<content::SimFightRecord> fresh = PlayEachFresh(batch);
    content::SimWorld world;
    std::vector<size_t> order;
    for (size_t i = 0; i < batch.size(); ++i) order.push_back(i);
    for (size_t i = batch.size(); i-- > 0;) order.push_back(i);
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t i = order[n];
        SCOPED_TRACE("fight " + std::to_string(i) + ", the " + std::to_string(n + 1) + "th in the world");
        ExpectSame(fresh[i], world.Play(batch[i]));
        // The world was kept, not booted again.
        EXPECT_EQ(world.fightsInWorld(), static_cast<int>(n) + 1);
    }
}

// What a fight and the game around it can leave behind, made worse on purpose between two
// fights: the match rules, the profile and preferences, the tables, the random numbers and the
// clock. The next fight does not see any of it.
TEST_F(SimWorldTest, WhatAFightLeavesBehindDoesNotReachTheNext) {
    const std::vector<content::SimFightSetup> batch = Batch();
    const content::SimFightSetup& first = batch[0];
    const content::SimFightSetup& second = batch[2];
    const content::SimFightRecord fresh = content::SimRunner::PlayFresh(second);

    content::SimWorld world;
    ASSERT_TRUE(world.Play(first).result.ok);
    ASSERT_NE(engine::World::Current(), nullptr);
    GameManager* rules = GameManager::I();
    rules->currentHP = 1;
    rules->enemyAILv = 7;
    rules->arcadeLastEnemy = {1, 2, 3};
    rules->gameDifficult = GameDifficult::EASY;
    rules->defaultViewIndex = ViewIndex::MenuView;
    DataManager::I()->AddZeni(50000);
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 1);
    engine::PlayerPrefs::SetInt(GameManager::kStoryLevelKey, 20);
    ConfigDataManager::configAI = std::make_shared<const ConfigAI>();
    for (int i = 0; i < 17; ++i) engine::Random::value();
    engine::Time::SetTimeScale(0.25f);

    ExpectSame(fresh, world.Play(second));
    EXPECT_EQ(world.fightsInWorld(), 2);
}

// A series in one process plays what a fresh world per fight played: the very records, for
// versus and survival.
TEST_F(SimWorldTest, ASeriesMatchesFreshWorldsFightForFight) {
    for (const GameMode mode : {GameMode::VERSUS, GameMode::SURVIVAL}) {
        content::SimOptions options;
        options.fighters = {0, 2, 3, 5};
        options.mode = mode;
        options.fights = 6;
        options.seed = 70;
        options.keepInput = true;
        const content::SimReport series = content::SimRunner::Run(options);
        ASSERT_TRUE(series.ok) << series.error;
        ASSERT_EQ(series.fights.size(), 6u);
        ASSERT_EQ(series.workers.size(), 1u);
        EXPECT_EQ(series.workers.front().fights, 6);
        // The series' pairs: each fighter against each other one, in order.
        std::vector<std::pair<int, int>> pairs;
        for (const int a : options.fighters) {
            for (const int b : options.fighters) {
                if (a != b) pairs.emplace_back(a, b);
            }
        }
        for (size_t i = 0; i < series.fights.size(); ++i) {
            SCOPED_TRACE("fight " + std::to_string(i + 1));
            // The record names the opponent met first (a survival run draws its own): the fight
            // itself is played from the pair.
            content::SimFightSetup setup = series.fights[i].setup;
            setup.match.npc = pairs[i].second;
            ExpectSame(content::SimRunner::PlayFresh(setup), series.fights[i]);
        }
    }
}

}  // namespace
