#pragma once

class TouchLayoutEditor;

namespace engine {
class GameObject;
}

namespace content {

// The settings' touch layout screen: a dimmed fight (sky, ground, two fighters, the panels of
// the fight's HUD) under the fight's own stick and buttons, each with its choice ring, resize
// square and focus; the bar of buttons and the opacity slider at the top; the question asked
// when leaving with unsaved changes.
class TouchLayoutPanel {
public:
    // Built under `root` (full screen, hidden); Back shows `returnTo` again.
    static TouchLayoutEditor& Build(engine::GameObject& root, engine::GameObject& returnTo);
};

}  // namespace content
