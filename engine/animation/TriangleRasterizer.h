#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/TriangleBuffer.h"
#include "engine/render/Color.h"
#include "engine/render/PngImage.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

/// Paints skeleton triangle buffers into a picture on the CPU, without a window or a GPU: the
/// fighters' portraits and contact sheets. Normal spans are blended over what is there (straight
/// alpha in, as the vertex colours are), additive spans add their light; edges are smoothed by
/// supersampling. Sprite spans sample their sprite's texture. The sample storage is kept between
/// pictures of the same size.
class TriangleRasterizer {
public:
    /// Most samples per pixel along each axis.
    static constexpr int kMaxSupersample = 4;

    /// Starts a picture of width x height pixels filled with `background` (transparent by
    /// default), taking supersample x supersample samples per pixel (clamped to 1..4). Sizes
    /// below 1 pixel are raised to 1.
    void Begin(int width, int height, int supersample, const Color& background = Color::Clear());
    /// Paints the buffer's spans in order, mapping the world rectangle `view` (y up) onto the
    /// whole picture (row 0 at the top). Parts outside the view are cut off.
    void Draw(const TriangleBuffer& buffer, const Rect& view);
    /// The picture as 8-bit straight-alpha RGBA, each pixel the average of its samples.
    RgbaImage Resolve() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Corner {
        glm::vec2 p;       // sample space: x right, y down, one unit per sample
        glm::vec4 color;   // straight RGBA 0..1
        glm::vec2 uv;
    };
    void Triangle(const Corner& a, const Corner& b, const Corner& c, BlendMode blend, const Texture* texture);
    glm::vec2 ToSamples(glm::vec2 world) const;

    int width_ = 0;
    int height_ = 0;
    int supersample_ = 1;
    Rect view_;
    std::vector<glm::vec4> samples_;  // premultiplied RGBA, (width * s) x (height * s), row 0 at the top
};

}  // namespace engine
