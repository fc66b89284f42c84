#pragma once

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "engine/services/RewardedListener.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The continue offer after the player's first loss in a battle: within a short countdown the
// player may fight on with half HP, paying zeni or watching a rewarded advert; otherwise the
// result follows.
class reborn : public View {
public:
    static constexpr int kContinuePrice = 15;          // zeni
    static constexpr float kCountdownSeconds = 6.2f;   // game time the offer stands
    static constexpr float kBarSeconds = 6.0f;         // the bar is full for the first 0.2 s
    static constexpr float kDeclineAfterSeconds = 3.0f;  // the decline button shows below this
    static constexpr float kLastSecondShown = -0.2f;
    static constexpr const char* kNotEnoughZeni = "Don't have enought Zeni!!";
    static constexpr const char* kReplayKey = "ONREPLAY";

    engine::Ref<engine::Image> LoadingImage;  // the countdown bar
    engine::Ref<engine::Text> txt_sec;        // whole seconds left
    float timeout = 0.0f;
    float timein = 0.0f;  // seconds left
    engine::Ref<engine::GameObject> Btn_nothanks;
    bool setclickbtn = false;  // the countdown is running

    void Setup(const ViewParams* viewParams) override;
    // Continue for zeni.
    void OnRebornDiamond();
    // Continue for a rewarded advert.
    void OnReborn();
    // Decline: the result follows.
    void OnBack();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Sequence Countdown();
    void Continue();
    void OnRewardedCompleted();

    engine::RewardedListener advertListener_;
    engine::SequenceHandle countdown_;
};
