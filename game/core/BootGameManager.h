#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

// The start of the game, in the boot scene: sets the frame rate and the tween service, then
// loads the data tables, the player profile and the match rules one after the other, each step
// started by the completion of the one before, and finally loads the main scene behind the
// loading screen.
class BootGameManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 30;            // frames per second
    static constexpr float kMainSceneDelaySeconds = 0.5f;  // game time before the main scene loads

    void Start() override;

    // Completion of the table loader: loads the profile.
    void EndInitConfig();
    // Completion of the profile: loads the match rules.
    void OnInitDataDone();
    // Completion of the match rules: starts InitGame.
    void OnGameDataDone();
    // Waits a moment, then loads the main scene behind the loading screen.
    engine::Sequence InitGame();
};
