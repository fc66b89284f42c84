/*
 * Loads JSON data tables from the content directory into typed records for tests. ReadTableFile
 * checks the outer shape of a file first, then converts its rows one at a time, and a failure
 * leaves it as a std::runtime_error that carries the path. CommittedTables calls it once per
 * member, in declaration order, so the first bad file ends the load. Tests share one read-only
 * instance through Get.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/ConfigAIRecord.h"
#include "game/data/ConfigBattleMapRecord.h"
#include "game/data/ConfigDailyMissionRecord.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/data/ConfigGameModeRecord.h"

// A table file as committed: its key column and its rows read by the strict record readers.
template <class Record>
struct TableFile {
    std::string primaryKeyName;
    std::vector<Record> records;
};

// Reads content/DataTable/<fileName>; any error names the file and the row.
template <class Record>
TableFile<Record> ReadTableFile(const std::string& fileName) {
    const std::filesystem::path path = std::filesystem::path(AURA_TEST_CONTENT_DIR) / "DataTable" / fileName;
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    // With exceptions switched off, the parser returns a discarded value for bad JSON, which lets
    // the next line throw an error that names the file.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error(path.string() + ": not valid JSON");
    if (!document.is_object() || !document.contains("primaryKeyName") || !document["primaryKeyName"].is_string()) {
        throw std::runtime_error(path.string() + ": needs a string \"primaryKeyName\"");
    }
    if (!document.contains("records") || !document["records"].is_array()) {
        throw std::runtime_error(path.string() + ": needs an array \"records\"");
    }
    // Both required keys are known to exist here, so any other size means an extra key.
    if (document.size() != 2) throw std::runtime_error(path.string() + ": holds more than primaryKeyName and records");
    TableFile<Record> table;
    table.primaryKeyName = document["primaryKeyName"].get<std::string>();
    const nlohmann::json& rows = document["records"];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The record readers know nothing of the file or the row index, so their message is
        // wrapped here.
        try {
            table.records.push_back(rows[row].get<Record>());
        } catch (const std::exception& error) {
            throw std::runtime_error(path.string() + " records[" + std::to_string(row) + "]: " + error.what());
        }
    }
    return table;
}

// The five committed tables, read once for all tests of this executable.
struct CommittedTables {
    TableFile<ConfigBattleMapRecord> maps = ReadTableFile<ConfigBattleMapRecord>("ConfigBattleMap.json");
    TableFile<ConfigFighterRecord> fighters = ReadTableFile<ConfigFighterRecord>("ConfigFighter.json");
    TableFile<ConfigAIRecord> ai = ReadTableFile<ConfigAIRecord>("ConfigAI.json");
    TableFile<ConfigGameModeRecord> modes = ReadTableFile<ConfigGameModeRecord>("ConfigGameMode.json");
    TableFile<ConfigDailyMissionRecord> missions = ReadTableFile<ConfigDailyMissionRecord>("ConfigDailyMission.json");

    static const CommittedTables& Get() {
        // Built on the first call. If a table throws, the static stays uninitialised and the next
        // call reads the files again.
        static const CommittedTables tables;
        return tables;
    }
};
