#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Which attack a hit record describes; the key of a fighter's hit records.
enum class HitDataIndexName : int {
    NONE = 0,
    ATK_COMBO_1 = 1,
    ATK_COMBO_2 = 2,
    ATK_COMBO_3 = 3,
    ATK_COMBO_4 = 4,
    NORMAL_MOVE = 5,
    ULTIMATE_MOVE_0 = 6,
    SUPER_ATK_1 = 7,
    SUPER_ATK_2 = 8,
    SUPER_ATK_PUSH = 9,
    DASH_ATK = 10,
    COUNTER = 11,
    COUNTER_ATK = 12,
    ULTIMATE_MOVE_1 = 13,
    ULTIMATE_MOVE_LOSE = 14,
};

// The value's name as the fighter definitions spell it.
std::string_view HitDataIndexNameName(HitDataIndexName value);
// Strict: the exact name of a value, else engine::JsonFieldError.
void from_json(const nlohmann::json& json, HitDataIndexName& value);
