/*
 * Makes the roster searchable by a column named at run time: KeyColumn finds the function that
 * reads the field, and from_json passes the parsing to the base table's ReadFrom.
 */
#include "game/data/ConfigFighter.h"

#include <array>
#include <utility>

namespace {

using Column = std::pair<std::string_view, ConfigFighter::KeyReader>;

// display_name and price_type are not key columns. A reader must return something TableKey can be
// built from, here a string or an int.
const std::array<Column, 6> kColumns{{
    {"name", [](const ConfigFighterRecord& r) -> TableKey { return r.name; }},
    {"skin_name", [](const ConfigFighterRecord& r) -> TableKey { return r.skin_name; }},
    {"image", [](const ConfigFighterRecord& r) -> TableKey { return r.image; }},
    {"level_data", [](const ConfigFighterRecord& r) -> TableKey { return r.level_data; }},
    {"ai_level", [](const ConfigFighterRecord& r) -> TableKey { return r.ai_level; }},
    {"unlock_price", [](const ConfigFighterRecord& r) -> TableKey { return r.unlock_price; }},
}};

}  // namespace

// The name must match exactly, including case; no match gives nullptr.
ConfigFighter::KeyReader ConfigFighter::KeyColumn(std::string_view name) const {
    for (const auto& [column, reader] : kColumns) {
        if (column == name) return reader;
    }
    return nullptr;
}

void from_json(const nlohmann::json& json, ConfigFighter& table) { table.ReadFrom(json); }
