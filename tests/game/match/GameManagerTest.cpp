/*
 * Checks the rules GameManager works out between fights, with the config tables loaded but no
 * battle running: rewards, story progress, survival opponents, AI levels and resets. The fixture
 * loads the tables into ConfigDataManager, adds the component to a fresh object and unloads the
 * tables afterwards. A test sets the component's public fields, calls one of its methods and reads
 * the fields or the saved preferences back. GetZenieReward does more than compute an amount, since
 * in story mode it can also move the saved level on.
 */
#include "game/match/GameManager.h"

#include <algorithm>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/CurrencyType.h"
#include "game/ui/ViewManager.h"
#include "support/MatchTables.h"
#include "support/TestGame.h"

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        match_test::LoadTables();
        // A table that failed to load stops the test here instead of turning into a null pointer
        // inside a rule.
        ASSERT_TRUE(ConfigDataManager::configFighter && ConfigDataManager::configAI && ConfigDataManager::configGameMode);
        rules = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override { match_test::UnloadTables(); }

    // The survival reward of the table row of this difficulty.
    static int TableReward(GameMode mode, GameDifficult difficulty) {
        // The four modes of one difficulty have neighbouring ids, so each difficulty adds 4: mode
        // value 1 at difficulty value 2 gives 1 + 8 = 9.
        const int id = static_cast<int>(mode) + 4 * static_cast<int>(difficulty);
        return ConfigDataManager::configGameMode->GetRecord(TableKey(id))->reward;
    }

    testing_support::TestGame game;
    GameManager* rules = nullptr;
};

TEST_F(GameManagerTest, SurvivalPaysByOpponentsBeaten) {
    rules->gameMode = GameMode::SURVIVAL;
    for (const GameDifficult difficulty : {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HELL}) {
        rules->gameDifficult = difficulty;
        const int r = TableReward(GameMode::SURVIVAL, difficulty);
        // Beaten 0 ... 4: nothing, half the reward rounded down before the x10, then 2r, 4r, 6r.
        const int expected[] = {0, (r / 2) * 10, 2 * r * 10, 4 * r * 10, 60 * r};
        // With r = 3 the amounts are 0, 10, 60, 120 and 180; the 10 comes from 3 / 2 being cut to
        // 1 before the multiplication.
        for (int beaten = 0; beaten <= 4; ++beaten) {
            // Only the length of the list matters for the reward, so it is filled with the same
            // slot number.
            rules->arcadeLastEnemy.assign(static_cast<size_t>(beaten), 1);
            EXPECT_EQ(rules->GetZenieReward(), expected[beaten])
                << "difficulty " << static_cast<int>(difficulty) << ", beaten " << beaten;
        }
    }
    // MEDIUM's reward is odd: a run lost at the second opponent pays 10, not 15.
    ASSERT_EQ(TableReward(GameMode::SURVIVAL, GameDifficult::MEDIUM) % 2, 1);
}

TEST_F(GameManagerTest, VersusPaysByDifficultyWhateverTheTableSays) {
    // The change is made on a copy that then replaces the shared table. The 999 is far from any
    // versus amount, so a reward read from the table would stand out.
    auto changed = std::make_shared<ConfigGameMode>(*ConfigDataManager::configGameMode);
    for (ConfigGameModeRecord& row : changed->records) row.reward = 999;
    ConfigDataManager::configGameMode = changed;
    rules->gameMode = GameMode::VERSUS;
    // The expected amounts are 15 + 10 * d for difficulty values 0 to 3.
    const int expected[] = {15, 25, 35, 45};
    for (int d = 0; d < 4; ++d) {
        rules->gameDifficult = static_cast<GameDifficult>(d);
        EXPECT_EQ(rules->GetZenieReward(), expected[d]);
    }
    rules->gameMode = GameMode::TRANING;
    EXPECT_EQ(rules->GetZenieReward(), 999);  // training pays the table's amount
}

TEST_F(GameManagerTest, StoryWinOpensTheNextLevelOnlyFromTheNewestOne) {
    rules->gameMode = GameMode::ARCADE;
    struct Case {
        int level, now, after;
    };
    // Winning the newest level opens one more (5 to 6), while replaying level 3 with 5 open
    // changes nothing. Level 35 is the last, so a win there stays at 35.
    const Case cases[] = {{5, 5, 6}, {5, 3, 5}, {0, 0, 1}, {34, 34, 35}, {35, 35, 35}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt(GameManager::kStoryLevelKey, c.level);
        engine::PlayerPrefs::SetInt(GameManager::kStoryNowKey, c.now);
        // This call also writes the level preference, so it is made once per case, after both keys
        // are set.
        EXPECT_EQ(rules->GetZenieReward(), 10);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kStoryLevelKey), c.after) << "level " << c.level << ", now " << c.now;
    }
}

TEST_F(GameManagerTest, TrialFighterEarnsNothingAndOpensNoLevel) {
    ViewManager::SetTRYCHARACTER(7);
    engine::PlayerPrefs::SetInt(GameManager::kStoryLevelKey, 5);
    engine::PlayerPrefs::SetInt(GameManager::kStoryNowKey, 5);
    // Everything is set so that a normal fighter would be paid: four beaten opponents for
    // survival, and level 5 both newest and current, which would otherwise open level 6.
    rules->arcadeLastEnemy = {1, 2, 3, 4};
    for (const GameMode mode : {GameMode::ARCADE, GameMode::VERSUS, GameMode::SURVIVAL, GameMode::TRANING}) {
        rules->gameMode = mode;
        rules->gameDifficult = GameDifficult::HELL;
        EXPECT_EQ(rules->GetZenieReward(), 0) << "mode " << static_cast<int>(mode);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kStoryLevelKey), 5);
}

TEST_F(GameManagerTest, SurvivalOpponentsAreNeverThePlayerRepeatedOrComingSoon) {
    const auto& roster = ConfigDataManager::configFighter->records;
    std::set<int> comingSoon;
    // Fighters are identified by their position in the roster, the same number that player and npc
    // hold.
    for (int slot = 0; slot < static_cast<int>(roster.size()); ++slot) {
        if (roster[static_cast<size_t>(slot)].price_type == CurrencyType::COMMING_SOON) comingSoon.insert(slot);
    }
    // With no such fighter in the table, the check against coming soon slots would pass without
    // testing anything.
    ASSERT_FALSE(comingSoon.empty());
    rules->gameMode = GameMode::SURVIVAL;
    // Opponents are drawn at random, so many runs are needed to catch a wrong draw; the player's
    // slot moves along the roster as they go.
    for (int run = 0; run < 60; ++run) {
        rules->player = run % static_cast<int>(roster.size());
        rules->ResetNewMatch();
        // ResetNewMatch has already drawn the first opponent, so it is counted before the loop
        // adds one for each NextEnemy.
        std::set<int> met{rules->npc};
        for (int fight = 0; fight < GameManager::kSurvivalDefeatsToWin; ++fight) {
            EXPECT_FALSE(rules->CheckEndSurvivalMode());
            rules->NextEnemy();
            met.insert(rules->npc);
        }
        EXPECT_TRUE(rules->CheckEndSurvivalMode());
        // The first opponent and the four that follow make five different slots; a smaller set
        // means one was drawn twice.
        EXPECT_EQ(met.size(), 5u) << "an opponent came back within one run";
        EXPECT_EQ(met.count(rules->player), 0u);
        for (const int slot : met) EXPECT_EQ(comingSoon.count(slot), 0u);
        EXPECT_EQ(rules->defaultViewIndex, ViewIndex::PrepareFightView);
    }
}

TEST_F(GameManagerTest, RunningOutOfOpponentsKeepsTheLastOneAndSaysSo) {
    const int slots = static_cast<int>(ConfigDataManager::configFighter->records.size());
    rules->player = 0;
    rules->npc = 3;
    rules->arcadeLastEnemy.clear();
    // With slot 0 as the player and all the others listed as beaten, no candidate remains. The
    // draw must still return, leaving npc as it was.
    for (int slot = 1; slot < slots; ++slot) rules->arcadeLastEnemy.push_back(slot);
    rules->RandomNewEnemy();
    EXPECT_EQ(rules->npc, 3);
    EXPECT_TRUE(game.log().Contains("no fighter is left to meet"));
}

TEST_F(GameManagerTest, AiLevelComesFromTheDifficultyOrTheStory) {
    for (int d = 0; d < 4; ++d) {
        rules->gameDifficult = static_cast<GameDifficult>(d);
        // The level is drawn at random among the rows of a difficulty, so one draw could match by
        // luck; twenty make a wrong row likely to show.
        for (int draw = 0; draw < 20; ++draw) {
            rules->RandomEnemyAI();
            const ConfigAIRecord* row = ConfigDataManager::configAI->GetRecord(TableKey(rules->GetEnemyAILevel()));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->diffcult, d);
        }
    }
    // In story mode the level is taken from this preference instead of the difficulty, and
    // ResetNewMatch copies it into enemyAILv.
    engine::PlayerPrefs::SetInt(GameManager::kStoryAiKey, 9);
    rules->gameMode = GameMode::ARCADE;
    rules->ResetNewMatch();
    EXPECT_EQ(rules->enemyAILv, 9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kReplayStoryKey), 1);
}

TEST_F(GameManagerTest, ResetsClearTheRunAndChooseTheOpeningView) {
    rules->gameMode = GameMode::VERSUS;
    // Nonzero values go in first, so a field that is kept can be told from one that is cleared.
    rules->npc = 12;
    rules->enemyAILv = 5;
    rules->currentHP = 300;
    rules->totalBonus = 40;
    rules->arcadeLastEnemy = {1, 2};
    // A versus rematch keeps the opponent and its AI level but drops the carried HP and the list
    // of beaten opponents.
    rules->ResetVernusMatch();
    EXPECT_EQ(rules->npc, 12);
    EXPECT_EQ(rules->enemyAILv, 5);
    EXPECT_EQ(rules->currentHP, 0);
    EXPECT_TRUE(rules->arcadeLastEnemy.empty());
    EXPECT_EQ(rules->defaultViewIndex, ViewIndex::PrepareFightView);

    // Filled again because the reset above emptied them; otherwise the checks after ClearToMenu
    // would prove nothing for these two.
    rules->arcadeLastEnemy = {1};
    rules->currentHP = 10;
    rules->ClearToMenu();
    EXPECT_EQ(rules->totalBonus, 0);
    EXPECT_EQ(rules->currentHP, 0);
    EXPECT_TRUE(rules->arcadeLastEnemy.empty());
    EXPECT_EQ(rules->defaultViewIndex, ViewIndex::SelectModeView);
}

}  // namespace
