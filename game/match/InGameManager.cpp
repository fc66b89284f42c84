/*
 * Runs one battle from the scene's wake-up to its end. Waking publishes the controller, the effect
 * pool and the referee; starting then builds the arena before the fighters, because a fighter's
 * spawn point is read from the arena, and launches the opening sequence that hands both fighters
 * control. The sequences span many frames, so fighters, HUD and banners are tested, or looked up
 * again, after a wait. A later opponent goes through the same fighter creation and is then moved
 * above the fallen one and linked to the player again.
 */
#include "game/match/InGameManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/SpawnPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/audio/AudioManager.h"
#include "game/data/SoundIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigDataManager.h"
#include "game/save/DataManager.h"
#include "game/data/GameConfig.h"
#include "game/core/GlobalGUI.h"
#include "game/core/SceneIndex.h"
#include "game/effects/CameraFxHandle.h"
#include "game/match/BattleReferee.h"
#include "game/match/GameManager.h"
#include "game/match/Hub.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/LoadBattle.h"
#include "game/core/MapInfo.h"

namespace {

// The trailing slashes matter: record names are appended to these prefixes as they are.
constexpr const char* kMapFolder = "Map/";
constexpr const char* kFighterFolder = "CharacterInfo/";

// There is no default case, so a compiler can warn when a new mode is not handled; a value outside
// the enum ends in "unknown".
const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::ARCADE:
            return "story";
        case GameMode::VERSUS:
            return "versus";
        case GameMode::SURVIVAL:
            return "survival";
        case GameMode::TRANING:
            return "training";
    }
    return "unknown";
}

// "Tavren Hale (slot 0)", for the battle's log lines.
std::string FighterName(int slot) {
    const auto& table = ConfigDataManager::configFighter;
    // Log text must never fail, so a missing table or a slot outside it falls back to the bare
    // number: slot 9 in a table of 5 reads "slot 9".
    if (!table || slot < 0 || slot >= static_cast<int>(table->records.size())) return "slot " + std::to_string(slot);
    return table->records[static_cast<size_t>(slot)].DisplayName() + " (slot " + std::to_string(slot) + ")";
}

}  // namespace

InGameManager::InGameManager() = default;
// Defined here rather than in the header because destroying referee_ needs the complete
// BattleReferee type, which the header only declares.
InGameManager::~InGameManager() = default;

InGameManager* InGameManager::Current() { return current_.Get(); }

void InGameManager::Awake() {
    current_ = this;
    engine::GameObject* poolObject = gameObject().AddChild(InGameManager::kEffectPoolObject);
    poolObject->transform().SetLocalPosition(glm::vec3(0.0f));
    poolObject->transform().SetLocalScale(glm::vec3(1.0f));
    poolObject->AddComponent<engine::SpawnPool>(GameConfig::EFFECT_POOL_NAME);
    isMute = !DataManager::I()->isSoundOn();
    BattleAudio::Install(this);
    // referee_ keeps ownership and only the raw pointer is installed, which is why OnDestroy has
    // to withdraw it before the member is destroyed.
    referee_ = std::make_unique<BattleReferee>();
    MatchReferee::Install(referee_.get());
}

// Withdraws each global registration only while it still points at this controller, so one that
// another controller has made in the meantime is left in place.
void InGameManager::OnDestroy() {
    if (&MatchReferee::Current() == referee_.get()) MatchReferee::Install(nullptr);
    if (BattleAudio::Current() == this) BattleAudio::Install(nullptr);
    if (current_.Get() == this) current_.Reset();
}

// The flag is static and outlives the scene, so the false left by CreateNewNpcEnemy in one battle
// would otherwise block replacements in the next.
void InGameManager::OnEnable() { SerNewEnemy = true; }

// InitBattle has to come before StartFight, whose first step already plays the intro pose on both
// fighters.
void InGameManager::Start() {
    PlayRandomBattleMusic();
    InitBattle();
    StartSequence(StartFight());
    ShowBattleStartAdvert();
}

void InGameManager::PlayRandomBattleMusic() {
    const int track = engine::Random::Range(0, kBattleTracks);
    AudioManager* audio = AudioManager::I();
    audio->StopMusic();
    // The draw is added to BATTLE_0, so the battle tracks must stay consecutive in MusicIndex: a
    // draw of 2 plays the value two after BATTLE_0.
    audio->PlayMusic(static_cast<MusicIndex>(static_cast<int>(MusicIndex::BATTLE_0) + track));
}

void InGameManager::ShowBattleStartAdvert() {
    const int count = engine::PlayerPrefs::AddToInt(kAdsCounterKey, 1);
    // The counter goes up at each battle's start, with or without an advert. A count of 3 stops
    // here; from 4 on the draw below decides, and only a drawn 1 goes on to the advert.
    if (count <= kAdsCounterFree) return;
    if (engine::Random::Range(0, 3) != 1) return;
    engine::IAdvertService& adverts = engine::Services::Adverts();
    if (adverts.IsInterstitialReady()) adverts.ShowInterstitial();
}

void InGameManager::InitBattle() {
    GameManager* rules = GameManager::I();
    const auto& maps = ConfigDataManager::configBattleMap;
    // A bad map index costs only the arena. The fighters are still created below, and with
    // currentMap empty CreateFighter skips the spawn placement.
    if (!maps || rules->map < 0 || rules->map >= static_cast<int>(maps->records.size())) {
        engine::Log::Errorf("InGameManager: battle map {} is not in the battle-map table", rules->map);
    } else {
        const std::string& prefabName = maps->records[static_cast<size_t>(rules->map)].prefab;
        engine::Log::Infof("battle: {} on {}, {} against {}", ModeName(rules->gameMode), prefabName,
                           FighterName(rules->player), FighterName(rules->npc));
        const std::string path = kMapFolder + prefabName;
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
            engine::GameObject* map = engine::World::Current()->Instantiate(*prefab);
            map->transform().SetPosition(glm::vec3(0.0f));
            currentMap = map->GetComponent<MapInfo>();
            if (!currentMap) engine::Log::Errorf("InGameManager: the map \"{}\" has no MapInfo at its root", path);
        }
    }
    CreatePlayer();
    CreateNPC();
    // Linking needs both fighters; if either could not be created, neither gets an opponent and
    // the camera is not pointed at them.
    if (BaseCharacter* p1 = playerP1.Get(); p1 && npcP2) {
        p1->_oppenent = npcP2;
        npcP2->_oppenent = playerP1;
        if (CameraFxHandle* camera = CameraFxHandle::Current()) camera->SetP(&p1->transform(), &npcP2->transform());
    }
}

// Instantiates the player or computer template, loads the slot's forms and places the fighter at
// its side's spawn point. The result is null for a bad slot, a missing template or a template
// without a fighter, so callers must test what they stored.
BaseCharacter* InGameManager::CreateFighter(int slot, bool player) {
    const auto& fighters = ConfigDataManager::configFighter;
    if (!fighters || slot < 0 || slot >= static_cast<int>(fighters->records.size())) {
        engine::Log::Errorf("InGameManager: roster slot {} is not in the fighter table", slot);
        return nullptr;
    }
    const ConfigFighterRecord& row = fighters->records[static_cast<size_t>(slot)];
    const char* templatePath = player ? GameConfig::PLAYER_PREFAB_PATH : GameConfig::NPC_PREFAB_PATH;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(templatePath);
    if (!prefab) return nullptr;
    engine::GameObject* object = engine::World::Current()->Instantiate(*prefab);
    BaseCharacter* fighter = object->GetComponent<BaseCharacter>();
    if (!fighter) {
        engine::Log::Errorf("InGameManager: the fighter template \"{}\" has no fighter on it", templatePath);
        return nullptr;
    }
    LevelPowerInfo levels;
    for (const std::string& name : row.GetLevelData()) {
        std::shared_ptr<const CharacterInfo> form = engine::Resources::LoadRecord<CharacterInfo>(kFighterFolder + name);
        if (!form) {
            engine::Log::Errorf("InGameManager: fighter \"{}\" (slot {}) lacks its form \"{}\"", row.name, slot, name);
            // A form that fails to load is skipped and the later ones move up: if the second of
            // three names is missing, levels holds the first and the third, in that order.
            continue;
        }
        levels.push_back(std::move(form));
    }
    // With no form at all there is nothing to initialise, so the fighter is returned as
    // instantiated, without portrait, InitFighter or spawn point.
    if (levels.empty()) return fighter;
    if (InGameGUI* hud = InGameGUI::Current()) {
        if (Hub* panel = (player ? hud->p1Hub : hud->p2Hub).Get()) panel->SetAvatar(row.image, slot);
    }
    fighter->InitFighter(levels);
    if (MapInfo* map = currentMap.Get()) {
        if (engine::Transform* spawn = (player ? map->p1SpawmPoint : map->p2SpawmPoint).Get()) {
            fighter->transform().SetPosition(spawn->position());
        }
    }
    return fighter;
}

void InGameManager::CreatePlayer() { playerP1 = CreateFighter(GameManager::I()->player, true); }

void InGameManager::CreateNPC() { npcP2 = CreateFighter(GameManager::I()->npc, false); }

// In story mode the overlay starts to fade at 0.5 s, the goals come at 1.5 s, "ready" at 3.5 s,
// "fight" at 4.7 s and control at 5.5 s. In other modes the goals are left out and the last three
// fall at 1.5, 2.7 and 3.5 s. Reborn runs it again on the same fighters.
engine::Sequence InGameManager::StartFight() {
    ++openings_;
    fightStarted_ = false;
    if (playerP1) playerP1->PlayAnimation(kIntroPose);
    if (npcP2) npcP2->PlayAnimation(kIntroPose);
    co_await engine::WaitSeconds(kIntroPoseSeconds);
    if (LoadBattle* overlay = LoadBattle::Current()) overlay->HideLoadBattle();
    co_await engine::WaitSeconds(kOverlayFadeSeconds);
    InGameBanners* banners = InGameBanners::Current();
    if (GameManager::I()->gameMode == GameMode::ARCADE) {
        if (banners) banners->CompileStart();
        co_await engine::WaitSeconds(kStarGoalsSeconds);
    }
    // Looked up again after each wait, because a pointer taken earlier may no longer be valid.
    if ((banners = InGameBanners::Current())) banners->ExcuteReadyFX();
    if (playerP1) playerP1->PlayAnimation(kIntroPose);
    if (npcP2) npcP2->PlayAnimation(kIntroPose);
    co_await engine::WaitSeconds(kReadySeconds);
    if ((banners = InGameBanners::Current())) banners->ExcuteFightFX();
    co_await engine::WaitSeconds(kFightBannerSeconds);
    // The pause button is switched on only now, after the last wait of the opening.
    if (InGameGUI* hud = InGameGUI::Current()) {
        if (engine::GameObject* pause = hud->menuBtn.Get()) pause->SetActive(true);
    }
    if (playerP1) playerP1->StartFight();
    if (npcP2) npcP2->StartFight();
    // Set last, so fightStarted() does not report true before both fighters have been started.
    fightStarted_ = true;
}

void InGameManager::BattleEnd(bool isWin) {
    // Cleared before the rules are told, so fightStarted() already reads false while PlayerWin or
    // PlayerLose runs. The rules hear the result even when there are no banners.
    fightStarted_ = false;
    InGameBanners* banners = InGameBanners::Current();
    if (isWin) {
        GameManager::I()->PlayerWin();
        if (banners) banners->ExcuteWinFX();
    } else {
        GameManager::I()->PlayerLose();
        if (banners) banners->ExcuteLoseFX();
    }
}

// Serves one request per raised SerNewEnemy: the flag drops at the end of the call, so repeated
// calls return at once until it is raised again.
void InGameManager::CreateNewNpcEnemy() {
    if (!SerNewEnemy) return;
    if (NpcControl* npc = NpcControl::npcControl.Get(); npc && npc->temp) {
        // Must come before the spawn, because CreateNPC takes the opponent's slot from the rules.
        GameManager::I()->NextEnemy();
        engine::Log::Infof("battle: next opponent {}, {} beaten", FighterName(GameManager::I()->npc),
                           GameManager::I()->arcadeLastEnemy.size());
        StartSequence(SpawnNewEnemy());
        npc->temp = false;
    }
    SerNewEnemy = false;
}

// Old and new opponent share the scene for a while: the newcomer poses for 3 s and starts
// fighting, and the fallen one is removed another 3 s later.
engine::Sequence InGameManager::SpawnNewEnemy() {
    co_await engine::NextFrame{};
    // Kept aside, with its position, because CreateNPC overwrites npcP2; the last step needs this
    // reference to remove the fallen fighter.
    engine::Ref<BaseCharacter> old = npcP2;
    const glm::vec3 fallenAt = old ? old->transform().position() : glm::vec3(0.0f);
    CreateNPC();
    BaseCharacter* fresh = npcP2.Get();
    if (!fresh) co_return;
    // The fallen fighter goes in a few seconds; the replacement is the computer fighter the
    // next defeat is reported on, or the run would stop at its second opponent.
    if (auto* npc = dynamic_cast<NpcControl*>(fresh)) NpcControl::npcControl = npc;
    // Replaces the spawn point set by CreateFighter: an opponent that fell at (4, 0, 0) is
    // followed by one entering at (4, 30, 0).
    fresh->transform().SetPosition(fallenAt + glm::vec3(0.0f, kNewEnemyDropHeight, 0.0f));
    if (BaseCharacter* p1 = playerP1.Get()) {
        // Without this the player's fighter would still have the fallen one as its opponent.
        p1->_oppenent = npcP2;
        fresh->_oppenent = playerP1;
    }
    co_await engine::NextFrame{};
    if (!npcP2) co_return;
    npcP2->PlaySound(SoundIndex::TELEPORT);
    npcP2->PlayAnimation(kIntroPose);
    co_await engine::WaitSeconds(kNewEnemyPoseSeconds);
    if (BaseCharacter* next = npcP2.Get()) {
        next->StartFight();
        // The camera gets its new pair only when the newcomer starts to fight, not during its
        // pose.
        if (CameraFxHandle* camera = CameraFxHandle::Current(); camera && playerP1) {
            camera->SetP(&playerP1->transform(), &next->transform());
        }
    }
    co_await engine::WaitSeconds(kOldEnemyLingerSeconds);
    if (BaseCharacter* fallen = old.Get()) engine::World::Current()->DestroyImmediate(&fallen->gameObject());
}

// Only the player's fighter is revived. InitBattle is not repeated, so the arena, the current
// opponent and the links between the fighters stay as they are.
void InGameManager::Reborn() {
    ++RebornCounter;
    if (BaseCharacter* p1 = playerP1.Get()) p1->Reborn();
    if (CameraFxHandle* camera = CameraFxHandle::Current()) camera->ResetShow();
    StartSequence(StartFight());
}

void InGameManager::ChangeScene() {
    if (LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get()) loading->ShowBackground(SceneIndex::MainScene);
}

// Tells only the current pair and leaves the time scale alone; during a replacement npcP2 is the
// newcomer, so the fallen fighter is not told.
void InGameManager::OnPause() {
    if (BaseCharacter* p1 = playerP1.Get()) p1->OnPause();
    if (BaseCharacter* p2 = npcP2.Get()) p2->OnPause();
}

void InGameManager::OnResume() {
    if (BaseCharacter* p1 = playerP1.Get()) p1->OnResume();
    if (BaseCharacter* p2 = npcP2.Get()) p2->OnResume();
}
