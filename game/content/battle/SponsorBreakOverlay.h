#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

// The desktop build's stand-in for an advert: a full-screen panel, clearly labelled as a local
// sponsor break, that counts down in real seconds and then closes itself. While it is up it
// takes every tap. A rewarded break also holds the game still, as a phone holds a game under a
// video advert, so a countdown behind it (the continue offer) cannot run out meanwhile.
class SponsorBreakOverlay : public engine::Component {
public:
    static constexpr int kSortingOrder = 1000;  // above every other canvas

    enum class Kind { Rewarded, Interstitial };

    // A detached overlay of this kind counting down from `seconds`; `onFinished` runs once the
    // countdown has ended, just before the overlay removes itself.
    static std::unique_ptr<engine::GameObject> Build(Kind kind, float seconds, std::function<void()> onFinished);

    Kind kind() const { return kind_; }
    // Real seconds left on the countdown.
    float secondsLeft() const { return secondsLeft_; }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseTime();

    Kind kind_ = Kind::Interstitial;
    float seconds_ = 0.0f;
    float secondsLeft_ = 0.0f;
    std::function<void()> onFinished_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Image> bar_;
    bool holdingTime_ = false;
    float heldTimeScale_ = 1.0f;
    bool finished_ = false;
};

}  // namespace content
