#pragma once

namespace engine {
class Scene;
}

namespace content {

// The "LevelStory" scene: the story's level map over four chapter pages with its scroll bar,
// the opponent panel with the boosters, the story fighter list and the loading overlay, all
// driven by the story controller.
class StoryScene {
public:
    static constexpr int kSortingOrder = -1;  // under the menus' canvas, its views and dialogs
    static constexpr float kPageWidth = 1280.0f;  // canvas units: one chapter per screen

    static void Build(engine::Scene& scene);
};

}  // namespace content
