#include "game/content/boot/ViewPrefabs.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/ui/EmptyView.h"
#include "game/ui/View.h"

namespace content {
namespace {

constexpr glm::vec2 kWideLine{1000.0f, 90.0f};     // canvas units
constexpr glm::vec2 kTitleOffset{0.0f, 90.0f};     // canvas units
constexpr glm::vec2 kSubtitleOffset{0.0f, 10.0f};  // canvas units
constexpr glm::vec2 kNoteOffset{0.0f, -90.0f};     // canvas units

std::unique_ptr<engine::GameObject> BuildEmptyView() {
    auto root = UiBuild::StretchedRoot("EmptyView");
    root->AddComponent<EmptyView>();
    return root;
}

std::unique_ptr<engine::GameObject> BuildTitleView() {
    auto root = UiBuild::StretchedRoot("MenuView");
    UiBuild::Fill(*root, UiBuild::kBackdrop);
    UiBuild::Label(*root, "Title", "AURA DUEL", UiBuild::kTitleSize, kWideLine, kTitleOffset, UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(*root, "Subtitle", "Main menu", UiBuild::kHeadingSize, kWideLine, kSubtitleOffset);
    UiBuild::Label(*root, "Note", "The menu screens are not part of this build yet.", UiBuild::kBodySize, kWideLine,
                   kNoteOffset, UiBuild::kTextQuiet);
    root->AddComponent<View>();
    return root;
}

void RegisterView(const std::string& name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(MenuCanvasPrefab::kViewPrefix + name, engine::Prefab(name, std::move(builder)));
}

}  // namespace

void ViewPrefabs::Register() {
    RegisterView("EmptyView", BuildEmptyView);
    RegisterView("MenuView", BuildTitleView);
}

}  // namespace content
