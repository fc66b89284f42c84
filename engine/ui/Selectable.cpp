/*
 * Derives a state from the pointer flags and interactability, and fades the target graphic towards
 * that state's tint. The pointer hooks only set flags; Update compares the wanted tint with the
 * current goal and starts a new fade when they differ. Changes to the colours or to a canvas group
 * above are therefore noticed without any notification.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Selectable::Awake() {
    if (!target_) target_ = GetComponent<Graphic>();
    const Color start = TintFor(currentState());
    fadeFrom_ = fadeTo_ = start;
    // Marks the fade as finished, so the first frame shows the starting tint without a transition.
    fadeElapsed_ = colors_.fadeDuration;
    if (Graphic* g = target_.Get()) g->SetTint(start);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Both flags are needed: a held pointer that slides off shows the normal tint, and sliding
    // back shows pressed again.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::TintFor(State s) const {
    Color c = colors_.normal;
    switch (s) {
        case State::Normal: c = colors_.normal; break;
        case State::Highlighted: c = colors_.highlighted; break;
        case State::Pressed: c = colors_.pressed; break;
        case State::Disabled: c = colors_.disabled; break;
    }
    const float k = colors_.colorMultiplier;
    // Alpha is multiplied as well, and each channel stops at 1: 0.6 with a multiplier of 2 gives
    // 1.
    return {std::min(1.f, c.r * k), std::min(1.f, c.g * k), std::min(1.f, c.b * k), std::min(1.f, c.a * k)};
}

void Selectable::Update() {
    Graphic* g = target_.Get();
    if (!g) return;
    const Color want = TintFor(currentState());
    if (!(want == fadeTo_)) {
        // Starts from the tint on screen, not the old goal, so a fade interrupted halfway does not
        // jump.
        fadeFrom_ = g->tint();
        fadeTo_ = want;
        fadeElapsed_ = 0.f;
    }
    // Also keeps the division below from dividing by zero.
    if (colors_.fadeDuration <= 0.f) {
        g->SetTint(fadeTo_);
        return;
    }
    fadeElapsed_ = std::min(colors_.fadeDuration, fadeElapsed_ + Time::unscaledDeltaTime());
    g->SetTint(Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / colors_.fadeDuration));
}

void Selectable::OnDisable() {
    // Cleared here so that the control does not come back highlighted or pressed from before it
    // was disabled.
    pointerInside_ = false;
    pointerDown_ = false;
    fadeFrom_ = fadeTo_ = TintFor(currentState());
    if (Graphic* g = target_.Get()) g->SetTint(fadeTo_);
}

void Selectable::OnPointerEnter(const PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(const PointerEventData&) { pointerInside_ = false; }

void Selectable::OnPointerDown(const PointerEventData&) { pointerDown_ = true; }

void Selectable::OnPointerUp(const PointerEventData&) { pointerDown_ = false; }

}  // namespace engine
