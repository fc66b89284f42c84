/*
 * Leads camera and screens once a fight is decided or a survival opponent falls, and registers
 * itself as the FightHud that fighters reach. Both cases run as sequences, and a new call stops
 * the earlier run of its kind. The replacement of an opponent also waits for startShowDeadOne,
 * which has to be set from outside.
 */
#include "game/match/InGameGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/MatchReferee.h"
#include "game/effects/CameraFxHandle.h"
#include "game/match/Hub.h"
#include "game/ui/ViewManager.h"

InGameGUI* InGameGUI::Current() {
    if (IsInstanceValid()) return I();
    // Looks for an existing object first, so I() is reached only when there is one.
    return engine::FindObjectOfType<InGameGUI>() ? I() : nullptr;
}

void InGameGUI::Awake() { FightHud::Install(this); }

void InGameGUI::OnDestroy() {
    // Another HUD may have been installed since; it must not be removed.
    if (FightHud::Current() == this) FightHud::Install(nullptr);
}

FighterPanel* InGameGUI::FighterPanelOf(bool player) { return (player ? p1Hub : p2Hub).Get(); }

void InGameGUI::ShowPushButton(bool show) {
    if (engine::GameObject* button = pushBtn.Get()) button->SetActive(show);
}

void InGameGUI::ActEndFight(bool isPlayerWin) {
    startShowDeadOne = false;
    if (engine::GameObject* warning = Warning.Get()) warning->SetActive(false);
    if (engine::GameObject* menu = menuBtn.Get()) menu->SetActive(false);
    StopSequence(endFight_);
    endFight_ = StartSequence(EndFightSequence(isPlayerWin));
}

engine::Sequence InGameGUI::EndFightSequence(bool isPlayerWin) {
    CameraFxHandle* camera = CameraFxHandle::Current();
    // The loser is shown first: P2 when the player won, P1 otherwise.
    if (camera) isPlayerWin ? camera->ShowP2() : camera->ShowP1();
    co_await engine::WaitSeconds(kEndShotSeconds);
    camera = CameraFxHandle::Current();
    if (camera) isPlayerWin ? camera->ShowP1() : camera->ShowP2();
    co_await engine::WaitSeconds(kEndShotSeconds);
    if (isPlayerWin) {
        ViewManager::SwitchView(ViewIndex::RewardView);
    } else if (temp) {
        // Uses up the continue offer, so the next defeat goes to the result.
        temp = false;
        ViewManager::SwitchView(ViewIndex::Reborn);
    } else {
        ViewManager::SwitchView(ViewIndex::RewardView);
    }
}

void InGameGUI::ActShowNewEnemy() {
    // Cleared before the sequence starts; a value left from the previous fall would end its wait
    // at once.
    startShowDeadOne = false;
    StopSequence(newEnemy_);
    newEnemy_ = StartSequence(NewEnemySequence());
}

engine::Sequence InGameGUI::NewEnemySequence() {
    if (CameraFxHandle* camera = CameraFxHandle::Current()) camera->ShowP2();
    co_await engine::WaitUntil([this] { return startShowDeadOne; });
    co_await engine::WaitSeconds(kNewEnemyDelay);
    MatchReferee::Current().CreateNewNpcEnemy();
}
