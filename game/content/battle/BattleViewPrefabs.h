#pragma once

namespace content {

// The views a battle opens on the menu canvas, registered as "Views/<name>" before boot builds
// the view pool: the result ("RewardView"), the continue offer ("Reborn") and the pause screen
// ("PauseView").
class BattleViewPrefabs {
public:
    static void Register();
};

}  // namespace content
