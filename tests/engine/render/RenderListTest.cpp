#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FrameRenderer.h"

namespace {

using engine::RenderList;
using engine::SortKey;

// A quad whose red channel tells which one it was.
void Quad(RenderList& list, const SortKey& key, const engine::Texture* tex, std::uint8_t tag) {
    engine::RenderVertex v;
    v.r = tag;
    const engine::RenderVertex corners[4] = {v, v, v, v};
    list.AddQuad(key, tex, corners);
}

TEST(RenderListTest, SortsByPassLayerOrderDepthThenArrivalAndBatchesByTexture) {
    auto a = engine::Texture::CreateBlank("a", 2, 2);
    auto b = engine::Texture::CreateBlank("b", 2, 2);
    RenderList list;
    list.Begin(100.f, 100.f);
    using engine::RenderPass;
    Quad(list, {RenderPass::Ui, 0, 0, 0.f}, a.get(), 6);
    Quad(list, {RenderPass::World, 1, 0, 0.f}, a.get(), 5);
    Quad(list, {RenderPass::World, 0, 2, 0.f}, b.get(), 4);
    Quad(list, {RenderPass::World, 0, 2, 5.f}, b.get(), 3);  // farther: before its equal-order neighbour
    Quad(list, {RenderPass::World, 0, -1, 0.f}, a.get(), 1);
    Quad(list, {RenderPass::World, 0, -1, 0.f}, a.get(), 2);  // same key: after the one added first
    list.Finish();

    std::vector<int> tags;
    for (size_t i = 0; i < list.vertices().size(); i += 4) tags.push_back(list.vertices()[i].r);
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(list.batches().size(), 3u);  // a a | b b | a a
    EXPECT_EQ(list.batches()[0].texture, a.get());
    EXPECT_EQ(list.batches()[0].indexCount, 12u);
    EXPECT_EQ(list.batches()[1].texture, b.get());
    // Indices count from their batch's first vertex.
    EXPECT_EQ(list.indices()[list.batches()[1].firstIndex + 6], 4);
}

class WorldPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        auto cam = std::make_unique<engine::GameObject>("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(3.6f);  // 100 pixels per unit at 720 px
        world.Adopt(std::move(cam));
    }
    engine::World world;
    engine::Camera* camera = nullptr;
    RenderList list;
};

TEST_F(WorldPassTest, CameraMapsWorldToScreenAndBack) {
    camera->transform().SetPosition({2.f, 1.f, -10.f});
    const glm::vec3 s = camera->WorldToScreenPoint({3.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(s.x, 740.f);
    EXPECT_FLOAT_EQ(s.y, 260.f);
    const glm::vec3 w = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(w.x, 3.f, 1e-5f);
    EXPECT_NEAR(w.y, 0.f, 1e-5f);
}

TEST_F(WorldPassTest, SpriteIsDrawnAtItsPlaceFlippedAndTiled) {
    auto tex = engine::Texture::CreateBlank("strip", 50, 20);
    engine::SpriteDef def;
    def.texture = tex;
    def.pixelsPerUnit = 50.f;  // 1 x 0.4 world units
    auto sprite = engine::Sprite::Create(def);
    ASSERT_TRUE(sprite);
    auto obj = std::make_unique<engine::GameObject>("Beam");
    obj->transform().SetPosition({1.f, 0.f, 0.f});
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(sprite);
    world.Adopt(std::move(obj));

    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    ASSERT_EQ(list.vertices().size(), 4u);
    // Top-left corner: world (0.5, 0.2) is view (640 + 50, 360 - 20).
    EXPECT_FLOAT_EQ(list.vertices()[0].x, 690.f);
    EXPECT_FLOAT_EQ(list.vertices()[0].y, 340.f);
    EXPECT_FLOAT_EQ(list.vertices()[0].u, 0.f);

    sr->SetFlipX(true);
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    EXPECT_FLOAT_EQ(list.vertices()[0].u, 1.f);

    // Repeating 2.5 times from an offset of 0.25 cuts the picture where the texture wraps.
    sr->SetFlipX(false);
    sr->material().SetMainTextureScale({2.5f, 1.f});
    sr->material().SetTextureOffset("_MainTex", {0.25f, 0.f});
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    ASSERT_EQ(list.vertices().size(), 12u);  // 0.25..1, 1..2, 2..2.75
    EXPECT_FLOAT_EQ(list.vertices()[0].u, 0.25f);
    EXPECT_FLOAT_EQ(list.vertices()[1].u, 1.f);
    EXPECT_FLOAT_EQ(list.vertices()[4].u, 0.f);
    EXPECT_FLOAT_EQ(list.vertices()[9].u, 0.75f);
    EXPECT_NEAR(list.vertices()[9].x, 790.f, 1e-3f);  // the right edge stays put
}

TEST_F(WorldPassTest, SortingOrderDecidesWhatIsOnTop) {
    auto back = std::make_unique<engine::GameObject>("Back");
    auto* b = back->AddComponent<engine::ShapeRenderer>();
    b->SetColor({0.f, 0.f, 1.f, 1.f});
    b->SetSortingOrder(2);
    auto front = std::make_unique<engine::GameObject>("Front");
    auto* f = front->AddComponent<engine::ShapeRenderer>();
    f->SetEllipse({1.f, 1.f});
    f->SetColor({1.f, 0.f, 0.f, 1.f});
    f->SetSortingOrder(1);
    world.Adopt(std::move(back));
    world.Adopt(std::move(front));
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    ASSERT_GE(list.vertices().size(), 5u);
    EXPECT_EQ(list.vertices().front().r, 255);  // order 1 first
    EXPECT_EQ(list.vertices().back().b, 255);   // order 2 last, on top
    b->SetSortingOrder(0);
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    EXPECT_EQ(list.vertices().front().b, 255);
}

}  // namespace

namespace {

// A straight quad over view pixels [x0, x1] x [y0, y1], texture coordinates 0..1 across it.
void Rect(RenderList& list, int order, engine::RenderBlend blend, float x0, float y0, float x1, float y1,
          std::uint8_t tag) {
    const auto at = [&](float x, float y, float u, float v) {
        engine::RenderVertex p;
        p.x = x;
        p.y = y;
        p.u = u;
        p.v = v;
        p.r = tag;
        return p;
    };
    const engine::RenderVertex corners[4] = {at(x0, y0, 0.f, 0.f), at(x1, y0, 1.f, 0.f), at(x1, y1, 1.f, 1.f),
                                             at(x0, y1, 0.f, 1.f)};
    SortKey key;
    key.order = order;
    key.blend = blend;
    list.AddQuad(key, nullptr, corners);
}

// The quads that reach the batches, by tag, with their vertices.
std::vector<std::vector<engine::RenderVertex>> Drawn(const RenderList& list) {
    std::vector<std::vector<engine::RenderVertex>> quads;
    for (size_t i = 0; i + 4 <= list.vertices().size(); i += 4) {
        quads.push_back({list.vertices().begin() + static_cast<long>(i), list.vertices().begin() + static_cast<long>(i + 4)});
    }
    return quads;
}

}  // namespace

TEST(RenderListOcclusion, WhatOpaquePicturesDrawnLaterHideIsLeftOut) {
    using engine::RenderBlend;
    struct Case {
        const char* what;
        int behindOrder;        // the small quad's sorting order (the cover has order 0)
        RenderBlend coverBlend;
        bool split;             // the cover comes as two rows, as a picture's tiles do
        bool hidden;
    };
    const Case cases[] = {
        {"behind an opaque cover", -1, RenderBlend::Opaque, false, true},
        {"behind two opaque rows it straddles", -1, RenderBlend::Opaque, true, true},
        {"in front of the cover", 1, RenderBlend::Opaque, false, false},
        {"behind a see-through cover", -1, RenderBlend::Normal, false, false},
        {"behind added light", -1, RenderBlend::Additive, false, false},
    };
    for (const Case& c : cases) {
        RenderList list;
        list.Begin(100.f, 100.f);
        Rect(list, c.behindOrder, RenderBlend::Normal, 40.f, 40.f, 60.f, 60.f, 1);
        if (c.split) {
            Rect(list, 0, c.coverBlend, 0.f, 0.f, 100.f, 50.f, 2);
            Rect(list, 0, c.coverBlend, 0.f, 50.f, 100.f, 100.f, 3);
        } else {
            Rect(list, 0, c.coverBlend, 0.f, 0.f, 100.f, 100.f, 2);
        }
        list.Finish();
        bool smallDrawn = false;
        for (const auto& q : Drawn(list)) smallDrawn |= q[0].r == 1;
        EXPECT_EQ(!smallDrawn, c.hidden) << c.what;
        EXPECT_EQ(list.hiddenCount(), c.hidden ? 1u : 0u) << c.what;
        EXPECT_EQ(list.coversView(), c.coverBlend == RenderBlend::Opaque) << c.what;
        EXPECT_EQ(list.meshCount(), c.split ? 3u : 2u) << c.what;
    }
}

TEST(RenderListOcclusion, AQuadCoveredAlongAWholeEdgeIsCutBackWithItsPicture) {
    using engine::RenderBlend;
    RenderList list;
    list.Begin(100.f, 100.f);
    Rect(list, -1, RenderBlend::Opaque, 0.f, 0.f, 100.f, 100.f, 1);  // the sky
    Rect(list, 0, RenderBlend::Opaque, 0.f, 75.f, 100.f, 100.f, 2);  // the floor over its bottom quarter
    Rect(list, 0, RenderBlend::Opaque, 0.f, 0.f, 20.f, 30.f, 3);     // and a pillar over part of its left edge
    list.Finish();
    const auto quads = Drawn(list);
    ASSERT_EQ(quads.size(), 3u);
    const auto& sky = quads[0];
    ASSERT_EQ(sky[0].r, 1);
    EXPECT_FLOAT_EQ(sky[0].y, 0.f);  // the top stays
    EXPECT_FLOAT_EQ(sky[2].y, 75.f);  // the bottom is cut to the floor's top
    EXPECT_FLOAT_EQ(sky[3].y, 75.f);
    EXPECT_FLOAT_EQ(sky[2].v, 0.75f);  // and shows the same pixels where it still is
    EXPECT_FLOAT_EQ(sky[0].v, 0.f);
    EXPECT_FLOAT_EQ(sky[0].x, 0.f);  // the pillar covers only part of the left edge: no cut
    EXPECT_FLOAT_EQ(sky[1].u, 1.f);
    EXPECT_EQ(list.hiddenCount(), 0u);
}
