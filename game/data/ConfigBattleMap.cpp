/*
 * Gives the battle map table its key column lookup, which BNDataTable calls on loading and on the
 * first search.
 */
#include "game/data/ConfigBattleMap.h"

#include <array>
#include <utility>

namespace {

using Column = std::pair<std::string_view, ConfigBattleMap::KeyReader>;

// The key column decides the search type: keyed by id a search needs an integer, keyed by name or
// prefab a string.
const std::array<Column, 3> kColumns{{
    {"id", [](const ConfigBattleMapRecord& r) -> TableKey { return r.id; }},
    {"name", [](const ConfigBattleMapRecord& r) -> TableKey { return r.name; }},
    {"prefab", [](const ConfigBattleMapRecord& r) -> TableKey { return r.prefab; }},
}};

}  // namespace

ConfigBattleMap::KeyReader ConfigBattleMap::KeyColumn(std::string_view name) const {
    for (const auto& [column, reader] : kColumns) {
        if (column == name) return reader;
    }
    return nullptr;
}

void from_json(const nlohmann::json& json, ConfigBattleMap& table) { table.ReadFrom(json); }
