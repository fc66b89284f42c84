#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// The canvas the menus live on, kept across scenes: the view manager with the pool "ViewManager"
// and, drawn over it, the dialog manager with the pool "DialogManager". Each pool gets every
// view or dialog prefab registered under "Views/<pool name>" or "Dialogs/<pool name>" by the time
// the tree is built, one instance preloaded.
class MenuCanvasPrefab {
public:
    static constexpr const char* kName = "MenuCanvas";
    static constexpr const char* kViewPrefix = "Views/";
    static constexpr const char* kDialogPrefix = "Dialogs/";

    // A new detached tree.
    static std::unique_ptr<engine::GameObject> Build();
};

}  // namespace content
