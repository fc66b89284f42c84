/*
 * Places the touch controls by the device's layout and decides each frame whether they are
 * visible. Enabling loads the layout and the player's setting and applies the result at once;
 * later frames fade towards the current decision.
 */
#include "game/match/OnScreenControls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/match/OnScreenControlsPiece.h"

void OnScreenControls::Apply(const std::vector<OnScreenControlsLayout::Control>& layout) {
    std::vector<OnScreenControlsPiece*> pieces;
    gameObject().GetComponentsInChildren<OnScreenControlsPiece>(pieces);
    for (OnScreenControlsPiece* piece : pieces) {
        const auto it = std::find_if(layout.begin(), layout.end(),
                                     [piece](const OnScreenControlsLayout::Control& c) { return c.id == piece->id; });
        // A piece whose id is not in the layout stays where it is.
        if (it != layout.end()) piece->Place(*it);
    }
}

void OnScreenControls::OnEnable() {
    OnScreenControlsLayout::Loaded layout = OnScreenControlsLayout::Load(OnScreenControlsLayout::CurrentDeviceKey());
    savedLayout_ = layout.fromFile;
    Apply(layout.controls);
    const int stored = engine::PlayerPrefs::GetInt(kSettingKey, Auto);
    // A stored number that is neither of the two fixed settings is treated as Auto.
    setting_ = (stored == AlwaysOn || stored == AlwaysOff) ? static_cast<Setting>(stored) : Auto;
    // Auto starts out shown, which holds when Decide meets a source that it leaves undecided.
    shown_ = setting_ != AlwaysOff;
    Decide();
    if (engine::CanvasGroup* g = group.Get()) {
        g->SetAlpha(shown_ ? 1.0f : 0.0f);
        // Under Auto the faded controls still take touches; only AlwaysOff lets them pass through.
        g->SetBlocksRaycasts(setting_ != AlwaysOff);
    }
}

void OnScreenControls::Update() {
    Decide();
    engine::CanvasGroup* g = group.Get();
    if (!g) return;
    // Unscaled time keeps the fade moving while the game is stopped.
    const float step = engine::Time::unscaledDeltaTime() / kFadeSeconds;
    g->SetAlpha(shown_ ? std::min(1.0f, g->alpha() + step) : std::max(0.0f, g->alpha() - step));
}

void OnScreenControls::Decide() {
    if (setting_ != Auto) {
        shown_ = setting_ == AlwaysOn;
        return;
    }
    switch (engine::VirtualInput::lastSource()) {
        case engine::InputSource::Pointer:
            // A held press keeps them shown; after that they last until kIdleHideSeconds have
            // passed since the last press activity.
            shown_ = engine::EventSystem::AnyPointerDown() ||
                     engine::Time::unscaledTimeAsDouble() - engine::EventSystem::lastPressActivityTime() < kIdleHideSeconds;
            break;
        case engine::InputSource::Keyboard:
        case engine::InputSource::Controller:
            shown_ = false;
            break;
        default:
            break;  // scripted input says nothing about the player's hands
    }
}
