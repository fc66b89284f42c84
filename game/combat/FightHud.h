#pragma once

class FighterPanel;

// The battle HUD as the fighters see it: their two panels, the push button of a beam struggle,
// the screens that follow a decided fight or a fallen survival opponent, and the flags the clock
// and the fighters share. The battle HUD installs itself while it lives (as the battle scene
// installs its MatchReferee); with none installed the fighters fight without a HUD (rule tests,
// benchmarks, tools) and only the shared flags remain.
class FightHud {
public:
    FightHud() = default;
    virtual ~FightHud();
    FightHud(const FightHud&) = delete;
    FightHud& operator=(const FightHud&) = delete;

    // The HUD in charge, or null when none is installed.
    static FightHud* Current();
    // Puts a HUD in charge (null: none). Not owned; a HUD that goes away removes itself.
    static void Install(FightHud* hud);

    // The fight is decided and the clock stopped.
    static inline bool PauseTime = false;
    // The clock has run out: the player's fighter drains every frame until it falls.
    static inline bool EndTIme = false;

    bool startShowDeadOne = false;  // the fallen fighter has landed

    // The panel of the player's fighter (player) or of the computer's; may be null.
    virtual FighterPanel* FighterPanelOf(bool player) = 0;
    // The fight is decided: show the fallen and the winner, then what follows.
    virtual void ActEndFight(bool isPlayerWin) = 0;
    // A survival opponent fell: once it is down, bring the next one.
    virtual void ActShowNewEnemy() = 0;
    // Shows or hides the push button of a beam struggle.
    virtual void ShowPushButton(bool show) = 0;
};
