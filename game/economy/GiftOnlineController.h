#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The online gift's button on the menu and its pop-up: a countdown while the next gift is on
// its way, a badge and a shaking box once it is there.
class GiftOnlineController : public engine::Component {
public:
    static constexpr const char* kIdleState = "hopqua";
    static constexpr const char* kReadyState = "hopqua_rotate";

    engine::Ref<engine::GameObject> GiftOnline;  // the pop-up
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Button> claimGiftOnline;
    engine::Ref<engine::GameObject> warningGift;
    engine::Ref<engine::GameObject> imggift;     // the box the two animator states move
    engine::Ref<engine::Text> txtcoin;
    int minutes = 0;
    int seconds = 0;

    void Update() override;
    void Claim();
    void OpenPopUpGiftOnline();
    void ClosePopUpGiftOnline();

    // "mm:ss" of the seconds left.
    static std::string CountdownText(float totalTime);
    // The animator state playing on the box.
    const std::string& imggiftState() const { return state_; }

private:
    void Play(const char* state);

    std::string state_;
    float stateTime_ = 0.0f;
};
