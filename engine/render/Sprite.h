#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a sprite is made from; the defaults are visible here.
struct SpriteDef {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// Part of the texture in pixels, origin at the texture's top-left; an empty rect means the
    /// whole texture.
    Rect rect;
    /// The sprite's origin as a fraction of its size, from its bottom-left corner.
    glm::vec2 pivot{0.5f, 0.5f};
    /// How many texture pixels make one world unit.
    float pixelsPerUnit = 100.f;
};

/// A picture: a rectangle of a texture with a pivot and a pixel density. Immutable; shared
/// through std::shared_ptr and registered with Resources under its resource path.
class Sprite {
public:
    /// A sprite, or nullptr with one error naming it when it has no texture, a rect outside the
    /// texture or a pixels-per-unit of zero or less.
    static std::shared_ptr<Sprite> Create(SpriteDef def);
    /// A sprite covering a whole texture, with a centred pivot.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The texture rectangle in pixels (top-left origin): rect().width is the "pixel width".
    const Rect& rect() const { return rect_; }
    const glm::vec2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Size in world units at scale 1.
    glm::vec2 worldSize() const { return rect_.size() / pixelsPerUnit_; }
    /// Texture coordinates of the rect: min is the top-left corner, max the bottom-right.
    glm::vec2 uvMin() const;
    glm::vec2 uvMax() const;

private:
    Sprite() = default;

    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.f;
};

}  // namespace engine
