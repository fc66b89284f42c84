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
