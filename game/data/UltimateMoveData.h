#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/Projectile.h"

// The ultimate beam.
struct UltimateMoveData {
    Projectile projectile;                  // the beam
    std::vector<ParticleEffect> prepareFx;  // charge-up effects
    std::vector<ParticleEffect> auraFx;     // aura effects
    float endTime = 0.0f;                   // the state ends after this time
    float chargeEnergyTime = 0.0f;          // length of the charge-up phase
    float pushSpeed = 0.0f;                 // strength of one push in a beam struggle
    float kiCost = 0.0f;                    // KI paid for the move
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, UltimateMoveData& record);
