/*
 * Checks the contents of the committed mode, map and daily mission tables against the numbers and
 * names that other code relies on. All tests read the shared tables through CommittedTables::Get.
 * Mode rows are found through ModeRow, which combines mode and difficulty into the row id, so the
 * tests do not depend on the order of those rows. Map rows are different: there the position
 * itself is checked.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/GameDifficult.h"
#include "game/data/CommittedTables.h"

namespace {

constexpr int kModeCount = 4;  // ARCADE, VERSUS, SURVIVAL, TRANING
constexpr int kVersus = 1;
constexpr int kSurvival = 2;
constexpr int kTraining = 3;
// The daily task ids match results and the lucky wheel report: VERSUS 1 … COMPLETE_ALL 5.
constexpr int kDailyTaskIds[] = {1, 2, 3, 4, 5};

// Finds the row whose id is mode + 4 * difficulty; mode 1 at difficulty 2 has id 9. Returns null
// when no row has that id. The pointer leads into the shared static tables, so it stays valid
// between calls.
const ConfigGameModeRecord* ModeRow(int mode, int difficulty) {
    const auto& rows = CommittedTables::Get().modes.records;
    const int key = mode + kModeCount * difficulty;
    const auto it = std::find_if(rows.begin(), rows.end(), [key](const ConfigGameModeRecord& r) { return r.id == key; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

TEST(GameModeTable, HoldsOneRowPerModeAndDifficulty) {
    const auto& rows = CommittedTables::Get().modes.records;
    // Together with the lookups below, the exact count rules out duplicate and surplus ids: every
    // expected id is found, and no rows are left over.
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kModeCount * kGameDifficultCount));
    for (int mode = 0; mode < kModeCount; ++mode) {
        for (int difficulty = 0; difficulty < kGameDifficultCount; ++difficulty) {
            const ConfigGameModeRecord* row = ModeRow(mode, difficulty);
            // Stops the test here because the following lines dereference the row.
            ASSERT_NE(row, nullptr) << "mode " << mode << " difficulty " << difficulty;
            EXPECT_EQ(row->difficult, difficulty) << "key " << row->id;
            // The name must not change with difficulty. The row for difficulty 0 was already found
            // in the first pass of the inner loop.
            EXPECT_EQ(row->name, ModeRow(mode, 0)->name) << "key " << row->id;
            EXPECT_FALSE(row->name.empty()) << "key " << row->id;
            EXPECT_FALSE(row->rule.empty()) << "key " << row->id;
        }
    }
}

TEST(GameModeTable, RewardsAgreeWithWhatTheModeScreenPromises) {
    for (int difficulty = 0; difficulty < kGameDifficultCount; ++difficulty) {
        // Versus pays 15 + 10 x difficulty; training pays its row, and the screen shows "0".
        EXPECT_EQ(ModeRow(kVersus, difficulty)->reward, 15 + 10 * difficulty);
        // The row itself must hold 0, since a training reward is paid from it.
        EXPECT_EQ(ModeRow(kTraining, difficulty)->reward, 0);
        EXPECT_GT(ModeRow(kSurvival, difficulty)->reward, 0);
        // Difficulty 0 has no easier row to compare with. From there on the survival reward may
        // stay level but not drop.
        if (difficulty > 0) {
            EXPECT_GE(ModeRow(kSurvival, difficulty)->reward, ModeRow(kSurvival, difficulty - 1)->reward);
        }
    }
}

TEST(BattleMapTable, HoldsTheThreeArenasInChooserOrder) {
    const auto& maps = CommittedTables::Get().maps.records;
    // Stops the test here because rows 1 and 2 are indexed directly below.
    ASSERT_GE(maps.size(), 3u);
    // The story fights on map 1; the chooser names map 1 and map 2.
    EXPECT_EQ(maps[1].prefab, "OuterSpace");
    EXPECT_EQ(maps[2].prefab, "DestroyedCity");
    std::set<std::string> prefabs;
    for (const ConfigBattleMapRecord& map : maps) {
        EXPECT_FALSE(map.prefab.empty());
        // The insert reports false when the prefab is already in the set.
        EXPECT_TRUE(prefabs.insert(map.prefab).second) << "prefab used twice: " << map.prefab;
    }
}

TEST(DailyMissionTable, HasARowForEveryDailyTaskWithARealReward) {
    const auto& missions = CommittedTables::Get().missions.records;
    // This loop only asks that each task id is present. The next one checks every row, including
    // rows with other ids.
    for (int id : kDailyTaskIds) {
        EXPECT_TRUE(std::any_of(missions.begin(), missions.end(), [id](const ConfigDailyMissionRecord& m) { return m.id == id; }))
            << "task " << id;
    }
    for (const ConfigDailyMissionRecord& mission : missions) {
        EXPECT_FALSE(mission.desciption.empty()) << "task " << mission.id;
        EXPECT_GT(mission.target, 0) << "task " << mission.id;
        EXPECT_GT(mission.reward, 0) << "task " << mission.id;
        EXPECT_TRUE(mission.reward_type == CurrencyType::ZENIE || mission.reward_type == CurrencyType::DIAMOND)
            << "task " << mission.id;
    }
}
