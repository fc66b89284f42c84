/*
 * Builds filled, sprite-backed and grouped Images on the fixture's canvas and checks them at two
 * levels. Some tests ask the Image for its local rectangles, while others run FrameRenderer::Build
 * into a RenderList and measure the triangles that come out. Layout coordinates have y up and view
 * pixels have y down, so expected view positions are flipped against the 720 pixel height. The
 * fixture's one list is refilled by successive Build calls, so a measurement belongs to the latest
 * Build.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RenderList;

// Area and centroid of a frame's triangles, in view pixels.
struct Coverage {
    // Both stay zero for a frame without triangles, so an empty frame reads as area 0 and not as
    // NaN.
    float area = 0.f;
    glm::vec2 centroid{0.f};
};

// Adds up half the absolute cross product of two edges for each triangle, so the winding does not
// matter. Triangles that overlap are counted once each, which means the area equals the visible
// area only when they do not overlap.
Coverage Cover(const RenderList& list) {
    Coverage c;
    glm::vec2 weighted(0.f);
    for (const auto& b : list.batches()) {
        // The bound i + 2 skips a leftover of one or two indices. Indices count from the batch's
        // own firstVertex, so that offset has to be added before looking up a vertex.
        for (std::uint32_t i = 0; i + 2 < b.indexCount; i += 3) {
            const auto& v0 = list.vertices()[b.firstVertex + static_cast<std::uint32_t>(list.indices()[b.firstIndex + i])];
            const auto& v1 = list.vertices()[b.firstVertex + static_cast<std::uint32_t>(list.indices()[b.firstIndex + i + 1])];
            const auto& v2 = list.vertices()[b.firstVertex + static_cast<std::uint32_t>(list.indices()[b.firstIndex + i + 2])];
            const float a = std::fabs((v1.x - v0.x) * (v2.y - v0.y) - (v2.x - v0.x) * (v1.y - v0.y)) * 0.5f;
            c.area += a;
            // A triangle's centroid is the mean of its corners; weighting it by area makes the
            // final division give the centroid of the whole shape.
            weighted += a * glm::vec2((v0.x + v1.x + v2.x) / 3.f, (v0.y + v1.y + v2.y) / 3.f);
        }
    }
    if (c.area > 0.f) c.centroid = weighted / c.area;
    return c;
}

class ImageTest : public uitest::UiFixture {
protected:
    // A 200x100 bar whose bottom-left corner is at canvas (100, 100).
    Image* Bar() {
        GameObject* o = Element(canvas, "Bar", {0.f, 0.f}, {0.f, 0.f}, {200.f, 100.f});
        // Element centres the pivot. Moving it to the bottom-left makes the anchored position name
        // that corner and makes the local rectangle start at (0, 0), which the expected rectangles
        // below rely on.
        Rt(o).SetPivot({0.f, 0.f});
        Rt(o).SetAnchoredPosition({100.f, 100.f});
        auto* image = o->AddComponent<Image>();
        image->SetType(Image::Type::Filled);
        return image;
    }
    // Reused for several builds in one test; the area and vertex checks hold only because a new
    // Build replaces the earlier contents.
    RenderList list;
};

TEST_F(ImageTest, LinearFillsUncoverTheExpectedRectangle) {
    Image* bar = Bar();
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect visible;  // local
    };
    // Amounts are shares of the 200x100 bar. From the right, 0.25 leaves 200 * 0.25 = 50 units
    // starting at x = 150; from the top, 0.5 leaves y 50..100 because local y points up. An amount
    // of 0 collapses the width but keeps the full height.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, 0.5f, {0.f, 0.f, 100.f, 100.f}},
        {Image::FillMethod::Horizontal, Image::Right, 0.25f, {150.f, 0.f, 50.f, 100.f}},
        {Image::FillMethod::Vertical, Image::Bottom, 0.3f, {0.f, 0.f, 200.f, 30.f}},
        {Image::FillMethod::Vertical, Image::Top, 0.5f, {0.f, 50.f, 200.f, 50.f}},
        {Image::FillMethod::Horizontal, Image::Left, 1.7f, {0.f, 0.f, 200.f, 100.f}},  // clamped
        {Image::FillMethod::Horizontal, Image::Left, 0.f, {0.f, 0.f, 0.f, 100.f}},
    };
    for (const Case& c : cases) {
        // The same bar serves all cases, so each one sets method, origin and amount and nothing
        // carries over from the case before.
        bar->SetFillMethod(c.method);
        bar->SetFillOrigin(c.origin);
        bar->SetFillAmount(c.amount);
        const Rect v = bar->visibleRect();
        EXPECT_NEAR(v.x, c.visible.x, 1e-3f);
        EXPECT_NEAR(v.y, c.visible.y, 1e-3f);
        EXPECT_NEAR(v.width, c.visible.width, 1e-3f);
        EXPECT_NEAR(v.height, c.visible.height, 1e-3f);
    }
}

TEST_F(ImageTest, HalfFilledBarIsDrawnOverItsLeftHalfInViewPixels) {
    Image* bar = Bar();
    // Only the amount is set, so this also pins the defaults: a horizontal fill that starts at the
    // left.
    bar->SetFillAmount(0.5f);
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    const Coverage c = Cover(list);
    EXPECT_NEAR(c.area, 100.f * 100.f, 0.5f);
    // Canvas (100..200, 100..200) is view x 100..200, y 520..620 (y down).
    EXPECT_NEAR(c.centroid.x, 150.f, 0.01f);
    EXPECT_NEAR(c.centroid.y, 570.f, 0.01f);

    engine::FrameRenderer::Build(list, 1920.f, 1080.f);  // a bigger window scales the view
    // 1920 / 1280 = 1.5, so the 100x100 half becomes 150x150 pixels.
    EXPECT_NEAR(Cover(list).area, 150.f * 150.f, 0.5f);
}

TEST_F(ImageTest, RadialFillSweepsFromItsOrigin) {
    Image* bar = Bar();
    // A square makes the sweep easy to calculate: it covers canvas 100..200 on both axes, and a
    // quarter turn uncovers exactly a quarter of its 10000 pixels.
    Rt(&bar->gameObject()).SetSizeDelta({100.f, 100.f});
    bar->SetFillMethod(Image::FillMethod::Radial360);
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        float area;
        glm::vec2 centroidSign;  // which side of the centre (view pixels, y down) the fill lies
    };
    // An eighth of a turn from the right middle reaches the bottom-right corner: a triangle with
    // legs of 50 and 50, area 1250. At 0.9 the missing wedge is 36 degrees, less than the 45 to
    // the corner, so it is a right triangle with legs 50 and 50 * tan(36), about 908 pixels,
    // leaving about 9092.
    const Case cases[] = {
        {Image::RadialTop, true, 0.25f, 2500.f, {1.f, -1.f}},     // top-right quarter
        {Image::RadialTop, false, 0.25f, 2500.f, {-1.f, -1.f}},   // top-left quarter
        {Image::RadialBottom, true, 0.5f, 5000.f, {-1.f, 0.f}},   // left half
        {Image::RadialRight, true, 0.125f, 1250.f, {1.f, 1.f}},   // below the right middle
        // 36 degrees short of a full turn: the missing wedge reaches the top edge.
        {Image::RadialTop, true, 0.9f, 10000.f - 1250.f * std::tan(36.f * 3.14159265f / 180.f), {0.f, 0.f}},
    };
    const glm::vec2 centre(150.f, 720.f - 150.f);
    for (const Case& c : cases) {
        bar->SetFillOrigin(c.origin);
        bar->SetFillClockwise(c.clockwise);
        bar->SetFillAmount(c.amount);
        engine::FrameRenderer::Build(list, 1280.f, 720.f);
        const Coverage cov = Cover(list);
        EXPECT_NEAR(cov.area, c.area, 1.f) << c.origin << " " << c.amount;
        const glm::vec2 d = cov.centroid - centre;
        // A sign of zero means that axis is not checked: the left half is centred vertically, and
        // the 0.9 case is judged by its area alone. Otherwise the centroid must lie more than one
        // pixel to the given side.
        if (c.centroidSign.x != 0.f) {
            EXPECT_GT(d.x * c.centroidSign.x, 1.f) << c.origin << " " << c.amount;
        }
        if (c.centroidSign.y != 0.f) {
            EXPECT_GT(d.y * c.centroidSign.y, 1.f) << c.origin << " " << c.amount;
        }
    }
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteByThePivot) {
    auto tex = engine::Texture::CreateBlank("wide", 40, 10);
    GameObject* o = Element(canvas, "Avatar", {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    Rt(o).SetPivot({0.5f, 0.f});
    auto* image = o->AddComponent<Image>();
    image->SetSprite(engine::Sprite::FromTexture(tex));
    image->SetPreserveAspect(true);
    // The 40x10 sprite is 4:1, so the 100 unit width is the limit and the height becomes 100 / 4 =
    // 25. The x of -50 comes from the pivot at half the width.
    const Rect r = image->drawnRect();
    EXPECT_FLOAT_EQ(r.width, 100.f);
    EXPECT_FLOAT_EQ(r.height, 25.f);
    EXPECT_FLOAT_EQ(r.x, -50.f);
    EXPECT_FLOAT_EQ(r.y, 0.f);  // pivot at the bottom keeps it at the bottom
}

TEST_F(ImageTest, CanvasGroupAlphaMultipliesDownAndGreyDesaturates) {
    GameObject* outer = Element(canvas, "Outer", {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    outer->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = Element(outer, "Inner", {0.5f, 0.5f}, {0.f, 0.f}, {50.f, 50.f});
    inner->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* image = inner->AddComponent<Image>();
    image->SetColor({1.f, 0.f, 0.f, 1.f});
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    // An assertion, because the lines below index the first vertex. Four vertices are one plain
    // quad.
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(list.vertices()[0].a, 64);  // 0.5 * 0.5 of 255, rounded
    // Red stays at 255 while alpha drops, so the group alpha is not multiplied into the colour
    // channels.
    EXPECT_EQ(list.vertices()[0].r, 255);

    image->SetMaterial(engine::Material::Grayscale());
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    const auto& v = list.vertices()[0];
    EXPECT_EQ(v.r, v.g);
    EXPECT_EQ(v.g, v.b);
    // Pure red leaves only the red weight of the luminance sum, 0.299, in all three channels.
    EXPECT_EQ(v.r, engine::Color::ToByte(0.299f));

    outer->GetComponent<engine::CanvasGroup>()->SetAlpha(0.f);
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    // A zero alpha on the outer group drops the inner image from the list altogether, where a
    // transparent quad would still leave four vertices.
    EXPECT_EQ(list.vertices().size(), 0u);
}

}  // namespace
