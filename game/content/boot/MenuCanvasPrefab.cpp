/*
 * Builds the menu canvas with two full-size children, one for views and one for dialogs, each
 * holding a pool and the manager that goes with it. Both loops walk an enum by number, turn each
 * value into a pool name and pool the prefab registered under prefix and name.
 */
#include "game/content/boot/MenuCanvasPrefab.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/content/boot/UiBuild.h"
#include "game/core/GlobalData.h"
#include "game/data/DialogIndex.h"
#include "game/ui/DialogManager.h"
#include "game/data/ViewIndex.h"
#include "game/ui/ViewManager.h"

namespace content {
namespace {

constexpr int kPreloadPerTemplate = 1;
// The loops run from 0 up to and including these two values, so an enumerator added after the last
// one is not pooled until it is named here.
constexpr int kLastViewIndex = static_cast<int>(ViewIndex::Reborn);
constexpr int kLastDialogIndex = static_cast<int>(DialogIndex::MoveList);

void AddRegistered(engine::SpawnPool& pool, const std::string& prefix, std::string_view poolName) {
    const std::string path = prefix + std::string(poolName);
    // A name without a registered prefab is skipped without an error, so prefabs must be
    // registered before Build runs.
    if (!engine::Resources::HasPrefab(path)) return;
    pool.AddPrefab(*engine::Resources::LoadPrefab(path), kPreloadPerTemplate);
}

}  // namespace

std::unique_ptr<engine::GameObject> MenuCanvasPrefab::Build() {
    auto root = UiBuild::StretchedRoot(kName);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<GlobalData>();

    engine::GameObject& views = UiBuild::Stretched(*root, "ViewManager");
    engine::SpawnPool* viewPool = views.AddComponent<engine::SpawnPool>(ViewManager::kPoolName);
    for (int i = 0; i <= kLastViewIndex; ++i) {
        if (const std::optional<std::string_view> name = ViewPoolName(static_cast<ViewIndex>(i))) {
            AddRegistered(*viewPool, kViewPrefix, *name);
        }
    }
    // Added once the pool on the same object is filled.
    views.AddComponent<ViewManager>();

    engine::GameObject& dialogs = UiBuild::Stretched(*root, "DialogManager");
    engine::SpawnPool* dialogPool = dialogs.AddComponent<engine::SpawnPool>(DialogManager::kPoolName);
    for (int i = 0; i <= kLastDialogIndex; ++i) {
        if (const std::optional<std::string_view> name = DialogPoolName(static_cast<DialogIndex>(i))) {
            AddRegistered(*dialogPool, kDialogPrefix, *name);
        }
    }
    dialogs.AddComponent<DialogManager>();
    return root;
}

}  // namespace content
