/*
 * Registers the battle's prefabs and its scene with the engine, and can separately install the
 * desktop advert service.
 */
#include "game/content/battle/BattleContent.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/content/battle/BattleScene.h"
#include "game/content/battle/BattleViewPrefabs.h"
#include "game/content/battle/HelpPage.h"
#include "game/content/battle/SponsorBreakAdvertService.h"
#include "game/content/battle/TrainingPrefabs.h"
#include "game/content/maps/ArenaPrefabs.h"
#include "game/core/SceneIndex.h"

namespace content {

void BattleContent::Install(engine::World& world) {
    ArenaPrefabs::Register();
    HelpPage::Register();
    BattleViewPrefabs::Register();
    TrainingPrefabs::Register();
    // The builder is handed over as a function and not called here, so registering the scene
    // creates none of its objects.
    world.scenes().Register(SceneIndex::Battle, BattleScene::kName, BattleScene::Build);
}

void BattleContent::InstallDesktopAdverts() {
    // Ownership of the service moves to Services.
    engine::Services::SetAdverts(std::make_unique<SponsorBreakAdvertService>());
}

}  // namespace content
