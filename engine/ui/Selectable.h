#pragma once

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

/// The tints of a selectable's states; the defaults are the usual light ones.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::FromBytes(245, 245, 245);
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;  // seconds of real time
};

/// Base of the controls a pointer works (buttons, scroll bars): interactable on its own and
/// through the canvas groups above it, and tinting its target graphic by state — normal,
/// highlighted (pointer over it), pressed, disabled.
class Selectable : public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Interactable itself and through every canvas group above it.
    bool IsInteractable() const;
    /// The graphic the tint goes to; the object's own graphic when not set.
    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g) { target_ = g; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    /// The state the tint is heading for.
    State currentState() const;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    Color TintFor(State s) const;

    bool interactable_ = true;
    Ref<Graphic> target_;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0.f;
};

}  // namespace engine
