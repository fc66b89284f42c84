#pragma once

#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A UI picture: a sprite (or a plain colour without one) stretched over its rectangle, or,
/// as a Filled image, only the part its fill amount uncovers, horizontally, vertically or
/// radially around the centre (progress bars, cooldown clocks).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum Origin : int { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    /// 0..1 (clamped); only Filled images use it.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// Radial fills sweep clockwise when true.
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
    /// Keeps the sprite's proportions inside the rectangle, placed by the pivot.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    /// The part of the rectangle that is drawn before filling, in local space.
    Rect drawnRect() const;
    /// For Simple images and linear fills: the visible rectangle in local space (empty when
    /// nothing shows). Radial fills report their whole drawn rectangle.
    Rect visibleRect() const;

    void Draw(DrawContext& ctx) const override;

private:
    void DrawRadial(DrawContext& ctx, const Rect& r, glm::vec2 uv0, glm::vec2 uv1, const Color& c) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
