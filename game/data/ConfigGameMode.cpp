/*
 * Makes the game mode rows searchable by a column named at run time, through KeyColumn, and reads
 * the table from JSON through the base table's ReadFrom.
 */
#include "game/data/ConfigGameMode.h"

#include <array>
#include <utility>

namespace {

using Column = std::pair<std::string_view, ConfigGameMode::KeyReader>;

// Every field of the record is a key column. A search on "id" for SURVIVAL at HARD uses 2 + 4 x 2
// = 10.
const std::array<Column, 7> kColumns{{
    {"id", [](const ConfigGameModeRecord& r) -> TableKey { return r.id; }},
    {"name", [](const ConfigGameModeRecord& r) -> TableKey { return r.name; }},
    {"reward", [](const ConfigGameModeRecord& r) -> TableKey { return r.reward; }},
    {"limit_time", [](const ConfigGameModeRecord& r) -> TableKey { return r.limit_time; }},
    {"trainer_img", [](const ConfigGameModeRecord& r) -> TableKey { return r.trainer_img; }},
    {"rule", [](const ConfigGameModeRecord& r) -> TableKey { return r.rule; }},
    {"difficult", [](const ConfigGameModeRecord& r) -> TableKey { return r.difficult; }},
}};

}  // namespace

// The readers capture nothing, so the returned one depends on neither this table nor its rows.
ConfigGameMode::KeyReader ConfigGameMode::KeyColumn(std::string_view name) const {
    for (const auto& [column, reader] : kColumns) {
        if (column == name) return reader;
    }
    return nullptr;
}

void from_json(const nlohmann::json& json, ConfigGameMode& table) { table.ReadFrom(json); }
