#pragma once

#include <nlohmann/json_fwd.hpp>

// The teleport next to the opponent.
struct DashStateData {
    float waitTime = 0.0f;    // seconds invisible before reappearing
    float changeTime = 0.0f;  // a new teleport may start after this time
    float endTime = 0.0f;     // back to idle after this time
    float kiCost = 0.0f;      // KI paid per teleport
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, DashStateData& record);
