#pragma once

#include <functional>
#include <string>

#include "game/data/DialogIndex.h"
#include "game/data/ViewIndex.h"

// How the menus reach the screens of the economy and the story: each link names the view or
// dialog index it leads to. While no screen is registered for that index the player is told, in
// a message dialog, that the screen is coming soon, and nothing else happens.
class MenuLinks {
public:
    // "<what> is coming soon."
    static std::string ComingSoonText(const std::string& what);

    // Raises the curtain and switches to the view, then runs afterSwitch (may be null); without
    // the view, the coming-soon message. True when the switch was started.
    static bool OpenView(ViewIndex view, const std::string& what, std::function<void()> afterSwitch = nullptr);
    // Shows the dialog, then runs afterShow (may be null); without it, the coming-soon message.
    static bool OpenDialog(DialogIndex dialog, const std::string& what, std::function<void()> afterShow = nullptr);
    // Raises the loading curtain, then runs the callback.
    static void Curtain(std::function<void()> callback);
    // Lowers the curtain.
    static void LowerCurtain();
};
