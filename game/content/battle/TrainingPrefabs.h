#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// The training room's screens and HUD parts: the options panel ("Dialogs/TrainingPanel"), the
// move list ("Dialogs/MoveList", also opened from the pause screen), and on the battle HUD the
// panel's button and the frame meter's strip, driven by a TrainingRoom.
class TrainingPrefabs {
public:
    static constexpr const char* kPanelName = "TrainingPanel";
    static constexpr const char* kMoveListName = "MoveList";
    static constexpr int kMoveListRows = 12;  // more than any fighter's moves

    static std::unique_ptr<engine::GameObject> BuildPanel();
    static std::unique_ptr<engine::GameObject> BuildMoveList();
    // Adds the training room, its button and its frame meter to the battle HUD's canvas.
    static void AddToHud(engine::GameObject& canvas);
    static void Register();
};

}  // namespace content
