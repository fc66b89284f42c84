#pragma once

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/ui/View.h"

class FighterWidget;
namespace engine {
class Image;
}

// The short versus splash after the fighters are chosen: both fighters slide in while the
// battle scene loads behind it, then the battle takes over.
class PrepareFightView : public View {
public:
    static constexpr float kSlideTo = 250.0f;  // canvas units from the centre
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kActivateAfter = 1.0f;  // seconds of game time

    engine::Ref<FighterWidget> p1Image;
    engine::Ref<FighterWidget> p2Image;

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    engine::Sequence Effect();
    engine::Sequence StartLoadScene();
    void EnterBattle();
};

// The picture of a newly unlocked fighter. Nothing opens it; OK goes to the fighter selection.
class UnlockFighterView : public View {
public:
    engine::Ref<engine::Image> newFighterImage;

    void Setup(const ViewParams* viewParams) override;
    bool PreWalkIn() override;
    void OnOK();
};
