#pragma once

#include "game/ui/View.h"

// The pause screen of a fight: the game stands still until the player resumes, opens the move
// list (the game stays paused under it), opens the help page (which resumes the game when it
// closes) or leaves the fight.
class PauseView : public View {
public:
    static constexpr const char* kLevelStoryKey = "LEVELSTORY";

    bool PreWalkIn() override;
    void OnResume();
    void OnHelp();
    void OnMoveList();
    void OnExit();
};
