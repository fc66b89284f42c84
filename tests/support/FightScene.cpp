/*
 * Builds a complete fight in the current world for tests: referee, config tables, arena, effect
 * pool, HUD, camera rig and two fighters facing each other. The constructor works in that order
 * because the later parts look up the earlier ones, and it ends by starting the fight if the
 * options ask for it. The accessors then hand out the parts as references and throw when one is
 * gone. A World must exist before a scene is built, and the scene's own referee is installed
 * globally for as long as the scene lives.
 */
#include "support/FightScene.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/ai/AIControl.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/content/fighters/FighterPrefabs.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameConfig.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/CameraShake.h"
#include "game/match/BattleFlags.h"
#include "game/match/Hub.h"
#include "game/match/InGameGUI.h"
#include "game/core/MapInfo.h"

namespace testing_support {
namespace {

// Turns a null into an exception that names the missing part, so a broken setup fails with a
// message instead of a null dereference.
template <class T>
T& Must(T* value, const char* what) {
    if (!value) throw std::runtime_error(std::string("fight scene: no ") + what);
    return *value;
}

}  // namespace

FightScene::FightScene() : FightScene(Options{}) {}

// The parameter is moved into options_, so everything below reads the member.
FightScene::FightScene(Options options) : options_(std::move(options)) {
    engine::World& world = *engine::World::Current();
    referee_.SetGameMode(options_.mode);
    referee_.SetCurrentHP(options_.carriedHP);
    MatchReferee::Install(&referee_);
    BattleFlags::Reset();

    // Both registrations have to come before the fighter templates are loaded further down.
    // Without them the lookup finds nothing and Must throws.
    content::SkillPrefabs::Register();
    content::FighterPrefabs::Register();
    ConfigDataManager::configFighter = engine::Resources::LoadRecord<ConfigFighter>(ConfigDataManager::kFighterPath);
    ConfigDataManager::configAI = engine::Resources::LoadRecord<ConfigAI>(ConfigDataManager::kAIPath);
    referee_.SetEnemyAILevel(options_.aiRow);

    engine::GameObject* map = engine::GameObject::Create("Arena");
    map->SetTag(MapInfo::kTag);
    auto* info = map->AddComponent<MapInfo>();
    info->left = kLeft;
    info->right = kRight;
    info->ground = kGround;
    info->sky = kSky;
    map_ = map;

    engine::GameObject* pools = engine::GameObject::Create("Effects");
    pools->AddComponent<engine::SpawnPool>(GameConfig::EFFECT_POOL_NAME);
    pool_ = pools;

    engine::GameObject* hud = engine::GameObject::Create("HUD");
    auto* gui = hud->AddComponent<InGameGUI>();
    gui->p1Hub = hud->AddChild(Hub::kPlayerPanelName)->AddComponent<Hub>();
    gui->p2Hub = hud->AddChild("P2")->AddComponent<Hub>();
    engine::GameObject* push = hud->AddChild("PushButton");
    // The push button starts hidden.
    push->SetActive(false);
    gui->pushBtn = push;
    hud_ = hud;

    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    rig->transform().SetPosition(glm::vec3(0.0f, 70.0f, CameraFxHandle::kCameraZ));
    rig->AddComponent<CameraFxHandle>();
    engine::GameObject* eye = rig->AddChild("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(CameraFxHandle::kRestSize);
    eye->AddComponent<CameraShake>();
    rig_ = rig;

    engine::GameObject* playerObject = world.Instantiate(Must(engine::Resources::LoadPrefab(content::FighterPrefabs::kPlayerPath), "player template"));
    engine::GameObject* npcObject = world.Instantiate(Must(engine::Resources::LoadPrefab(content::FighterPrefabs::kNpcPath), "computer template"));
    player_ = &Must(playerObject->GetComponent<PlayerControl>(), "PlayerControl");
    npc_ = &Must(npcObject->GetComponent<NpcControl>(), "NpcControl");
    // A first position, so the fighters do not initialize at the spot where the template put them.
    // Place sets it again below, once the movement controller can be refreshed.
    playerObject->transform().SetPosition(glm::vec3(options_.playerPosition, 0.0f));
    npcObject->transform().SetPosition(glm::vec3(options_.npcPosition, 0.0f));

    // Ready-made level records win over form names. The names are loaded only when no records are
    // given.
    player_->InitFighter(options_.playerLevels.empty() ? LoadForms(options_.playerForms) : options_.playerLevels);
    npc_->InitFighter(options_.npcLevels.empty() ? LoadForms(options_.npcForms) : options_.npcLevels);
    // Each fighter gets its opponent before StartFight is called.
    player_->_oppenent = npc_.Get();
    npc_->_oppenent = player_.Get();
    if (!options_.npcBrain) {
        // The brain is switched off through the handle before the handle is cleared, since
        // afterwards it could not be reached from here. From then on brain() returns null and the
        // computer fighter acts only as the test tells it to.
        if (FighterBrain* mind = npc_->aiControl.Get()) mind->SetEnabled(false);
        npc_->aiControl.Reset();
    }
    Place(*player_, options_.playerPosition);
    Place(*npc_, options_.npcPosition);
    rig->GetComponent<CameraFxHandle>()->SetP(&player_->transform(), &npc_->transform());
    if (options_.startFight) {
        player_->StartFight();
        npc_->StartFight();
    }
}

// The referee is a member of this scene, so the global pointer to it must be cleared before it is
// destroyed.
FightScene::~FightScene() { MatchReferee::Install(nullptr); }

// Loads one record per name and keeps the order given. A name without a record throws, so the list
// holds no null entries.
LevelPowerInfo FightScene::LoadForms(const std::vector<std::string>& names) {
    LevelPowerInfo forms;
    for (const std::string& name : names) {
        auto record = engine::Resources::LoadRecord<CharacterInfo>("CharacterInfo/" + name);
        if (!record) throw std::runtime_error("fight scene: no CharacterInfo/" + name);
        forms.push_back(std::move(record));
    }
    return forms;
}

void FightScene::Place(BaseCharacter& fighter, glm::vec2 position) {
    // Only x and y change; the fighter keeps its depth.
    fighter.transform().SetPosition(glm::vec3(position, fighter.transform().position().z));
    if (FighterMoveController2D* mover = fighter.moveHandler.Get()) {
        mover->RefreshContacts();
        // Makes a placed fighter look as if it had been standing there already. On the ground,
        // below is true, so the last frame counts as grounded too and no landing is reported. In
        // the air both are false.
        mover->collisionState.wasGroundedLastFrame = mover->collisionState.below;
        mover->collisionState.becameGroundedThisFrame = false;
    }
}

PlayerControl& FightScene::player() const { return Must(player_.Get(), "player"); }
NpcControl& FightScene::npc() const { return Must(npc_.Get(), "computer fighter"); }
// Null is a normal answer here, unlike in the other accessors: the fighter may be gone, its brain
// removed, or the brain of another type.
AIControl* FightScene::brain() const { return npc_ ? dynamic_cast<AIControl*>(npc_->aiControl.Get()) : nullptr; }
MapInfo& FightScene::map() const { return Must(map_ ? map_->GetComponent<MapInfo>() : nullptr, "map"); }
InGameGUI& FightScene::hud() const { return Must(hud_ ? hud_->GetComponent<InGameGUI>() : nullptr, "HUD"); }
Hub& FightScene::p1Hub() const { return Must(hud().p1Hub.Get(), "P1 panel"); }
Hub& FightScene::p2Hub() const { return Must(hud().p2Hub.Get(), "P2 panel"); }
CameraFxHandle& FightScene::camera() const {
    return Must(rig_ ? rig_->GetComponent<CameraFxHandle>() : nullptr, "camera rig");
}
engine::Camera& FightScene::cameraView() const {
    // The camera sits on a child of the rig, so the children are searched too.
    return Must(rig_ ? rig_->GetComponentInChildren<engine::Camera>() : nullptr, "camera");
}
engine::SpawnPool& FightScene::effectPool() const {
    return Must(pool_ ? pool_->GetComponent<engine::SpawnPool>() : nullptr, "effect pool");
}

}  // namespace testing_support
