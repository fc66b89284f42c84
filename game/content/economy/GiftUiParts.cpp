/*
 * Provides the drawing and building blocks of the gift screens: a disc cut into coloured sectors,
 * a button of free size and a dialog frame with a title. GiftDisc makes its triangles anew on each
 * draw from its public fields, so a changed colour, angle or radius shows without a rebuild step.
 * The builders set up ordinary UI objects and hand back what the caller needs to fill them
 * further.
 */
#include "game/content/economy/GiftUiParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"
#include "game/ui/BaseDialog.h"

namespace content {
namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
// Shared out among the sectors: 8 sectors get 12 steps each, and a single one gets all 96.
constexpr int kStepsPerCircle = 96;  // triangles around a full disc

}  // namespace

void GiftDisc::Draw(engine::DrawContext& ctx) const {
    // An empty list has to stop here, since the count is a divisor below.
    if (sectors.empty() || outerRadius <= 0.0f) return;
    const float alpha = drawColor().a * ctx.alpha();
    if (alpha <= 0.0f) return;
    const engine::Color tint = drawColor();
    const int count = static_cast<int>(sectors.size());
    const float span = 360.0f / static_cast<float>(count);
    // At least two steps, so a disc of more than 48 sectors still gets a bend in each arc.
    const int steps = std::max(2, kStepsPerCircle / count);
    std::vector<glm::vec2> pos;
    std::vector<std::uint16_t> idx;
    for (int s = 0; s < count; ++s) {
        pos.clear();
        idx.clear();
        // Clockwise from the sector's start edge to its end edge.
        const float start = firstDegrees + span / 2.0f - span * static_cast<float>(s);
        // The loop includes steps itself, because n steps need n + 1 pairs of edge points. Outer
        // points land on even indices and inner ones on odd, which the index loop relies on.
        for (int k = 0; k <= steps; ++k) {
            const float a = (start - span * static_cast<float>(k) / static_cast<float>(steps)) * kDegreesToRadians;
            const glm::vec2 unit(std::cos(a), std::sin(a));
            pos.push_back(unit * outerRadius);
            pos.push_back(unit * innerRadius);
        }
        for (int k = 0; k < steps; ++k) {
            const auto o0 = static_cast<std::uint16_t>(2 * k), i0 = static_cast<std::uint16_t>(2 * k + 1);
            const auto o1 = static_cast<std::uint16_t>(2 * k + 2), i1 = static_cast<std::uint16_t>(2 * k + 3);
            // Two triangles fill the strip between both radii. With innerRadius 0 the inner points
            // meet in the centre and the second triangle has no area. The highest index is 193,
            // for one sector, well within 16 bits.
            idx.insert(idx.end(), {o0, o1, i0, i0, o1, i1});
        }
        engine::Color c = sectors[static_cast<size_t>(s)];
        // Alpha already holds the tint's alpha and the context's, so tint.a must not be multiplied
        // in again.
        c = engine::Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * alpha};
        const engine::Color one[1] = {c};
        ctx.AddMesh(transform().localToWorldMatrix(), pos, one, {}, idx, nullptr);
    }
}

engine::Button& GiftUiParts::SizedButton(engine::GameObject& parent, std::string name, std::string caption,
                                         glm::vec2 size, glm::vec2 offset, engine::Color color,
                                         std::function<void()> onClick) {
    engine::Button& button =
        UiBuild::ButtonWithCaption(parent, std::move(name), std::move(caption), offset, color, std::move(onClick));
    // ButtonWithCaption takes no size, so the face is resized afterwards, and the label with it to
    // keep the caption's box equal to the button.
    static_cast<engine::RectTransform&>(button.gameObject().transform()).SetSizeDelta(size);
    if (engine::Text* label = button.gameObject().GetComponentInChildren<engine::Text>(true)) {
        static_cast<engine::RectTransform&>(label->gameObject().transform()).SetSizeDelta(size);
    }
    return button;
}

std::unique_ptr<engine::GameObject> GiftUiParts::DialogFrame(const std::string& name, const std::string& title,
                                                             glm::vec2 size, Frame& frame) {
    auto root = UiBuild::StretchedRoot(name);
    UiBuild::Fill(*root, UiBuild::kDim);
    // The frame only points into the tree; the returned pointer owns it and has to outlive any use
    // of the frame.
    frame.root = root.get();
    frame.content = &UiBuild::Panel(*root, BaseDialog::kContentName, size, glm::vec2(0.0f));
    // Placed from the panel's top edge: a height of 480 puts the centre at 196 and the top of the
    // 60-high box at 226, 14 below the edge.
    engine::Text& heading = UiBuild::Label(*frame.content, "Title", title, UiBuild::kHeadingSize + 8,
                                           {size.x - 40.0f, 60.0f}, {0.0f, size.y / 2.0f - 44.0f}, kGold);
    heading.SetFontStyle(engine::FontStyle::Bold);
    heading.SetOutline(engine::Color::Black(), {2.0f, -2.0f});
    return root;
}

GiftDisc& GiftUiParts::Disc(engine::GameObject& parent, std::string name, float radius, glm::vec2 offset,
                            engine::Color color) {
    engine::GameObject& object = UiBuild::Centered(parent, std::move(name), glm::vec2(2.0f * radius), offset);
    GiftDisc* disc = object.AddComponent<GiftDisc>();
    disc->outerRadius = radius;
    // One colour means one sector of 360 degrees, a plain disc.
    disc->sectors = {color};
    disc->SetRaycastTarget(false);
    return *disc;
}

}  // namespace content
