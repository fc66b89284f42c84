/*
 * Hands every caller of Grayscale the same mutable object, so an offset set on it is seen by them
 * all, and reads an unknown texture property as a zero offset.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
constexpr std::string_view kMainTexture = "_MainTex";
}

const std::shared_ptr<Material>& Material::Grayscale() {
    static const std::shared_ptr<Material> grey = std::make_shared<Material>("GrayscaleMaterial", Shading::Greyscale);
    return grey;
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
    if (property == kMainTexture) offset_ = offset;
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    return property == kMainTexture ? offset_ : glm::vec2(0.f);
}

}  // namespace engine
