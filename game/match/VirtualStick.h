#pragma once

#include "engine/core/Object.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class RectTransform;
}

// The on-screen stick of the battle HUD: the finger (or mouse) that goes down on its base drags
// the knob, and the knob's offset from the centre drives the "Horizontal" and "Vertical" axes as
// a fraction of the knob's travel. Inside the dead zone the axes read 0: the fighter moves at
// full speed in any direction it is given, so a resting thumb must give none.
class VirtualStick : public engine::PointerHandler {
public:
    static constexpr float kDefaultTravel = 40.0f;   // canvas units the knob may move from the centre
    static constexpr float kDefaultDeadZone = 0.25f;  // of the travel

    float travel = kDefaultTravel;
    float deadZone = kDefaultDeadZone;
    // The knob picture moved under the finger.
    engine::Ref<engine::RectTransform> knob;

    // The axes as the stick sets them now (0 inside the dead zone).
    glm::vec2 value() const { return value_; }
    // True while a pointer drives the stick.
    bool held() const { return pointer_ != kNone; }

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnDisable() override;

private:
    static constexpr int kNone = -1000;

    void Follow(glm::vec2 screen);
    void Release();

    int pointer_ = kNone;
    glm::vec2 value_{0.0f};
    engine::InputId horizontal_;
    engine::InputId vertical_;
};
