/*
 * Builds and runs the computer's fighter. InitFighter sets up the brain, the body and the states,
 * and StartFight then enters idle. After that Update runs the current state each frame, while hits
 * arrive through TakeDamage and EnterHitReaction. The brain is optional, so each call to it is
 * guarded. The match referee and the HUD learn of a defeat from OnDead, which also decides whether
 * a survival run goes on.
 */
#include "game/combat/NpcControl.h"

#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/AudioHandle.h"
#include "game/combat/FightHud.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/FighterPanel.h"
#include "game/combat/FighterBrain.h"
#include "game/combat/MatchReferee.h"

namespace {

constexpr const char* kPowerBoosterKey = "UPPOWER";

}  // namespace

NpcControl::NpcControl() = default;

NpcControl::~NpcControl() = default;

int NpcControl::DamageTaken(int dame, bool powerBoosterOn) {
    if (!powerBoosterOn) return dame;
    // 1.3 x dame in tenths, rounded to the nearest point with halves to the even neighbour;
    // whole numbers keep 6.5 at exactly 6.5, which floating point would not.
    const long tenths = static_cast<long>(dame) * 13;
    long whole = tenths / 10;
    long rest = tenths % 10;
    // Division truncates toward zero, so a negative value is shifted to a remainder of 0 to 9
    // first. For -5, -65 tenths become -7 and 5, which rounds to -6.
    if (rest < 0) {
        rest += 10;
        whole -= 1;
    }
    // A half goes up only from an odd number: 5 gives 6.5 and stays 6, while 15 gives 19.5 and
    // becomes 20.
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) whole += 1;
    return static_cast<int>(whole);
}

void NpcControl::InitFighter(const LevelPowerInfo& lvPowerInfo) {
    // An already registered fighter keeps its place, so a replacement built while it exists does
    // not displace it.
    if (!npcControl) npcControl = this;
    temp = true;
    levelPowerInfo = lvPowerInfo;
    currentPowerLevel = 0;
    trainingMode = MatchReferee::Current().gameMode() == GameMode::TRANING;
    if (FightHud* gui = FightHud::Current()) hub = gui->FighterPanelOf(false);
    powerBoosterOn_ = engine::PlayerPrefs::GetInt(kPowerBoosterKey, 0) == 1;
    aiControl = gameObject().GetComponent<FighterBrain>();
    if (FighterBrain* brain = aiControl.Get()) brain->InitData();
    // The form index, the panel and the booster flag are set before this point, because MakeFSM
    // loads the first form and sets HP and KI from it.
    MakeFighter("NPC_");
    PreloadEveryForm();
    MakeFSM();
}

void NpcControl::MakeFSM() {
    idleState = std::make_unique<NPCIdleState>(*this);
    moveState = std::make_unique<NPCMoveState>(*this);
    for (int i = 0; i < AtkComboStateBase::kComboSteps; ++i) {
        atkComboState[static_cast<std::size_t>(i)] = std::make_unique<NPCAtkComboState>(*this, i);
    }
    dashState = std::make_unique<NPCDashState>(*this);
    blockState = std::make_unique<NPCBlockState>(*this);
    counterState = std::make_unique<NPCCounterState>(*this);
    chargeEnergyState = std::make_unique<NPCChargeEnergyState>(*this);
    normalMoveState = std::make_unique<NPCNormalMoveState>(*this);
    ultimateMoveState = std::make_unique<NPCUltimateMoveState>(*this);
    superMoveState = std::make_unique<NPCSuperMoveState>(*this);
    hitNormalState = std::make_unique<NPCHitNormalState>(*this);
    hitHardState = std::make_unique<NPCHitHardState>(*this);
    deadState = std::make_unique<NPCDeadState>(*this);
    winState = std::make_unique<NPCWinState>(*this);
    // The states are built first, since loading the form ends in LoadStateData, which works on the
    // whole fighter.
    LoadLevelPower();
    ResetToNullState();
}

void NpcControl::LoadLevelPower() {
    const CharacterInfo& form = currentPowerData();
    if (animator) animator->ChangeSkin(form.animatorController);
    maxKI = form.maxKI;
    // A fighter starts with half its KI but full HP. Each maximum is stored before the value that
    // is measured against it.
    SetKI(maxKI * 0.5f);
    maxHP = form.maxHP;
    SetHP(maxHP);
    def = form.def;
    LoadStateData();
}

void NpcControl::LoadStateData() {
    LoadStatesOf(*this);
    ShowKiCosts();
}

void NpcControl::PowerUpLevel() {
    // Nothing is reloaded when there is no form to advance to.
    if (!AdvancePowerLevel()) return;
    const CharacterInfo& form = currentPowerData();
    const CharacterInfo& previous = previousPowerData();
    if (form.animatorController != previous.animatorController) {
        if (animator) animator->ChangeSkin(form.animatorController);
        if (FighterPanel* panel = hub.Get()) panel->ShowForm(form.animatorController);
    }
    maxKI = form.maxKI;
    // The amount of KI is kept; setting it again applies the new maximum. HP instead keeps the
    // damage taken: 300 of 500 becomes 600 when the maximum rises to 800.
    SetKI(_ki);
    // The maximum first, so the HUD shows the new share at once; HP grows by the maximum's growth.
    maxHP = form.maxHP;
    SetHP(_hp + form.maxHP - previous.maxHP);
    def = form.def;
    LoadStateData();
    if (audioHandle) audioHandle->LoadAudio(form.soundData);
}

void NpcControl::StartFight() {
    BaseCharacter::StartFight();
    damageTally = {};
    ChangeState(idleState.get());
}

void NpcControl::OnGetDame(int dame) {
    const int taken = DamageTaken(dame, powerBoosterOn_);
    // The hit reaction starts after the damage, so the state still tells whether this hit
    // lands on a fighter already reeling.
    const StateID now = stateID();
    // A hit on a fighter that is not reeling begins a new combo. Hits of 10 and then 15 during the
    // reaction count as 2 hits and 25 damage.
    if (now != StateID::HitNormalStateID && now != StateID::HitHardStateID) damageTally.comboHits = damageTally.comboDamage = 0;
    damageTally.lastHit = taken;
    ++damageTally.comboHits;
    constexpr int kMost = std::numeric_limits<int>::max();
    // The room left is compared before adding, because a signed overflow would be undefined; the
    // sum stops at the largest int instead.
    damageTally.comboDamage = taken > kMost - damageTally.comboDamage ? kMost : damageTally.comboDamage + taken;
    damageTally.total = taken > kMost - damageTally.total ? kMost : damageTally.total + taken;
    // Training leaves HP alone, though the tally above has already counted the hit.
    if (!trainingMode) SetHP(_hp - taken);
}

void NpcControl::TakeDamage(int dame) { OnGetDame(dame); }

void NpcControl::EnterHitReaction(const HitData& hit, bool hard) {
    if (hard) {
        EnterHitState(*hitHardState, hit);
    } else {
        EnterHitState(*hitNormalState, hit);
    }
}

void NpcControl::OnDead() {
    MatchReferee& referee = MatchReferee::Current();
    FightHud* gui = FightHud::Current();
    // While the survival run goes on, the player gets no OnWin and the battle is not ended; a new
    // enemy is requested instead.
    if (referee.gameMode() == GameMode::SURVIVAL && !referee.CheckEndSurvivalMode()) {
        if (NpcControl* registered = npcControl.Get()) registered->temp = true;
        referee.RequestNewEnemy();
        if (gui) gui->ActShowNewEnemy();
    } else {
        // The player's OnWin clears the pending-opponent flag on the registered computer fighter.
        if (BaseCharacter* opponent = _oppenent.Get()) opponent->OnWin();
        referee.BattleEnd(true);
        if (gui) gui->ActEndFight(true);
    }
    ChangeState(deadState.get());
    BaseCharacter::OnDead();
}

void NpcControl::OnWin() {
    FightHud::PauseTime = true;
    ChangeState(winState.get());
    BaseCharacter::OnWin();
}

void NpcControl::AlertAI(StateID stateID) {
    if (FighterBrain* brain = aiControl.Get()) brain->Alert(stateID);
}

void NpcControl::AlertUltimateMove() {
    if (FighterBrain* brain = aiControl.Get()) brain->AlertUltimateMove();
}

void NpcControl::Update() {
    // Before InitFighter has supplied forms there is no state to run.
    if (levelPowerInfo.empty()) return;
    currentState->ExcuseState();
    currentState->CheckNextState();
    // Alerts are cleared last, so both state calls above can still act on them. One raised after
    // this point lasts through this fighter's next update.
    if (FighterBrain* brain = aiControl.Get()) brain->ResetAlertData();
}
