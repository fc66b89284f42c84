#pragma once

namespace engine {
class World;
}

namespace content {

// Registers the story's scene, addressed by name only.
class StoryContent {
public:
    static void Install(engine::World& world);
};

}  // namespace content
