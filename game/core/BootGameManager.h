#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

// The start of the game, in the boot scene: sets the frame rate and the tween service, then
// loads the data tables, the player profile and the match rules one after the other, each step
// started by the completion of the one before, and finally loads the main scene behind the
// loading screen. The loaders live above the boot (tables, profile, match rules); the boot
// scene hands them over when it adds this component, before its Start.
class BootGameManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 30;            // frames per second
    static constexpr float kMainSceneDelaySeconds = 0.5f;  // game time before the main scene loads

    // One loader: starts its work and calls done once it is ready.
    using Step = std::function<void(std::function<void()> done)>;
    Step initConfig;  // the data tables
    Step initData;    // the player profile
    Step initGame;    // the match rules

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
