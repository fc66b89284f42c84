/*
 * Checks a sprite description, builds the immutable sprite from it, and later turns its pixel
 * rectangle into texture coordinates; FromTexture passes through Create, so both ways of making a
 * sprite obey the same checks.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(SpriteDef def) {
    if (!def.texture) {
        Log::Errorf("sprite \"{}\" has no texture", def.name);
        return nullptr;
    }
    const auto tw = static_cast<float>(def.texture->width());
    const auto th = static_cast<float>(def.texture->height());
    Rect r = def.rect;
    // Either side at zero or below selects the whole texture and drops the given x and y: {10, 10,
    // 0, 5} on a 64x32 texture becomes {0, 0, 64, 32}.
    if (r.width <= 0.f || r.height <= 0.f) r = {0.f, 0.f, tw, th};
    if (r.x < 0.f || r.y < 0.f || r.xMax() > tw || r.yMax() > th) {
        Log::Errorf("sprite \"{}\": rect {}x{} at ({}, {}) lies outside its {}x{} texture", def.name, r.width, r.height,
                    r.x, r.y, tw, th);
        return nullptr;
    }
    // Written as a negated test so that NaN is refused too; worldSize divides by this value.
    if (!(def.pixelsPerUnit > 0.f)) {
        Log::Errorf("sprite \"{}\": pixels per unit {} must be above 0", def.name, def.pixelsPerUnit);
        return nullptr;
    }
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->name_ = std::move(def.name);
    s->texture_ = std::move(def.texture);
    s->rect_ = r;
    s->pivot_ = def.pivot;
    s->pixelsPerUnit_ = def.pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    SpriteDef def;
    // The name must be read before the next line moves the pointer away.
    def.name = texture ? texture->name() : std::string();
    def.texture = std::move(texture);
    def.pixelsPerUnit = pixelsPerUnit;
    return Create(std::move(def));
}

glm::vec2 Sprite::uvMin() const {
    return {rect_.x / static_cast<float>(texture_->width()), rect_.y / static_cast<float>(texture_->height())};
}

glm::vec2 Sprite::uvMax() const {
    return {rect_.xMax() / static_cast<float>(texture_->width()), rect_.yMax() / static_cast<float>(texture_->height())};
}

}  // namespace engine
