#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

class changeMap;

namespace content {

// The three-map chooser for a fight's preparation: a strip of the three arenas' cards that
// slides under a frame, the previous and next buttons and the chosen arena's place name, driven
// by changeMap. The screens that offer a choice of arena place it.
class MapChooserPrefab {
public:
    static constexpr glm::vec2 kCardSize{240.0f, 140.0f};  // canvas units

    // Builds the chooser under parent, its centre at offset; returns its changeMap.
    static changeMap& Build(engine::GameObject& parent, glm::vec2 offset);
};

}  // namespace content
