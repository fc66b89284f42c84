#include "game/sim/SimWorld.h"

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
#include "game/match/BattleFlags.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/save/DataManager.h"
#include "game/sim/SimRunner.h"

namespace {

// A fresh data directory and the game's content, as the sim command sets them up; nobody sees
// the pictures.
class SimWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() / ("auraduel-sim-world-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::DataDirectory::SetRoot(dataDir_);
        engine::PlayerPrefs::ResetForTests();
        engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    }
    void TearDown() override {
        engine::PlayerPrefs::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    const content::UnseenPictures::Scope unseen_;
    std::filesystem::path dataDir_;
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

// Every field of the two records, the end-of-fight digest and every frame of the controls
// included.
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
// fights: the match rules, the profile and preferences, the shared battle flags, the tables, the
// random numbers and the clock. The next fight does not see any of it.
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
