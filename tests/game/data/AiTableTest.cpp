#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/GameDifficult.h"
#include "game/data/CommittedTables.h"
#include "game/data/StoryLadder.h"

namespace {

// A teleport attack lands this far from its target; the brain must count that as melee reach.
constexpr float kTeleportLandingDistance = 20.0f;  // world units
constexpr int kMaxChance = 100;                    // percent

const std::vector<ConfigAIRecord>& AiRows() { return CommittedTables::Get().ai.records; }

const ConfigAIRecord* RowWithKey(int key) {
    const auto it = std::find_if(AiRows().begin(), AiRows().end(), [key](const ConfigAIRecord& r) { return r.id == key; });
    return it == AiRows().end() ? nullptr : &*it;
}

std::vector<ConfigAIRecord> RowsOf(GameDifficult difficulty) {
    std::vector<ConfigAIRecord> rows;
    std::copy_if(AiRows().begin(), AiRows().end(), std::back_inserter(rows),
                 [difficulty](const ConfigAIRecord& r) { return r.diffcult == static_cast<int>(difficulty); });
    return rows;
}

std::vector<int> Chances(const ConfigAIRecord& r) {
    return {r.defend_rate, r.counter_atk_rate, r.counter_strong_atk_rate, r.counter_counter_rate,
            r.counter_block_rate, r.block_counter_rate, r.melee_rate, r.atk_combo_rate, r.atk_strong_rate,
            r.counter_tate, r.stop_atk_rate, r.dash_counter_rate, r.dash_atk_combo_rate,
            r.dash_atk_strong_rate, r.dash_atk_counter_rate, r.normal_skill_rate, r.super_skill_rate,
            r.charge_rate, r.transorm_rate};
}

// The values that make an opponent dangerous: how often it defends, punishes and presses.
struct Threat {
    const char* field;
    float (*value)(const ConfigAIRecord&);
};
// The fields that make the computer more dangerous as they grow. A teleport after a finished
// combo, the energy blast and the ultimate move are not among them: measured in simulated fights,
// the computer that uses them more often is the weaker one, and the hard rows use them less.
const std::vector<Threat> kThreats{
    {"defend_rate", [](const ConfigAIRecord& r) { return float(r.defend_rate); }},
    {"counter_atk_rate", [](const ConfigAIRecord& r) { return float(r.counter_atk_rate); }},
    {"counter_block_rate", [](const ConfigAIRecord& r) { return float(r.counter_block_rate); }},
    {"block_counter_rate", [](const ConfigAIRecord& r) { return float(r.block_counter_rate); }},
    {"melee_rate", [](const ConfigAIRecord& r) { return float(r.melee_rate); }},
    {"stop_atk_rate", [](const ConfigAIRecord& r) { return float(r.stop_atk_rate); }},
    {"dash_counter_rate", [](const ConfigAIRecord& r) { return float(r.dash_counter_rate); }},
    {"transorm_rate", [](const ConfigAIRecord& r) { return float(r.transorm_rate); }},
    {"defend_move_range", [](const ConfigAIRecord& r) { return r.defend_move_range; }},
    // A shorter hesitation is more dangerous.
    {"action_delay", [](const ConfigAIRecord& r) { return -r.action_delay; }},
};

}  // namespace

TEST(AiTable, KeysAreUniqueAscendingAndCoverTheStory) {
    for (std::size_t i = 1; i < AiRows().size(); ++i) {
        EXPECT_LT(AiRows()[i - 1].id, AiRows()[i].id) << "row " << i << " (keys are binary searched)";
    }
    for (int key : kStoryAiLevels) EXPECT_NE(RowWithKey(key), nullptr) << "story AI key " << key;
}

TEST(AiTable, EveryDifficultyHasRows) {
    for (int d = 0; d < kGameDifficultCount; ++d) {
        EXPECT_FALSE(RowsOf(static_cast<GameDifficult>(d)).empty()) << "difficulty " << d;
    }
}

TEST(AiTable, EveryEasyRowIsGentlerThanEveryHellRow) {
    const std::vector<ConfigAIRecord> easy = RowsOf(GameDifficult::EASY);
    const std::vector<ConfigAIRecord> hell = RowsOf(GameDifficult::HELL);
    for (const Threat& threat : kThreats) {
        for (const ConfigAIRecord& gentle : easy) {
            for (const ConfigAIRecord& hard : hell) {
                EXPECT_LT(threat.value(gentle), threat.value(hard))
                    << threat.field << ": EASY row " << gentle.id << " vs HELL row " << hard.id;
            }
        }
    }
}

TEST(AiTable, StoryOpponentsGetNoGentlerAlongTheLadder) {
    int previous = 0;
    for (std::size_t level = 0; level < kStoryAiLevels.size(); ++level) {
        const ConfigAIRecord* row = RowWithKey(kStoryAiLevels[level]);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->diffcult, previous) << "story level " << level;
        previous = row->diffcult;
    }
}

TEST(AiTable, ValuesAreUsableByTheBrain) {
    for (const ConfigAIRecord& row : AiRows()) {
        for (int chance : Chances(row)) {
            EXPECT_GE(chance, 0) << "row " << row.id;
            EXPECT_LE(chance, kMaxChance) << "row " << row.id;
        }
        // Melee tasks split into combos, strong attacks and, with what is left, counters.
        EXPECT_LE(row.atk_combo_rate + row.atk_strong_rate, kMaxChance) << "row " << row.id;
        EXPECT_GT(row.melee_range, kTeleportLandingDistance) << "row " << row.id;
        EXPECT_GT(row.defend_move_range, row.melee_range) << "row " << row.id;
        EXPECT_GT(row.strong_atk_range, row.melee_range) << "row " << row.id;
        EXPECT_GE(row.action_delay, 0.0f) << "row " << row.id;
    }
}
