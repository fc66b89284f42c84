/*
 * Supplies the AI table with what BNDataTable leaves to its subclass: a lookup from a column name
 * to a function that reads that column out of a row. ReadFrom uses the lookup to check
 * primaryKeyName while loading, and the first search uses it again to fetch the reader that rows
 * are compared with. Selection by difficulty bypasses the key, because several rows may share one
 * difficulty.
 */
#include "game/data/ConfigAI.h"

#include <array>
#include <utility>

namespace {

using Column = std::pair<std::string_view, ConfigAI::KeyReader>;

// The lambdas capture nothing, so each converts to the plain function pointer KeyReader. The
// member's type decides which kind of TableKey comes back, and Compare throws InvalidCast when the
// searched value is of another kind. A new column needs an entry here and a larger array size.
const std::array<Column, 25> kColumns{{
    {"id", [](const ConfigAIRecord& r) -> TableKey { return r.id; }},
    {"diffcult", [](const ConfigAIRecord& r) -> TableKey { return r.diffcult; }},
    {"melee_range", [](const ConfigAIRecord& r) -> TableKey { return r.melee_range; }},
    {"defend_move_range", [](const ConfigAIRecord& r) -> TableKey { return r.defend_move_range; }},
    {"strong_atk_range", [](const ConfigAIRecord& r) -> TableKey { return r.strong_atk_range; }},
    {"defend_rate", [](const ConfigAIRecord& r) -> TableKey { return r.defend_rate; }},
    {"counter_atk_rate", [](const ConfigAIRecord& r) -> TableKey { return r.counter_atk_rate; }},
    {"counter_strong_atk_rate", [](const ConfigAIRecord& r) -> TableKey { return r.counter_strong_atk_rate; }},
    {"counter_counter_rate", [](const ConfigAIRecord& r) -> TableKey { return r.counter_counter_rate; }},
    {"counter_block_rate", [](const ConfigAIRecord& r) -> TableKey { return r.counter_block_rate; }},
    {"block_counter_rate", [](const ConfigAIRecord& r) -> TableKey { return r.block_counter_rate; }},
    {"melee_rate", [](const ConfigAIRecord& r) -> TableKey { return r.melee_rate; }},
    {"atk_combo_rate", [](const ConfigAIRecord& r) -> TableKey { return r.atk_combo_rate; }},
    {"atk_strong_rate", [](const ConfigAIRecord& r) -> TableKey { return r.atk_strong_rate; }},
    {"counter_tate", [](const ConfigAIRecord& r) -> TableKey { return r.counter_tate; }},
    {"stop_atk_rate", [](const ConfigAIRecord& r) -> TableKey { return r.stop_atk_rate; }},
    {"dash_counter_rate", [](const ConfigAIRecord& r) -> TableKey { return r.dash_counter_rate; }},
    {"dash_atk_combo_rate", [](const ConfigAIRecord& r) -> TableKey { return r.dash_atk_combo_rate; }},
    {"dash_atk_strong_rate", [](const ConfigAIRecord& r) -> TableKey { return r.dash_atk_strong_rate; }},
    {"dash_atk_counter_rate", [](const ConfigAIRecord& r) -> TableKey { return r.dash_atk_counter_rate; }},
    {"normal_skill_rate", [](const ConfigAIRecord& r) -> TableKey { return r.normal_skill_rate; }},
    {"super_skill_rate", [](const ConfigAIRecord& r) -> TableKey { return r.super_skill_rate; }},
    {"charge_rate", [](const ConfigAIRecord& r) -> TableKey { return r.charge_rate; }},
    {"transorm_rate", [](const ConfigAIRecord& r) -> TableKey { return r.transorm_rate; }},
    {"action_delay", [](const ConfigAIRecord& r) -> TableKey { return r.action_delay; }},
}};

}  // namespace

ConfigAI::KeyReader ConfigAI::KeyColumn(std::string_view name) const {
    for (const auto& [column, reader] : kColumns) {
        if (column == name) return reader;
    }
    // The base class turns this null into an error, both on loading and on a search.
    return nullptr;
}

// Scans the whole table, so rows need not be sorted. The pointers lead into records and dangle
// once the table is loaded again.
std::vector<const ConfigAIRecord*> ConfigAI::GetAiLevel(int difficult) const {
    std::vector<const ConfigAIRecord*> rows;
    for (const ConfigAIRecord& row : records) {
        if (row.diffcult == difficult) rows.push_back(&row);
    }
    return rows;
}

void from_json(const nlohmann::json& json, ConfigAI& table) { table.ReadFrom(json); }
