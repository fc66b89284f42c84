/*
 * Runs ConfigDataManager::Init against real and broken content folders and checks when its
 * callback runs and which tables are left loaded. With the committed tables the callback arrives
 * once, before Init returns. The failing tests build a folder lacking one table with
 * ContentWithout, in two cases write a bad file into the gap, point engine::Resources at the
 * folder, and only then call Init and step frames. They expect no callback and one logged error
 * that names the table at fault.
 */
#include "game/data/ConfigDataManager.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;

class TableLoaderTest : public ::testing::Test {
protected:
    // The content root outlives a test, so without this the next test would load from a folder
    // built by the one before it.
    void TearDown() override { engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR); }

    // A content folder holding a copy of the committed tables except `missing`.
    fs::path ContentWithout(const std::string& missing) {
        const fs::path root = game.dataDir() / "content";
        fs::create_directories(root / "DataTable");
        // The tables boot needs must be listed here. One left out would be absent from each copied
        // folder, and the failing tests could then stop at that table instead of the one they mean
        // to break.
        for (const char* name :
             {"ConfigBattleMap", "ConfigFighter", "ConfigAI", "ConfigGameMode", "ConfigDailyMission"}) {
            if (name == missing) continue;
            fs::copy_file(fs::path(AURA_TEST_CONTENT_DIR) / "DataTable" / (std::string(name) + ".json"),
                          root / "DataTable" / (std::string(name) + ".json"));
        }
        return root;
    }

    testing_support::TestGame game;
    int callbacks = 0;
};

TEST_F(TableLoaderTest, TheCommittedTablesLoadAndCallBackOnce) {
    ConfigDataManager::I()->Init([this] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    // Extra frames give a late second callback the chance to show up.
    game.Frames(3);
    EXPECT_EQ(callbacks, 1);
    // A lower bound lets the roster grow, while the exact count of game modes below has to be
    // changed whenever a mode is added or removed.
    EXPECT_GE(ConfigDataManager::configFighter->records.size(), 37u);
    EXPECT_EQ(ConfigDataManager::configGameMode->records.size(), 16u);
    EXPECT_NE(ConfigDataManager::configAI->GetRecord(0), nullptr);
    EXPECT_FALSE(ConfigDataManager::configBattleMap->records.empty());
    EXPECT_FALSE(ConfigDataManager::configDailyMission->records.empty());
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(TableLoaderTest, AMissingTableStopsBootThereWithOneError) {
    engine::Resources::SetContentRoot(ContentWithout("ConfigAI"));
    ConfigDataManager::I()->Init([this] { ++callbacks; });
    game.Frames(30);
    EXPECT_EQ(callbacks, 0);
    // Loading order is what is checked here: the fighter table comes before the missing one and
    // stays loaded, while the game mode table comes after it and is not reached.
    EXPECT_NE(ConfigDataManager::configFighter, nullptr);
    EXPECT_EQ(ConfigDataManager::configAI, nullptr);
    EXPECT_EQ(ConfigDataManager::configGameMode, nullptr);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 1);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "DataTable/ConfigAI"), 1);
}

TEST_F(TableLoaderTest, ADamagedTableStopsBootNamingTheFileAndRow) {
    const fs::path root = ContentWithout("ConfigGameMode");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Init reads it. The record is valid JSON but holds just an id and a name, so the
    // error has to point at records[0].
    std::ofstream(root / "DataTable" / "ConfigGameMode.json")
        << R"({"primaryKeyName": "id", "records": [{"id": 0, "name": "STORY"}]})";
    engine::Resources::SetContentRoot(root);
    ConfigDataManager::I()->Init([this] { ++callbacks; });
    game.Frames(10);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 1);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "ConfigGameMode.json: records[0]"), 1);
}

// A number too large to hold is a damaged file like any other: boot stops at that table, with one
// error naming the file and what is wrong, not a bare library message.
TEST_F(TableLoaderTest, ANumberTooLargeToHoldStopsBootNamingTheFile) {
    const fs::path root = ContentWithout("ConfigAI");
    // A double ends near 1.8e308, so 1e999 is well-formed JSON text that no double can hold.
    std::ofstream(root / "DataTable" / "ConfigAI.json") << R"({"primaryKeyName": "id", "records": [{"id": 1e999}]})";
    engine::Resources::SetContentRoot(root);
    ConfigDataManager::I()->Init([this] { ++callbacks; });
    game.Frames(10);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(ConfigDataManager::configAI, nullptr);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 1);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "ConfigAI.json: records[0].id: not valid JSON: number overflow"), 1);
}

}  // namespace
