/*
 * Builds the parts that menu screens share out of UiBuild pieces, and paints two kinds of
 * background picture pixel by pixel in memory. Backdrop starts a screen by returning its root;
 * TopBar, BackButton and Badge then add children to an object they are given and hand back what
 * the caller has to wire up. Gradient paints a new picture at each call, while TileSprite keeps
 * its two for reuse.
 */
#include "game/content/menus/MenuLook.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"

namespace content {
namespace {

constexpr glm::vec2 kBackSize{180.0f, 60.0f};
// Measured from the middle of the 1280 by 720 layout: the button's left edge is at -610 and its
// lower edge at -340, which leaves margins of 30 and 20.
constexpr glm::vec2 kBackOffset{-520.0f, -310.0f};
constexpr glm::vec2 kBadgeSize{34.0f, 34.0f};
constexpr int kTilePixels = 64;

// A vertical gradient picture, top colour to bottom colour.
std::shared_ptr<engine::Sprite> Gradient(const char* name, engine::Color top, engine::Color bottom) {
    // One pixel wide is enough, as the colour changes from row to row and the picture is stretched
    // over the area it fills.
    constexpr int kHeight = 128;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kHeight * 4));
    for (int y = 0; y < kHeight; ++y) {
        // t runs from 0 in the first row to 1 in the last; dividing by kHeight - 1 is what lets
        // the last row reach the bottom colour.
        const float t = static_cast<float>(y) / static_cast<float>(kHeight - 1);
        const size_t i = static_cast<size_t>(y * 4);
        // The channels are not clamped here, so both colours must lie within 0 to 1 for the cast
        // to a byte to hold.
        rgba[i] = static_cast<std::uint8_t>((top.r + (bottom.r - top.r) * t) * 255.0f);
        rgba[i + 1] = static_cast<std::uint8_t>((top.g + (bottom.g - top.g) * t) * 255.0f);
        rgba[i + 2] = static_cast<std::uint8_t>((top.b + (bottom.b - top.b) * t) * 255.0f);
        rgba[i + 3] = 255;
    }
    return engine::Sprite::FromTexture(engine::Texture::Create(name, 1, kHeight, std::move(rgba)));
}

}  // namespace

std::unique_ptr<engine::GameObject> MenuLook::Backdrop(const std::string& name) {
    auto root = UiBuild::StretchedRoot(name);
    // A night-blue sky that darkens towards the floor.
    engine::Image& sky = UiBuild::Fill(*root, engine::Color::White());
    sky.SetSprite(Gradient("MenuBackdrop", engine::Color::FromBytes(34, 44, 92), engine::Color::FromBytes(8, 10, 24)));
    return root;
}

MenuLook::Bar MenuLook::TopBar(engine::GameObject& root, const std::string& title, bool withZeni) {
    // The bar is placed by its centre: 360 - 40 = 320 puts its upper edge on the top of the
    // layout.
    engine::GameObject& bar = UiBuild::Centered(root, "TopBar", {1280.0f, kBarHeight}, {0.0f, 360.0f - kBarHeight / 2});
    // With raycasts off the bar lets clicks through to what lies beneath.
    UiBuild::Fill(bar, kBarColor).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(bar, "Edge", {1280.0f, 3.0f}, {0.0f, -kBarHeight / 2}), UiBuild::kPanelEdge)
        .SetRaycastTarget(false);
    engine::Text& t = UiBuild::Label(bar, "txt_bar", title, UiBuild::kHeadingSize + 4, {600.0f, kBarHeight},
                                     {-300.0f, 0.0f}, UiBuild::kText, engine::TextAnchor::MiddleLeft);
    t.SetFontStyle(engine::FontStyle::Bold);
    // Leaves before the coin is made, so screens without a balance have neither the coin nor the
    // number, and callers must expect a null zeni.
    if (!withZeni) return {&t, nullptr};
    engine::GameObject& coin = UiBuild::Centered(bar, "Coin", {36.0f, 36.0f}, {430.0f, 0.0f});
    UiBuild::Fill(coin, UiBuild::kAccent).SetRaycastTarget(false);
    UiBuild::Label(coin, "Mark", "Z", 24, {36.0f, 36.0f}, {0.0f, 0.0f}, UiBuild::kBackdrop).SetFontStyle(engine::FontStyle::Bold);
    // The box is 160 wide around x = 540, so the number starts at 460, 12 units after the coin
    // ends at 448.
    engine::Text& zeni = UiBuild::Label(bar, "LBL_ZENIE", "0", UiBuild::kHeadingSize, {160.0f, kBarHeight},
                                        {540.0f, 0.0f}, UiBuild::kAccent, engine::TextAnchor::MiddleLeft);
    zeni.SetFontStyle(engine::FontStyle::Bold);
    return {&t, &zeni};
}

engine::Button& MenuLook::BackButton(engine::GameObject& root, std::function<void()> onClick) {
    engine::Button& b = UiBuild::SizedButton(root, "BtnBack", "BACK", kBackSize, kBackOffset, UiBuild::kButtonQuiet,
                                             UiBuild::kBodySize, std::move(onClick));
    b.SetBackButton(true);
    return b;
}

engine::GameObject& MenuLook::Badge(engine::GameObject& button, const std::string& name) {
    engine::GameObject& badge = UiBuild::Centered(button, name, kBadgeSize, {0.0f, 0.0f});
    auto* rect = dynamic_cast<engine::RectTransform*>(&badge.transform());
    if (rect) {
        // Centered has put the badge in the middle; anchoring it to the upper right corner makes
        // it follow that corner whatever the button's size, 6 units in on both axes.
        rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetAnchoredPosition({-6.0f, -6.0f});
    }
    UiBuild::Fill(badge, kBadge).SetRaycastTarget(false);
    UiBuild::Label(badge, "Mark", "!", 24, kBadgeSize, {0.0f, 0.0f}).SetFontStyle(engine::FontStyle::Bold);
    badge.SetActive(false);
    return badge;
}

// Paints a tile background on first use and returns the same sprite from then on, so tiles can
// share two pictures however many there are. The cache holds them until the program ends.
std::shared_ptr<engine::Sprite> MenuLook::TileSprite(bool active) {
    static std::shared_ptr<engine::Sprite> cache[2];
    // A reference into the cache, so the assignment at the end fills the slot.
    std::shared_ptr<engine::Sprite>& sprite = cache[active ? 1 : 0];
    if (sprite) return sprite;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(kTilePixels * kTilePixels * 4));
    const engine::Color top = active ? engine::Color::FromBytes(255, 214, 90) : engine::Color::FromBytes(54, 70, 126);
    const engine::Color bottom = active ? engine::Color::FromBytes(214, 120, 36) : engine::Color::FromBytes(26, 32, 62);
    const engine::Color edge = active ? engine::Color::FromBytes(255, 246, 200) : engine::Color::FromBytes(92, 108, 168);
    for (int y = 0; y < kTilePixels; ++y) {
        for (int x = 0; x < kTilePixels; ++x) {
            const float t = static_cast<float>(y) / static_cast<float>(kTilePixels - 1);
            // A frame two pixels wide: columns and rows 0, 1, 62 and 63 take the edge colour
            // instead of the gradient.
            const bool border = x < 2 || y < 2 || x >= kTilePixels - 2 || y >= kTilePixels - 2;
            engine::Color c = border ? edge
                                     : engine::Color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                                                     top.b + (bottom.b - top.b) * t, 1.0f};
            // Four bytes a pixel, row by row: x = 2 in row 1 starts at (64 + 2) * 4 = 264.
            const size_t i = static_cast<size_t>((y * kTilePixels + x) * 4);
            rgba[i] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
            rgba[i + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
            rgba[i + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
            rgba[i + 3] = 255;
        }
    }
    sprite = engine::Sprite::FromTexture(
        engine::Texture::Create(active ? "MenuTileActive" : "MenuTileNormal", kTilePixels, kTilePixels, std::move(rgba)));
    return sprite;
}

}  // namespace content
