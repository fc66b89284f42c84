#pragma once

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "game/combat/FightHud.h"
#include "game/core/SingletonMono.h"

namespace engine {
class GameObject;
}
class Hub;

// The battle HUD's controller, as far as the fight itself needs it: the two fighter panels,
// the push button of a beam struggle, the flags the clock and the fighters share, and the
// sequences that lead the camera and the screens when a fight is decided or a survival
// opponent is replaced. The banners, the clock and the layout are added by the battle scene.
class InGameGUI : public SingletonMono<InGameGUI>, public FightHud {
public:
    // Seconds the camera stays on each fighter after a fight is decided.
    static constexpr float kEndShotSeconds = 3.0f;
    // Seconds between the fallen survival opponent landing and its replacement.
    static constexpr float kNewEnemyDelay = 1.0f;

    engine::Ref<Hub> p1Hub;  // the player's panel
    engine::Ref<Hub> p2Hub;  // the computer fighter's panel
    engine::Ref<engine::GameObject> menuBtn;  // the pause button
    engine::Ref<engine::GameObject> pushBtn;  // the push button of a beam struggle
    engine::Ref<engine::GameObject> Warning;  // the low-time warning
    bool temp = true;               // the continue offer has not been used in this battle

    // PauseTime, EndTIme and startShowDeadOne are the fighters' side of the HUD (FightHud).
    // The quick-win star condition was met.
    static inline bool star3minute = false;

    // The HUD of the running battle, or null outside a battle (never creates one).
    static InGameGUI* Current();

    // The fight is decided: show the fallen and the winner, then the continue offer (once per
    // battle) or the result.
    void ActEndFight(bool isPlayerWin) override;
    // A survival opponent fell: once it is down, bring the next one.
    void ActShowNewEnemy() override;
    // Shows or hides the push button of a beam struggle.
    void ShowPushButton(bool show) override;
    // p1Hub for the player's fighter, p2Hub for the computer's.
    FighterPanel* FighterPanelOf(bool player) override;

    // The HUD is in charge of the fight while it lives.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence EndFightSequence(bool isPlayerWin);
    engine::Sequence NewEnemySequence();

    engine::SequenceHandle endFight_;
    engine::SequenceHandle newEnemy_;
};
