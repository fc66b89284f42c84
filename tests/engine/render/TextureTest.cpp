/*
 * Checks that textures and sprites refuse sizes that do not fit, that pixel writes are gathered
 * into one region for upload, and that the greyscale copy follows later writes. Refusals are seen
 * as null or false results and, for creation, as captured log errors.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using engine::Texture;

TEST(TextureTest, BadSizesAreRefusedWithTheTextureNamed) {
    engine::LogCapture log;
    // A 2 x 2 texture needs 16 bytes, one more than given here.
    EXPECT_EQ(Texture::Create("aura", 2, 2, std::vector<std::uint8_t>(15)), nullptr);
    EXPECT_EQ(Texture::CreateBlank("huge", 0, 4), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"aura\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"huge\""), 1);

    auto tex = Texture::CreateBlank("atlas", 8, 8);
    // The rectangle starts at x = 4 and is 8 wide, so it would end at 12 in a texture 8 wide.
    engine::SpriteDef def{"outside", tex, {4.f, 4.f, 8.f, 2.f}};
    EXPECT_EQ(engine::Sprite::Create(def), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"outside\""), 1);
}

TEST(TextureTest, ChangesAreCollectedForUploadAndTheGreyCopyFollows) {
    auto tex = Texture::CreateBlank("glyphs", 16, 16);
    EXPECT_EQ(tex->TakeDirtyRegion().width, 16);  // a new texture uploads whole
    EXPECT_TRUE(tex->TakeDirtyRegion().empty());

    const std::vector<std::uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255};
    ASSERT_TRUE(tex->SetPixels(2, 3, 2, 1, red));
    ASSERT_TRUE(tex->SetPixels(10, 12, 1, 2, red));
    EXPECT_FALSE(tex->SetPixels(15, 15, 2, 1, red));  // does not fit
    // One box around both writes: x from 2 to 11 and y from 3 to 14. The refused write at (15, 15)
    // must not widen it.
    const engine::TextureDirtyRegion d = tex->TakeDirtyRegion();
    EXPECT_EQ(d.x, 2);
    EXPECT_EQ(d.y, 3);
    EXPECT_EQ(d.width, 9);
    EXPECT_EQ(d.height, 11);

    const auto& grey = tex->Greyscale();
    const size_t at = (3 * 16 + 2) * 4;
    EXPECT_EQ(grey->pixels()[at], engine::Color::ToByte(0.299f));
    EXPECT_EQ(grey->pixels()[at], grey->pixels()[at + 2]);
    EXPECT_EQ(grey->pixels()[at + 3], 255);
    const std::vector<std::uint8_t> blue = {0, 0, 255, 255};
    // The grey copy has already been made once, so this write shows that it is refreshed and not
    // just built on first use.
    tex->SetPixels(2, 3, 1, 1, blue);
    EXPECT_EQ(tex->Greyscale()->pixels()[at], engine::Color::ToByte(0.114f));
}

}  // namespace
