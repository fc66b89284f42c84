#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

// How hard a hit is: which reaction the victim enters. The numbers are fixed.
enum class HitType : int {
    Normal = 0,
    Hard = 1,
    Broken = 2,
};

// The value's name as the fighter definitions spell it.
std::string_view HitTypeName(HitType value);
// Strict: the exact name of a value, else engine::JsonFieldError.
void from_json(const nlohmann::json& json, HitType& value);
