#include <gtest/gtest.h>

#include "game/data/CommittedTables.h"

// Every committed table must load with the strict readers, or boot stops at that table.
TEST(CommittedTables, EveryTableParsesWithItsKeyColumn) {
    const CommittedTables& tables = CommittedTables::Get();
    EXPECT_EQ(tables.maps.primaryKeyName, "id");
    EXPECT_EQ(tables.fighters.primaryKeyName, "name");
    EXPECT_EQ(tables.ai.primaryKeyName, "id");
    EXPECT_EQ(tables.modes.primaryKeyName, "id");
    EXPECT_EQ(tables.missions.primaryKeyName, "id");
    EXPECT_FALSE(tables.maps.records.empty());
    EXPECT_FALSE(tables.fighters.records.empty());
    EXPECT_FALSE(tables.ai.records.empty());
    EXPECT_FALSE(tables.modes.records.empty());
    EXPECT_FALSE(tables.missions.records.empty());
}
