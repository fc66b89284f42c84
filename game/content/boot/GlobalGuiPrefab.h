#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// The screens that live across scenes, on their own canvas above everything else: the main
// scene's loading screen ("LoadMainMenu": title, progress bar, percentage) and the curtain
// between views ("LoadUIView"). Both start hidden. The root carries GlobalGUI and GlobalData.
class GlobalGuiPrefab {
public:
    static constexpr const char* kName = "GlobalGUI";
    static constexpr int kSortingOrder = 100;  // over the menus and their dialogs

    // A new detached tree.
    static std::unique_ptr<engine::GameObject> Build();
};

}  // namespace content
