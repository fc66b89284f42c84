/*
 * Drives the SDL platform without a display: one test draws a small scene and samples pixels of
 * its screenshot, one pushes SDL events and checks the virtual input and a button, and one checks
 * the error when no video driver can be used. The tests share process-wide state such as
 * environment variables and VirtualInput, so the order of setup matters. In the first two, the
 * world lives in an inner block that ends before Close, and the results are checked after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PngImage.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

struct Pixel {
    int r, g, b;
};

Pixel At(const engine::RgbaImage& img, int x, int y) {
    // Rows follow one another without padding, four bytes a pixel: at width 640, (100, 240) starts
    // at byte (240 * 640 + 100) * 4 = 614800. The caller must keep x and y inside the picture.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
}

// The software renderer on SDL's dummy video driver: real drawing without a display.
TEST(SdlDrawTest, LetterboxedFrameShowsWorldBackgroundUiAndText) {
    // SDL looks at the driver names when it starts, so they must be set before Open. The last
    // argument overwrites a value inherited from the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    const auto shot = std::filesystem::temp_directory_path() / "aura_sdl_draw_test.png";
    engine::PlatformOptions options;
    options.width = 640;
    options.height = 480;  // 4:3, so the 16:9 view is 640x360 with bars of 60 above and below
    // The 2 goes with the two world steps below, after which the file is expected to exist.
    options.screenshots.push_back({2, shot.string()});
    engine::SdlPlatform platform;
    platform.SetPacing(false);
    ASSERT_TRUE(platform.Open(options)) << platform.error();
    {
        engine::World world;
        platform.Install(world);
        EXPECT_EQ(engine::Screen::width(), 640);
        // The view keeps 16:9 inside the 640-wide window: 640 * 9 / 16 = 360, not the window's
        // 480.
        EXPECT_EQ(engine::Screen::height(), 360);

        auto cam = std::make_unique<GameObject>("Main Camera");
        cam->AddComponent<engine::Camera>()->SetBackgroundColor({0.f, 0.5f, 0.f, 1.f});
        world.Adopt(std::move(cam));
        auto canvas = std::make_unique<GameObject>("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        GameObject* c = world.Adopt(std::move(canvas));
        GameObject* bar = c->AddChild("Bar");
        auto* rt = bar->AddComponent<engine::RectTransform>();
        rt->Stretch();
        auto* image = bar->AddComponent<engine::Image>();
        image->SetColor({1.f, 0.f, 0.f, 1.f});
        image->SetType(engine::Image::Type::Filled);
        // Half of the stretched bar covers columns 0 to 320, which is why red is sampled at x =
        // 100 and the background at x = 340.
        image->SetFillAmount(0.5f);
        GameObject* label = c->AddChild("Label");
        auto* lrt = label->AddComponent<engine::RectTransform>();
        // Both anchors sit at one point, so the label is centred at x = 0.75 * 640 = 480 and,
        // below the 60-pixel bar, at y = 60 + 180 = 240.
        lrt->SetAnchors({0.75f, 0.5f}, {0.75f, 0.5f});
        lrt->SetSizeDelta({400.f, 200.f});
        auto* text = label->AddComponent<engine::Text>();
        text->SetText("WWW");
        text->SetFontSize(160);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        world.Step();
        world.Step();
    }
    platform.Close();
    const engine::PngReadResult r = engine::PngImage::Read(shot);
    std::filesystem::remove(shot);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.image.width, 640);
    ASSERT_EQ(r.image.height, 480);
    const Pixel bar = At(r.image, 100, 240);
    EXPECT_EQ(bar.r, 255);
    EXPECT_EQ(bar.g, 0);
    // Right of the red half and above the label, whose 200-pixel-high box spans y 140 to 340.
    const Pixel bg = At(r.image, 340, 100);
    EXPECT_EQ(bg.r, 0);
    // 0.5 * 255 is 127.5, so the tolerance accepts rounding either way.
    EXPECT_NEAR(bg.g, 128, 1);
    const Pixel letterbox = At(r.image, 320, 20);
    EXPECT_EQ(letterbox.r + letterbox.g + letterbox.b, 0);
    int bright = 0;  // white glyph pixels around the label's centre (480, 240)
    for (int y = 200; y < 280; ++y) {
        for (int x = 400; x < 560; ++x) {
            const Pixel p = At(r.image, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
        }
    }
    // The scanned window has 160 * 80 = 12800 pixels. The low floor of 500 shows that glyphs were
    // drawn without tying the test to their exact shape.
    EXPECT_GT(bright, 500);
}

// Keys, the back key and mouse clicks arrive as the player makes them: through SDL's event queue.
TEST(SdlDrawTest, KeysAndClicksReachVirtualInputAndTheUi) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    engine::SdlPlatform platform;
    platform.SetPacing(false);
    ASSERT_TRUE(platform.Open({})) << platform.error();
    // VirtualInput's state is not owned by the world, so it is reset here and again at the end to
    // keep tests from seeing each other's keys.
    engine::VirtualInput::Reset();
    // Declared outside the world's block because the button's listener holds a reference to it,
    // and it is read after the world is gone.
    int clicks = 0;
    {
        engine::World world;
        engine::VirtualInput::Install(world);
        platform.Install(world);
        auto canvas = std::make_unique<GameObject>("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        GameObject* c = world.Adopt(std::move(canvas));
        GameObject* b = c->AddChild("Button");
        b->AddComponent<engine::RectTransform>()->SetSizeDelta({200.f, 100.f});
        b->AddComponent<engine::Image>();
        b->AddComponent<engine::Button>()->onClick().AddListener([&clicks] { ++clicks; });

        // Pushing only queues the event; its effect is checked after the next world.Step().
        auto key = [](Uint32 type, SDL_Scancode code) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = code;
            SDL_PushEvent(&e);
        };
        auto mouse = [](Uint32 type, int x, int y) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        };
        key(SDL_KEYDOWN, SDL_SCANCODE_J);
        key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
        key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
        world.Step();
        EXPECT_TRUE(engine::VirtualInput::GetButtonDown("ATK"));
        EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Horizontal"), -1.f);
        EXPECT_TRUE(engine::VirtualInput::GetButton("BACK"));
        // Left goes up and D goes down within one step, taking the axis from -1 to 1. J gets no
        // key-up, so ATK is still held but no longer newly pressed.
        key(SDL_KEYUP, SDL_SCANCODE_LEFT);
        key(SDL_KEYDOWN, SDL_SCANCODE_D);
        world.Step();
        EXPECT_FALSE(engine::VirtualInput::GetButtonDown("ATK"));
        EXPECT_TRUE(engine::VirtualInput::GetButton("ATK"));
        EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Horizontal"), 1.f);

        mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
        // The release is 5 pixels right of the press and 2 below it, still on the 200 x 100
        // button, so the pair counts as one click. The next pair must add none.
        mouse(SDL_MOUSEBUTTONUP, 645, 362);
        mouse(SDL_MOUSEBUTTONDOWN, 20, 20);  // outside the button
        mouse(SDL_MOUSEBUTTONUP, 20, 20);
        world.Step();
    }
    platform.Close();
    engine::VirtualInput::Reset();
    EXPECT_EQ(clicks, 1);
}

TEST(SdlDrawTest, NoDisplayGivesOneLineThatPointsToHeadless) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    engine::SdlPlatform platform;
    EXPECT_FALSE(platform.Open({}));
    EXPECT_NE(platform.error().find("--headless"), std::string::npos) << platform.error();
    EXPECT_EQ(platform.error().find('\n'), std::string::npos);

    // No driver asked for and no desktop: refused before SDL falls back to drawing nowhere.
    const char* display = std::getenv("DISPLAY");
    // Copied into a string because the pointer from getenv may not stay valid once the environment
    // is changed.
    const std::string savedDisplay = display ? display : "";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    engine::SdlPlatform bare;
    EXPECT_FALSE(bare.Open({}));
    EXPECT_NE(bare.error().find("--headless"), std::string::npos) << bare.error();
    // DISPLAY is put back only if it existed, since an empty value is not the same as an unset
    // one.
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
    // Leaves the dummy driver selected for SDL tests that run later in the same process.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
