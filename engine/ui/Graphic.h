#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

class DrawContext;
class RectTransform;

/// Base of the UI's visible elements (Image, Text). It has a colour, an optional material, a
/// tint that buttons drive on hover and press (multiplied with the colour, so game code setting
/// the colour and a button's tint never fight), and whether the pointer can hit it.
class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    /// The colour's alpha alone, as fades set it.
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// Null means the default material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    bool greyscale() const { return material_ && material_->greyscale(); }

    /// The colour multiplier of button transitions.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }
    /// Colour times tint, desaturated under the greyscale material; what gets drawn.
    Color drawColor() const;

    /// The element's rectangle transform; nullptr when the object has a plain transform.
    RectTransform* rectTransform() const;

    /// Adds this element's triangles to the UI pass, in canvas space.
    virtual void Draw(DrawContext& ctx) const = 0;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
