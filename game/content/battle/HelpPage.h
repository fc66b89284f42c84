#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// The help dialog's page, registered as "Dialogs/Help": a table of every control with what it
// does, its on-screen button, its keys and its controller button, and a closing button.
class HelpPage {
public:
    static constexpr const char* kName = "Help";

    static std::unique_ptr<engine::GameObject> Build();
    static void Register();
};

}  // namespace content
