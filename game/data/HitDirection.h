#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The way a hit pushes: chooses the hit animation and whether the camera shakes.
enum class HitDirection : int {
    Horizontal = 0,
    Vertical = 1,
    None = 2,
};

// The value's name as the fighter definitions spell it.
std::string_view HitDirectionName(HitDirection value);
// Strict: the exact name of a value, else engine::JsonFieldError.
void from_json(const nlohmann::json& json, HitDirection& value);
