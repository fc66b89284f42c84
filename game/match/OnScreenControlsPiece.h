#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/OnScreenControlsLayout.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// One on-screen control as a layout places it: the stick or a button, drawn at its default size
// by the HUD's builder, which records that size here. Placing it moves its centre, scales its
// circle, caption, knob and the stick's travel together, and sets its own opacity (multiplied
// with the fade of the controls as a whole).
class OnScreenControlsPiece : public engine::Component {
public:
    std::string id;           // as in OnScreenControlsLayout ("Stick", "ATK", ...)
    float baseSize = 0.0f;    // canvas units: the diameter it was built with
    engine::Ref<engine::Text> caption;
    int baseFontSize = 0;
    engine::Ref<engine::RectTransform> knob;
    float baseKnobSize = 0.0f;  // canvas units
    engine::Ref<engine::CanvasGroup> group;

    // Puts the control where the layout says (centre from the canvas's bottom-left).
    void Place(const OnScreenControlsLayout::Control& control);
    // The centre, size and opacity it shows now.
    OnScreenControlsLayout::Control placed() const { return placed_; }

private:
    OnScreenControlsLayout::Control placed_;
};
