/*
 * Makes the daily missions searchable by a column named at run time: KeyColumn turns the name into
 * a function that reads that field from a row, and from_json leaves the parsing to the base
 * table's ReadFrom.
 */
#include "game/data/ConfigDailyMission.h"

#include <array>
#include <utility>

namespace {

using Column = std::pair<std::string_view, ConfigDailyMission::KeyReader>;

// reward_type has no entry, so asking for it as a key column gives nullptr.
const std::array<Column, 4> kColumns{{
    {"id", [](const ConfigDailyMissionRecord& r) -> TableKey { return r.id; }},
    {"desciption", [](const ConfigDailyMissionRecord& r) -> TableKey { return r.desciption; }},
    {"target", [](const ConfigDailyMissionRecord& r) -> TableKey { return r.target; }},
    {"reward", [](const ConfigDailyMissionRecord& r) -> TableKey { return r.reward; }},
}};

}  // namespace

ConfigDailyMission::KeyReader ConfigDailyMission::KeyColumn(std::string_view name) const {
    for (const auto& [column, reader] : kColumns) {
        if (column == name) return reader;
    }
    return nullptr;
}

void from_json(const nlohmann::json& json, ConfigDailyMission& table) { table.ReadFrom(json); }
