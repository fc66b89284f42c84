#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// The arena a fight takes place in: the rectangle the fighters move inside and where each
// fighter enters. It sits at the root of every map, whose object carries the tag "MAP" so the
// fighters' movement, the AI and the camera find it.
class MapInfo : public engine::Component {
public:
    static constexpr const char* kTag = "MAP";

    // World x of the left and right walls, world y of the top of the arena and of the ground.
    float left = 0.0f;
    float right = 0.0f;
    float sky = 0.0f;
    float ground = 0.0f;
    // Where the computer's fighter and the player's fighter are placed.
    engine::Ref<engine::Transform> p2SpawmPoint;
    engine::Ref<engine::Transform> p1SpawmPoint;

    // The map of the running battle (the first active object tagged "MAP"), or nullptr.
    static MapInfo* Find();
};
