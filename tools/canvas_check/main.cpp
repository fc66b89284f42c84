// Opens the game window, draws a test canvas (world sprites and shapes, a title, a half-filled
// bar, a radial gauge and a button), taps the button as a finger would, saves a screenshot and
// checks it shows what was drawn. Usage: canvas_check OUT.png   (exit 0: the picture is right)

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PngImage.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"

namespace {

using engine::Color;
using engine::GameObject;

// The tap has to come before the shot: tapping after frame 2 leaves frames 3 and 4 to run before
// the picture is checked.
constexpr std::int64_t kShotFrame = 4;
constexpr std::int64_t kTapFrame = 2;
const Color kBarFill = Color::FromBytes(255, 140, 0);
const Color kBarBack = Color::FromBytes(50, 50, 60);
const Color kButtonColor = Color::FromBytes(40, 90, 200);
const Color kSky = Color::FromBytes(24, 28, 48);
// The bar spans canvas x 100..600, y 560..600 (y up); the window is the 1280x720 reference.
constexpr int kBarLeft = 100, kBarWidth = 500, kBarBottom = 560, kBarHeight = 40;

// A soft disc: opaque in the middle, fading at the rim.
std::shared_ptr<engine::Sprite> Disc(int size) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the pixel's centre and maps it to -1..1, so the disc is symmetric: at size 64,
            // x = 0 gives about -0.984 and x = 63 gives +0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Alpha stays 1 up to d = 0.75 and then falls to 0 at the rim; d = 0.9 gives 0.4. The
            // corners, where d exceeds 1, clamp to 0.
            const float a = std::clamp((1.f - d) * 4.f, 0.f, 1.f);
            const float shade = 1.f - 0.4f * std::clamp(d, 0.f, 1.f);
            const auto c = static_cast<std::uint8_t>(255.f * shade);
            px.insert(px.end(), {c, c, c, static_cast<std::uint8_t>(255.f * a)});
        }
    }
    return engine::Sprite::FromTexture(engine::Texture::Create("disc", size, size, std::move(px)), 64.f);
}

// A two-tone checker that tiles, for the scrolling ground.
std::shared_ptr<engine::Sprite> Checker() {
    constexpr int kSize = 32;
    std::vector<std::uint8_t> px;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Squares are 16 pixels wide, two per side, so opposite edges continue the pattern
            // when it repeats. Pixel (20, 3) sums to 1 and is dark; (20, 20) sums to 2 and is
            // light.
            const bool light = ((x / 16) + (y / 16)) % 2 == 0;
            const std::uint8_t v = light ? 120 : 80;
            px.insert(px.end(), {v, static_cast<std::uint8_t>(v + 30), v, 255});
        }
    }
    return engine::Sprite::FromTexture(engine::Texture::Create("checker", kSize, kSize, std::move(px)), 32.f);
}

// Both anchors share one point, so the size delta is the full size and `pos` is the offset from
// that anchor to the pivot. It adds the RectTransform itself, so the callers pass objects that
// have none yet.
engine::RectTransform* Place(GameObject* o, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size) {
    GameObject* o = parent->AddChild(name);
    o->AddComponent<engine::RectTransform>()->Stretch();
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers its whole parent, so it must not take the hit meant for the button beneath
    // it.
    t->SetRaycastTarget(false);
    return t;
}

void BuildWorld(engine::World& world) {
    auto cam = std::make_unique<GameObject>("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.f);
    camera->SetBackgroundColor(kSky);
    world.Adopt(std::move(cam));

    auto ground = std::make_unique<GameObject>("Ground");
    ground->transform().SetPosition({0.f, -4.f, 0.f});
    ground->transform().SetLocalScale({18.f, 2.f, 1.f});
    auto* g = ground->AddComponent<engine::SpriteRenderer>();
    g->SetSprite(Checker());
    // The texture repeats as often as the object is scaled, 18 by 2, so the squares are not
    // stretched. The offset of 0.5 shifts it by half a texture, which is one 16-pixel square.
    g->material().SetMainTextureScale({18.f, 2.f});
    g->material().SetMainTextureOffset({0.5f, 0.f});
    world.Adopt(std::move(ground));

    // All five orbs share this one sprite; its grey shading lets each renderer's colour tint it.
    const auto disc = Disc(64);
    const Color tints[] = {Color::FromBytes(255, 80, 80), Color::FromBytes(80, 255, 120), Color::FromBytes(90, 160, 255),
                           Color::FromBytes(255, 230, 90), Color::FromBytes(220, 120, 255)};
    for (int i = 0; i < 5; ++i) {
        auto o = std::make_unique<GameObject>("Orb" + std::to_string(i));
        o->transform().SetPosition({-5.f + 2.5f * static_cast<float>(i), -1.f + 0.6f * static_cast<float>(i % 2), 0.f});
        o->transform().SetLocalScale(glm::vec3(1.5f));
        auto* sr = o->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(disc);
        sr->SetColor(tints[i]);
        sr->SetSortingOrder(i % 2);
        world.Adopt(std::move(o));
    }
    auto shape = std::make_unique<GameObject>("Moon");
    shape->transform().SetPosition({5.5f, 1.4f, 0.f});
    auto* moon = shape->AddComponent<engine::ShapeRenderer>();
    moon->SetEllipse({1.6f, 1.6f});
    moon->SetColor(Color::FromBytes(240, 240, 210));
    world.Adopt(std::move(shape));
}

// The button's listener keeps a reference to `tapped`, so that variable must outlive the world
// that owns the canvas.
GameObject* BuildCanvas(engine::World& world, bool& tapped) {
    auto root = std::make_unique<GameObject>("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    // The world takes ownership here; the returned pointer is what the children are added through.
    GameObject* canvas = world.Adopt(std::move(root));

    GameObject* title = canvas->AddChild("Title");
    // Hangs from the top centre, 30 below the edge and 70 tall, so it fills screen rows 30 to 99
    // and columns 190 to 1089. Check counts white pixels inside that area, so moving the title
    // means moving the scan.
    Place(title, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -30.f}, {900.f, 70.f});
    auto* t = title->AddComponent<engine::Text>();
    t->SetText("AURA DUEL  canvas check");
    t->SetFontSize(44);
    t->SetFontStyle(engine::FontStyle::Bold);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetOutline(Color::Black(), {2.f, -2.f});

    GameObject* bar = canvas->AddChild("HpBar");
    // Anchor and pivot are both the bottom-left corner, which makes the bar constants plain canvas
    // coordinates that Check can reuse.
    Place(bar, {0.f, 0.f}, {0.f, 0.f}, {kBarLeft, kBarBottom}, {kBarWidth, kBarHeight});
    bar->AddComponent<engine::Image>()->SetColor(kBarBack);
    GameObject* fill = bar->AddChild("Fill");
    fill->AddComponent<engine::RectTransform>()->Stretch();
    auto* fi = fill->AddComponent<engine::Image>();
    fi->SetColor(kBarFill);
    fi->SetType(engine::Image::Type::Filled);
    // Half of 500 puts the fill's edge at canvas x 350; Check samples just on either side of it.
    fi->SetFillAmount(0.5f);
    GameObject* hp = bar->AddChild("HpText");
    // Measured from the bar's middle at y 580, the text is centred on 540 and spans 525 to 555,
    // clear of the bar's lower edge at 560.
    Place(hp, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, -40.f}, {300.f, 30.f});
    auto* ht = hp->AddComponent<engine::Text>();
    ht->SetText("HP 50 / 100");
    ht->SetFontSize(22);

    GameObject* gauge = canvas->AddChild("Cooldown");
    Place(gauge, {1.f, 1.f}, {1.f, 1.f}, {-80.f, -120.f}, {100.f, 100.f});
    auto* gi = gauge->AddComponent<engine::Image>();
    gi->SetSprite(Disc(64));
    gi->SetColor(Color::FromBytes(90, 220, 255));
    gi->SetType(engine::Image::Type::Filled);
    gi->SetFillMethod(engine::Image::FillMethod::Radial360);
    gi->SetFillOrigin(engine::Image::RadialTop);
    gi->SetFillAmount(0.7f);

    GameObject* button = canvas->AddChild("FightButton");
    // Spans canvas x 510 to 770 and y 60 to 144, which the button sample in Check relies on.
    Place(button, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 60.f}, {260.f, 84.f});
    button->AddComponent<engine::Image>()->SetColor(kButtonColor);
    auto* b = button->AddComponent<engine::Button>();
    engine::Text* label = Label(button, "Label", "FIGHT", 36);
    label->SetOutline(Color::FromBytes(0, 0, 40), {1.5f, -1.5f});
    b->onClick().AddListener([&tapped, label] {
        tapped = true;
        label->SetText("FIGHT!");
    });
    return canvas;
}

struct Rgb {
    int r, g, b;
};

// Pixels are four bytes each, stored row by row from the top: (2, 1) in a 1280-wide image starts
// at byte (1280 + 2) * 4 = 5128. There is no range test, so the point must lie inside the image;
// Check confirms the size before its first call.
Rgb PixelAt(const engine::RgbaImage& img, int x, int yFromTop) {
    const size_t i = (static_cast<size_t>(yFromTop) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
}

// Each channel must match by itself, with the float colour converted to bytes first. At tolerance
// 2, a green of 140 accepts 138 to 142.
bool Near(const Rgb& p, const Color& c, int tolerance) {
    return std::abs(p.r - engine::Color::ToByte(c.r)) <= tolerance && std::abs(p.g - engine::Color::ToByte(c.g)) <= tolerance &&
           std::abs(p.b - engine::Color::ToByte(c.b)) <= tolerance;
}

// Collects failures so one run reports several faults, and returns the process exit code. It stops
// early only when the image is unreadable or has the wrong size, because the fixed sample points
// would then mean nothing.
int Check(const std::string& path, bool tapped) {
    int failures = 0;
    auto fail = [&failures](const std::string& what) {
        std::fprintf(stderr, "canvas_check: %s\n", what.c_str());
        ++failures;
    };
    if (!tapped) fail("the tap on Canvas/FightButton did not reach its listener");
    const engine::PngReadResult shot = engine::PngImage::Read(path);
    if (!shot.ok) {
        fail(shot.error);
        return 1;
    }
    const engine::RgbaImage& img = shot.image;
    if (img.width != 1280 || img.height != 720) {
        fail("the screenshot is " + std::to_string(img.width) + "x" + std::to_string(img.height) + ", not 1280x720");
        return 1;
    }
    std::set<std::uint32_t> colours;
    // Reads every 97th pixel, about 9500 of them. A row of 1280 is 13 * 97 + 19, so the sampled
    // columns shift from row to row instead of repeating.
    for (size_t i = 0; i < img.pixels.size(); i += 4 * 97) {
        colours.insert((static_cast<std::uint32_t>(img.pixels[i]) << 16) | (img.pixels[i + 1] << 8) | img.pixels[i + 2]);
    }
    // Shaded discs and smoothed edges give many colours, while a frame that was only cleared gives
    // one.
    if (colours.size() < 20) fail("the screenshot is nearly blank (" + std::to_string(colours.size()) + " colours)");
    // Screen rows count from the top; the canvas counts from the bottom.
    const int barRow = 720 - (kBarBottom + kBarHeight / 2);
    // The samples sit at x 225 and 475, the middle of each half, and at 347 and 353, three pixels
    // either side of the edge. The near pair catches a small error in the fill that the far pair
    // would miss.
    const Rgb filled = PixelAt(img, kBarLeft + kBarWidth / 4, barRow);
    const Rgb empty = PixelAt(img, kBarLeft + kBarWidth * 3 / 4, barRow);
    const Rgb edge = PixelAt(img, kBarLeft + kBarWidth / 2 - 3, barRow);
    const Rgb pastEdge = PixelAt(img, kBarLeft + kBarWidth / 2 + 3, barRow);
    if (!Near(filled, kBarFill, 2)) fail("the filled half of the bar is not the fill colour");
    if (!Near(edge, kBarFill, 2)) fail("the bar's fill stops before its middle");
    if (!Near(empty, kBarBack, 2) || !Near(pastEdge, kBarBack, 2)) fail("the bar is filled past its middle");
    // This is (530, 650), 20 in from the button's left side and 10 up from its bottom, away from
    // the centred label. Any mainly blue shade passes, so a tint that darkens 200 to 160 is still
    // accepted.
    const Rgb button = PixelAt(img, 640 - 110, 720 - 60 - 10);
    const bool tinted = button.b > button.r && button.b > 150;
    if (!tinted) fail("the button is not drawn in its colour");
    // This point lies below the title, right of the bar and left of the gauge, so only the
    // camera's background should show there.
    const Rgb sky = PixelAt(img, 640, 200);
    if (!Near(sky, kSky, 2)) fail("the camera's background does not fill the view");
    int bright = 0;  // the title's white glyphs
    for (int y = 30; y < 100; ++y) {
        for (int x = 200; x < 1080; ++x) {
            const Rgb p = PixelAt(img, x, y);
            if (p.r > 230 && p.g > 230 && p.b > 230) ++bright;
        }
    }
    // The scan covers 70 rows of 880 pixels, 61600 in all, so the glyphs must fill just over 3
    // percent of it.
    if (bright < 2000) fail("the title text is missing (" + std::to_string(bright) + " white pixels)");
    if (failures == 0) std::printf("canvas_check: %s shows the test canvas\n", path.c_str());
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Exit code 2 means wrong usage; 1 means the window did not open or the check failed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: canvas_check OUT.png\n");
        return 2;
    }
    const std::string out = argv[1];
    engine::Resources::SetContentRoot(AURA_DEFAULT_CONTENT_DIR);
    engine::PlatformOptions options;
    options.title = "Aura Duel canvas check";
    // The shot is requested before the window opens and is tied to a frame number, so the loop
    // below must run at least that far.
    options.screenshots.push_back({kShotFrame, out});
    engine::SdlPlatform platform;
    if (!platform.Open(options)) {
        std::fprintf(stderr, "canvas_check: %s\n", platform.error().c_str());
        return 1;
    }
    bool tapped = false;
    {
        // The world lives in its own block so that it is destroyed before the platform closes.
        engine::World world;
        platform.Install(world);
        BuildWorld(world);
        BuildCanvas(world, tapped);
        for (std::int64_t f = 1; f <= kShotFrame; ++f) {
            world.Step();
            if (engine::Time::frameCount() == kTapFrame) {
                const engine::UiPathClick click = engine::UiTestDriver::ClickPath("Canvas/FightButton");
                // A failed click is only printed here; the run goes on to the screenshot, and
                // Check fails later because `tapped` is still false.
                if (!click.ok) std::fprintf(stderr, "canvas_check: %s\n", click.error.c_str());
            }
        }
    }
    platform.Close();
    return Check(out, tapped);
}
