#include "game/content/battle/ReplayOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"

namespace content {
namespace {

constexpr glm::vec2 kCaptionSize{360.0f, 48.0f};     // canvas units
constexpr glm::vec2 kCaptionOffset{0.0f, 250.0f};    // canvas units above the centre, under the HUD's bars
constexpr engine::Color kClear = engine::Color::FromBytes(0, 0, 0, 0);

}  // namespace

std::unique_ptr<engine::GameObject> ReplayOverlay::Build() {
    auto root = UiBuild::StretchedRoot("ReplayOverlay");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    UiBuild::Fill(*root, kClear);  // drawn as nothing, but hit first by every pointer
    UiBuild::Label(*root, "Caption", "REPLAY", UiBuild::kHeadingSize, kCaptionSize, kCaptionOffset, UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    return root;
}

}  // namespace content
