#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world at its object's transform: tinted, optionally mirrored, with its
/// own material whose tiling and offset scroll or repeat the picture.
class SpriteRenderer : public Renderer {
public:
    /// Most tiles one sprite is cut into when its material repeats the texture (per axis).
    static constexpr int kMaxTilesPerAxis = 64;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    /// This renderer's own material (tiling, offset, shading).
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    /// The sprite's rectangle in local space (world units at scale 1, pivot at the origin);
    /// empty without a sprite.
    Rect localBounds() const;

    void Draw(DrawContext& ctx) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    Material material_;
};

}  // namespace engine
