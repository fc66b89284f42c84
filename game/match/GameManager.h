#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/ui/ViewIndex.h"

// The choices that define the next match and the rules that differ between modes; lives for the
// whole run. This holds what boot and the main scene need: the loading step that sets the view
// the main scene opens with, and the scene-load hook that opens it and then lifts the loading
// screen. The match rules themselves (opponent, AI level, map, survival run, rewards) belong here
// too and come with the battle.
class GameManager : public SingletonMono<GameManager> {
public:
    // The view the main scene opens with: the main menu after boot, the fight preparation after a
    // replay or a survival defeat, the mode screen after leaving a fight.
    ViewIndex defaultViewIndex = ViewIndex::EmptyView;
    // Roster slots of the opponents already beaten in the current survival run.
    std::vector<int> arcadeLastEnemy;

    // Boot's match-rules step: the main menu becomes the default view; callback runs at once.
    void Init(std::function<void()> callback);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(int buildIndex);

    std::uint64_t sceneLoadedListener_ = 0;
};
