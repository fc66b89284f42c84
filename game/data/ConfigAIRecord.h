#pragma once

#include <nlohmann/json_fwd.hpp>

// One AI level: the distances, chances (whole percentages) and reaction delay the computer
// fighter's brain decides with. Rows are keyed by id; diffcult says which difficulty's random
// opponents may use the row.
struct ConfigAIRecord {
    int id = 0;
    int diffcult = 0;
    // World units.
    float melee_range = 0.0f;
    float defend_move_range = 0.0f;
    float strong_atk_range = 0.0f;
    int defend_rate = 0;
    int counter_atk_rate = 0;
    int counter_strong_atk_rate = 0;
    int counter_counter_rate = 0;
    int counter_block_rate = 0;
    int block_counter_rate = 0;
    int melee_rate = 0;
    int atk_combo_rate = 0;
    int atk_strong_rate = 0;
    int counter_tate = 0;
    int stop_atk_rate = 0;
    int dash_counter_rate = 0;
    int dash_atk_combo_rate = 0;
    int dash_atk_strong_rate = 0;
    int dash_atk_counter_rate = 0;
    int normal_skill_rate = 0;
    int super_skill_rate = 0;
    int charge_rate = 0;
    int transorm_rate = 0;
    // Seconds between deciding on an attack and starting it.
    float action_delay = 0.0f;
};

// Strict: a missing, mistyped or unknown field throws an error naming the field; `diffcult` must
// be a difficulty (0..3).
void from_json(const nlohmann::json& json, ConfigAIRecord& record);
