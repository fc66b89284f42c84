#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/data/Projectile.h"

// The energy blast.
struct NormalMoveData {
    Projectile projectile;      // the blast
    ParticleEffect particleFx;  // the muzzle flash
    float endTime = 0.0f;       // the state ends after this time
    float kiCost = 0.0f;        // KI paid per blast
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, NormalMoveData& record);
