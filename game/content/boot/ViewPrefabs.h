#pragma once

namespace content {

// The views this build ships with, registered as "Views/<name>": the blank EmptyView and a
// plain title screen under "MenuView" that stands in until the main menu's own view is
// registered in its place.
class ViewPrefabs {
public:
    static void Register();
};

}  // namespace content
