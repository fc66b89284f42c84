/*
 * Registers the blank view as a prefab whose builder makes a stretched root carrying an EmptyView
 * component.
 */
#include "game/content/boot/ViewPrefabs.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/ui/EmptyView.h"

namespace content {
namespace {

std::unique_ptr<engine::GameObject> BuildEmptyView() {
    auto root = UiBuild::StretchedRoot("EmptyView");
    root->AddComponent<EmptyView>();
    return root;
}

// The name serves as both the prefab's own name and the end of its path: "EmptyView" is registered
// under "Views/EmptyView".
void RegisterView(const std::string& name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(MenuCanvasPrefab::kViewPrefix + name, engine::Prefab(name, std::move(builder)));
}

}  // namespace

void ViewPrefabs::Register() {
    RegisterView("EmptyView", BuildEmptyView);
}

}  // namespace content
