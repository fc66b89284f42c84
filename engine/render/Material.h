#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

/// How a picture is shaded: plain, or desaturated (the greyscale material of locked items), with
/// a texture tiling and offset for scrolling backgrounds and stretched beams.
class Material {
public:
    enum class Shading { Normal, Greyscale };

    explicit Material(std::string name = "Default", Shading shading = Shading::Normal)
        : name_(std::move(name)), shading_(shading) {}

    /// The shared greyscale material that UI pictures of locked items wear.
    static const std::shared_ptr<Material>& Grayscale();

    const std::string& name() const { return name_; }
    Shading shading() const { return shading_; }
    bool greyscale() const { return shading_ == Shading::Greyscale; }

    /// Texture offset in texture-size units; scrolling moves it over time.
    glm::vec2 mainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(glm::vec2 offset) { offset_ = offset; }
    /// How many times the texture repeats across the picture.
    glm::vec2 mainTextureScale() const { return scale_; }
    void SetMainTextureScale(glm::vec2 scale) { scale_ = scale; }
    /// Offset by property name; only the main texture ("_MainTex") exists, others are ignored.
    void SetTextureOffset(std::string_view property, glm::vec2 offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    /// True when tiling or offset differ from the plain mapping.
    bool transformsTexture() const { return offset_ != glm::vec2(0.f) || scale_ != glm::vec2(1.f); }

private:
    std::string name_;
    Shading shading_;
    glm::vec2 offset_{0.f};
    glm::vec2 scale_{1.f};
};

}  // namespace engine
