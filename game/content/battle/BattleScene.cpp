/*
 * Assembles the battle scene: a controller object, a camera rig, the player marker and the HUD.
 * BattleHudPrefab hands back a detached tree plus raw pointers into it, and those pointers are
 * copied into the Hub, InGameGUI and InGameBanners components while the tree is still outside the
 * scene. Build then adds the four objects in a fixed order, controller first, and the scene takes
 * ownership of each.
 */
#include "game/content/battle/BattleScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/battle/BattleHudPrefab.h"
#include "game/content/battle/PlayerMarker.h"
#include "game/content/battle/TrainingPrefabs.h"
#include "game/content/maps/ArenaLayout.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/CameraShake.h"
#include "game/match/BattleFlags.h"
#include "game/match/GameManager.h"
#include "game/match/Hub.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"

namespace content {
namespace {

constexpr engine::Color kVoid = engine::Color::FromBytes(8, 8, 16);

// Copies pointers, not widgets: the HUD tree keeps owning them, so a Hub must not outlive its
// tree. The loop follows the three entries of parts.kiMarks, so hub.KiMarks needs at least that
// many slots.
void Wire(Hub& hub, const BattleHudPrefab::HubParts& parts) {
    hub.IMG_AVATAR = parts.avatar;
    hub.IMG_HP = parts.hp;
    hub.IMG_KI = parts.ki;
    hub.IMG_DELAYHP = parts.delayHp;
    hub.Name_Chrt = parts.name;
    hub.HpTxt = parts.hpText;
    hub.KiTxt = parts.kiText;
    hub.KiShortTxt = parts.kiShort;
    for (size_t i = 0; i < parts.kiMarks.size(); ++i) hub.KiMarks[i] = parts.kiMarks[i];
}

// CameraFxHandle sits on the parent and CameraShake on the child that holds the camera, so a
// change to one transform adds to the other instead of overwriting it.
std::unique_ptr<engine::GameObject> CameraRig() {
    auto rig = std::make_unique<engine::GameObject>("CameraRig");
    rig->transform().SetPosition({ArenaLayout::kCameraRest.x, ArenaLayout::kCameraRest.y, CameraFxHandle::kCameraZ});
    rig->AddComponent<CameraFxHandle>();
    engine::GameObject* eye = rig->AddChild("Main Camera");
    eye->SetTag("MainCamera");
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(CameraFxHandle::kRestSize);
    camera->SetBackgroundColor(kVoid);
    eye->AddComponent<CameraShake>();
    return rig;
}

// Reads GameManager's gameMode once while building, so the mode has to be chosen before the scene
// is built.
std::unique_ptr<engine::GameObject> Hud() {
    BattleHudPrefab::Parts parts = BattleHudPrefab::Build();
    engine::GameObject& root = *parts.root;
    // The panels are given their pictures before they wake.
    Hub* p1 = parts.p1.root->AddComponent<Hub>();
    Wire(*p1, parts.p1);
    Hub* p2 = parts.p2.root->AddComponent<Hub>();
    p2->kiFromRight = true;
    Wire(*p2, parts.p2);

    InGameGUI* gui = root.AddComponent<InGameGUI>();
    gui->p1Hub = p1;
    gui->p2Hub = p2;
    gui->menuBtn = parts.menuBtn;
    gui->pushBtn = parts.pushBtn;
    gui->Warning = parts.warning;

    InGameBanners* banners = root.AddComponent<InGameBanners>();
    banners->readyImg = parts.readyImg;
    banners->fightImg = parts.fightImg;
    banners->koImg = parts.koImg;
    banners->winImg = parts.winImg;
    banners->loseImg = parts.loseImg;
    banners->TimeOut = parts.timeOut;
    banners->StartComlile = parts.startComlile;
    banners->StarBooster = parts.starBooster;
    banners->Star80hp = parts.star80hp;
    banners->Star3Minute = parts.star3Minute;
    // The training room's panel, meter and boxes: built for training only, so no other fight
    // pays for them.
    if (GameManager::I()->gameMode == GameMode::TRANING) TrainingPrefabs::AddToHud(root);
    engine::Ref<InGameBanners> target(banners);
    // The listener holds a Ref and tests it, so a press after the banners are gone does nothing.
    parts.pauseButton->onClick().AddListener([target] {
        if (target) target->OnPause();
    });
    // A member of a local is not moved implicitly on return, so the unique_ptr needs the explicit
    // move. The object itself stays put, and the pointers wired above remain valid.
    return std::move(parts.root);
}

}  // namespace

void BattleScene::Build(engine::Scene& scene) {
    // Nothing of the last battle's shared flags reaches this one.
    BattleFlags::Reset();
    // The controller first: it puts the battle's referee in charge before the HUD's panels wake.
    auto controller = std::make_unique<engine::GameObject>("InGameManager");
    controller->AddComponent<InGameManager>();
    scene.Add(std::move(controller));
    scene.Add(CameraRig());
    scene.Add(PlayerMarker::Build());
    scene.Add(Hud());
}

}  // namespace content
