#pragma once

#include <string>

#include <glm/vec3.hpp>

// One effect of a fighter's spawner: its template and where it shows in body space.
struct FighterEffectItem {
    std::string prefab;        // resource path of the effect template; empty for none
    glm::vec3 offset{0.0f};    // spawn point in the body's space (mirrored with the facing)
};
