/*
 * Sends pictures through PNG bytes in memory and through a file on disk, and checks that damaged
 * or inconsistent input is refused. Gradient makes pixels that differ by position, so a shifted or
 * swapped row shows up when the decoded pixels are compared with the source. Failures are read
 * from the result's ok flag and error text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/PngImage.h"

namespace {

using engine::PngImage;
using engine::RgbaImage;

RgbaImage Gradient(int w, int h) {
    RgbaImage img{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.pixels.insert(img.pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                 static_cast<std::uint8_t>(x ^ y), 255});
        }
    }
    return img;
}

TEST(PngImageTest, RoundTripsAcrossManyStoredBlocks) {
    // A row is 1 filter byte plus 300 * 4 colour bytes, so 120 rows make 144120 bytes, while a
    // stored block holds at most 65535.
    const RgbaImage img = Gradient(300, 120);  // more than one 64 KiB block of scanlines
    const auto bytes = PngImage::Encode(img);
    ASSERT_FALSE(bytes.empty());
    const auto back = PngImage::Decode(bytes, "memory");
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.image.width, 300);
    EXPECT_EQ(back.image.height, 120);
    EXPECT_EQ(back.image.pixels, img.pixels);
}

TEST(PngImageTest, DamageIsReportedNotDecoded) {
    auto bytes = PngImage::Encode(Gradient(8, 8));
    struct Case {
        const char* what;
        size_t at;
        const char* message;
    };
    const Case cases[] = {
        {"signature", 1, "signature"},
        {"pixel byte", bytes.size() - 40, "checksum"},
    };
    for (const Case& c : cases) {
        auto damaged = bytes;
        // Flips a single bit, so the length stays the same and only the content can give the
        // damage away.
        damaged[c.at] ^= 0x40;
        const auto r = PngImage::Decode(damaged, "shot.png");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find("shot.png"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
    // A 4 x 4 picture needs 64 bytes; a mismatched buffer gives an empty result.
    EXPECT_TRUE(PngImage::Encode(RgbaImage{4, 4, std::vector<std::uint8_t>(3)}).empty());
}

TEST(PngImageTest, WrittenFileReadsBack) {
    const auto path = std::filesystem::temp_directory_path() / "aura_png_test.png";
    const RgbaImage img = Gradient(5, 3);
    ASSERT_TRUE(PngImage::Write(path, img).ok);
    const auto r = PngImage::Read(path);
    // Removed before the assertion, because a failing ASSERT leaves the test at once and the file
    // would stay behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.pixels, img.pixels);
    EXPECT_FALSE(PngImage::Write("/nonexistent-dir/x.png", img).ok);
}

}  // namespace
