#pragma once

#include <nlohmann/json_fwd.hpp>

// Charging KI.
struct ChargeEnergyData {
    float recoverySpd = 0.0f;   // KI gained per second while charging
    float waitTime = 0.0f;      // delay before the charge starts
    float tranformTime = 0.0f;  // delay before the charge starts after a transformation
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, ChargeEnergyData& record);
