// Painting skeleton triangles into pictures without a window: exact coverage, no seams inside
// a shape, smooth edges, the two blend modes and sprite pictures.
#include "engine/animation/TriangleRasterizer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonDrawList.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace {

using nlohmann::json;

// A one-slot skeleton showing `attachment` with the given blend, as a triangle buffer (which
// points into the skeleton data, kept alongside).
struct Drawn {
    std::shared_ptr<const engine::SkeletonData> data;
    engine::TriangleBuffer buffer;
};

Drawn BufferOf(const json& attachment, const char* blend = "normal") {
    json j = {{"skeleton", {{"format", 1}, {"name", "raster"}}},
              {"bones", json::array({{{"name", "root"}}})},
              {"slots", json::array({{{"name", "s"}, {"bone", "root"}, {"attachment", "a"}, {"blend", blend}}})},
              {"skins", {{"default", {{"s", {{"a", attachment}}}}}}}};
    const engine::SkeletonLoadResult r = engine::SkeletonLoader::LoadString(j.dump(), "raster.json");
    EXPECT_EQ(r.error, "");
    engine::Skeleton skeleton(r.data);
    engine::SkeletonDrawList list;
    list.Build(skeleton, {});
    Drawn drawn{r.data, {}};
    drawn.buffer.Append(list);
    return drawn;
}

glm::u8vec4 Pixel(const engine::RgbaImage& img, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
}

TEST(TriangleRasterizer, FillsExactlyWhatTheShapeCoversWithoutSeams) {
    // A half-transparent square over the left half of the view: its two triangles share a
    // diagonal, which must not be painted twice.
    const auto square = BufferOf(json::parse(R"({"type": "rect", "x": -1, "y": 0, "width": 2, "height": 2, "fill": "ff000080"})"));
    engine::TriangleRasterizer r;
    r.Begin(8, 4, 2);
    r.Draw(square.buffer, {-2.f, -1.f, 4.f, 2.f});
    const engine::RgbaImage img = r.Resolve();
    ASSERT_EQ(img.width, 8);
    ASSERT_EQ(img.height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(Pixel(img, x, y), x < 4 ? glm::u8vec4(255, 0, 0, 128) : glm::u8vec4(0, 0, 0, 0));
        }
    }
}

TEST(TriangleRasterizer, SmoothsSlantedEdgesAndMapsTheViewWithYUp) {
    // A triangle filling the lower-left half of the view, below its diagonal.
    const auto wedge = BufferOf(json::parse(R"({"type": "polygon", "points": [0, 0, 4, 0, 0, 4], "fill": "ffffff"})"));
    engine::TriangleRasterizer r;
    r.Begin(16, 16, 4);
    r.Draw(wedge.buffer, {0.f, 0.f, 4.f, 4.f});
    const engine::RgbaImage img = r.Resolve();
    EXPECT_EQ(Pixel(img, 1, 14).w, 255);  // bottom left: inside
    EXPECT_EQ(Pixel(img, 14, 1).w, 0);    // top right: outside
    int partial = 0;
    for (int i = 0; i < 16; ++i) {
        const int a = Pixel(img, i, i).w;  // pixels the diagonal runs through
        partial += (a > 0 && a < 255) ? 1 : 0;
    }
    EXPECT_GE(partial, 14);
}

TEST(TriangleRasterizer, NormalSpansBlendOverAndAdditiveSpansAddLight) {
    const json half = json::parse(R"({"type": "rect", "width": 4, "height": 4, "fill": "ff000080"})");
    struct Case {
        const char* blend;
        glm::u8vec4 expected;
    };
    for (const Case& c : {Case{"normal", {128, 0, 127, 255}}, Case{"additive", {128, 0, 255, 255}}}) {
        SCOPED_TRACE(c.blend);
        engine::TriangleRasterizer r;
        r.Begin(2, 2, 1, engine::Color(0.f, 0.f, 1.f));
        r.Draw(BufferOf(half, c.blend).buffer, {-1.f, -1.f, 2.f, 2.f});
        const glm::u8vec4 p = Pixel(r.Resolve(), 0, 0);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[k], c.expected[k], 1) << k;
    }
}

TEST(TriangleRasterizer, SpriteAttachmentsShowTheirPicture) {
    engine::Resources::Clear();
    // Two texels: red on the left, green on the right.
    auto texture = engine::Texture::Create("pair", 2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
    engine::Resources::Register<engine::Sprite>("UI/Pair", engine::Sprite::FromTexture(texture));
    const auto sprite = BufferOf(json::parse(R"({"type": "sprite", "sprite": "UI/Pair", "width": 2, "height": 2})"));
    engine::TriangleRasterizer r;
    r.Begin(4, 4, 1);
    r.Draw(sprite.buffer, {-1.f, -1.f, 2.f, 2.f});
    const engine::RgbaImage img = r.Resolve();
    EXPECT_EQ(Pixel(img, 0, 2), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(img, 3, 1), glm::u8vec4(0, 255, 0, 255));
    engine::Resources::Clear();
}

}  // namespace
