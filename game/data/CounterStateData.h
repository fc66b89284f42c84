#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/Projectile.h"

// The counter stance and its strike-back.
struct CounterStateData {
    float spd = 0.0f;                        // initial speed of the counter lunge
    float moveTime = 0.0f;                   // lunge duration
    float friction = 0.0f;                   // multiplier applied to the lunge speed each frame
    float endTime = 0.0f;                    // duration of the strike-back after a successful counter
    float counterTime = 0.0f;                // how long the stance waits for a hit
    std::vector<Projectile> projectile;      // spawned during the strike-back
    std::vector<ParticleEffect> particleFx;  // spawned during the strike-back
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, CounterStateData& record);
