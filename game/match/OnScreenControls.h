#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/OnScreenControlsLayout.h"

namespace engine {
class CanvasGroup;
}

// Shows the battle HUD's stick and buttons while the player plays by touch or mouse, and fades
// them out while the keyboard or a controller is in use, or once no finger or mouse button has
// pressed for a few seconds (a desktop player who clicked once is not left with buttons over the
// fight). Hidden controls still take a touch, which brings them back. The preference kSettingKey
// overrides that: 1 keeps them on, 2 keeps them off (taps then fall through to the tap area).
// Where each control sits, its size and opacity come from the player's touch layout for this
// device (OnScreenControlsLayout), read each time the controls are enabled.
class OnScreenControls : public engine::Component {
public:
    static constexpr const char* kSettingKey = "ONSCREEN_CONTROLS";
    enum Setting : int { Auto = 0, AlwaysOn = 1, AlwaysOff = 2 };
    static constexpr float kFadeSeconds = 0.25f;  // real seconds from shown to hidden
    static constexpr float kIdleHideSeconds = 4.0f;  // real seconds without a press before they fade

    // The group faded over the stick and buttons.
    engine::Ref<engine::CanvasGroup> group;

    // The setting in force (read when the controls are enabled).
    Setting setting() const { return setting_; }
    // Whether the controls are heading for shown.
    bool shown() const { return shown_; }

    // Places every control (an OnScreenControlsPiece below this object) as the layout says.
    void Apply(const std::vector<OnScreenControlsLayout::Control>& layout);
    // Whether the player's saved layout is in force (else the defaults are).
    bool savedLayout() const { return savedLayout_; }

    void OnEnable() override;
    void Update() override;

private:
    void Decide();

    Setting setting_ = Auto;
    bool shown_ = true;
    bool savedLayout_ = false;
};
