#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

// A skill or effect a state spawns from the fighter's effect pool. The particle effects of
// the states have the same shape and use this record too.
struct Projectile {
    std::string prefab;          // template spawned from the effect pool
    float timeCreate = 0.0f;     // seconds after the state was entered
    glm::vec3 offset{0.0f};      // spawn point in body space, mirrored with the facing
    bool isAutoDestroy = false;  // false: the ultimate move keeps it and returns it to the pool when it ends
};

// The particle effects spawned by the states: the same record as a projectile.
using ParticleEffect = Projectile;

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, Projectile& record);
