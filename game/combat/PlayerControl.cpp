/*
 * Builds and runs the player's fighter. InitFighter reads the boosters, creates the input sampler
 * and builds the states; StartFight enters idle. Each Update samples the controls before the
 * current state acts on them. State changes are passed on to the opponent, which is how a computer
 * fighter's brain hears of them. Boosters raise the maximum HP and KI of every form, so both
 * loading a form and powering up go through the same Boosted helpers.
 */
#include "game/combat/PlayerControl.h"

#include "engine/core/Sequence.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/AudioHandle.h"
#include "game/audio/Vibration.h"
#include "game/combat/FightHud.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/FighterPanel.h"
#include "game/combat/MatchReferee.h"
#include "game/combat/NpcControl.h"

namespace {

constexpr const char* kHpBoosterKey = "UPHP";
constexpr const char* kKiBoosterKey = "UPKI";

}  // namespace

PlayerControl::PlayerControl() = default;

PlayerControl::~PlayerControl() = default;

bool PlayerControl::IsBoosterOn(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

int PlayerControl::BoostedMaxHP(const CharacterInfo& form) const {
    const float base = static_cast<float>(form.maxHP);
    // The bonus is added in floating point and the fraction is then cut off, not rounded.
    return static_cast<int>(base + (hpBoosterOn_ ? base * kBoosterBonus : 0.0f));
}

float PlayerControl::BoostedMaxKI(const CharacterInfo& form) const {
    float value = form.maxKI;
    if (kiBoosterOn_) value += value * kBoosterBonus;
    return value;
}

float PlayerControl::ChargeKiCap() const {
    const float formMax = currentPowerData().maxKI;
    // With the booster on, a form maximum of 100 gives a cap of 130. It is worked out from the
    // form's own value, not from the boosted maxKI.
    return kiBoosterOn_ ? formMax + formMax / 10.0f * 3.0f : formMax;
}

void PlayerControl::InitFighter(const LevelPowerInfo& lvPowerInfo) {
    levelPowerInfo = lvPowerInfo;
    currentPowerLevel = 0;
    trainingMode = MatchReferee::Current().gameMode() == GameMode::TRANING;
    if (FightHud* gui = FightHud::Current()) hub = gui->FighterPanelOf(true);
    // Both boosters are read before MakeFSM, because loading the first form there already uses
    // them. Later changes to the stored settings do not reach this fighter.
    hpBoosterOn_ = IsBoosterOn(kHpBoosterKey);
    kiBoosterOn_ = IsBoosterOn(kKiBoosterKey);
    MakeFighter("Player_");
    PreloadEveryForm();
    // Update takes a missing sampler to mean that the fighter is not built yet.
    inputCtr = std::make_unique<InputManager>();
    MakeFSM();
}

void PlayerControl::MakeFSM() {
    idleState = std::make_unique<PlayerIdleState>(*this);
    moveState = std::make_unique<PlayerMoveState>(*this);
    for (int i = 0; i < AtkComboStateBase::kComboSteps; ++i) {
        atkComboState[static_cast<std::size_t>(i)] = std::make_unique<PlayerAtkComboState>(*this, i);
    }
    dashState = std::make_unique<PlayerDashState>(*this);
    blockState = std::make_unique<PlayerBlockState>(*this);
    counterState = std::make_unique<PlayerCounterState>(*this);
    chargeEnergyState = std::make_unique<PlayerChargeEnergyState>(*this);
    normalMoveState = std::make_unique<PlayerNormalMoveState>(*this);
    ultimateMoveState = std::make_unique<PlayerUltimateMoveState>(*this);
    superMoveState = std::make_unique<PlayerSuperMoveState>(*this);
    hitNormalState = std::make_unique<PlayerHitNormalState>(*this);
    hitHardState = std::make_unique<PlayerHitHardState>(*this);
    deadState = std::make_unique<PlayerDeadState>(*this);
    winState = std::make_unique<PlayerWinState>(*this);
    // Loading the form comes after the states exist, since it also loads their data.
    LoadLevelPower();
    ResetToNullState();
}

void PlayerControl::LoadLevelPower() {
    const CharacterInfo& form = currentPowerData();
    if (animator) animator->ChangeSkin(form.animatorController);
    maxKI = BoostedMaxKI(form);
    SetKI(maxKI * 0.5f);
    maxHP = BoostedMaxHP(form);
    SetHP(maxHP);
    const int carried = MatchReferee::Current().currentHP();
    // In survival the HP left from the last victory replaces the full HP set above. A carried
    // value of 0 means there is none, and the fighter keeps full HP.
    if (MatchReferee::Current().gameMode() == GameMode::SURVIVAL && carried >= 1) SetHP(carried);
    def = form.def;
    LoadStateData();
}

void PlayerControl::LoadStateData() {
    LoadStatesOf(*this);
    ShowKiCosts();
}

void PlayerControl::PowerUpLevel() {
    if (!AdvancePowerLevel()) return;
    const CharacterInfo& form = currentPowerData();
    const CharacterInfo& previous = previousPowerData();
    if (form.animatorController != previous.animatorController) {
        if (animator) animator->ChangeSkin(form.animatorController);
        if (FighterPanel* panel = hub.Get()) panel->ShowForm(form.animatorController);
    }
    maxKI = BoostedMaxKI(form);
    const int newMax = BoostedMaxHP(form);
    // The old form's maximum is boosted too, so the difference is the real growth. Using the plain
    // value would hand the booster's bonus out again at each power-up.
    const int previousMax = BoostedMaxHP(previous);
    // The maximum first, so the HUD shows the new share at once; HP grows by the maximum's growth.
    maxHP = newMax;
    SetHP(_hp + newMax - previousMax);
    def = form.def;
    LoadStateData();
    if (audioHandle) audioHandle->LoadAudio(form.soundData);
}

void PlayerControl::StartFight() {
    BaseCharacter::StartFight();
    ChangeState(idleState.get());
}

void PlayerControl::OnStateEntered(BasicState& state) {
    // The alert carries just the state's ID, and without an opponent nothing is sent.
    if (BaseCharacter* opponent = _oppenent.Get()) opponent->AlertAI(state.ID());
}

void PlayerControl::TakeDamage(int dame) {
    // Training hits leave HP unchanged, but the hit reaction is a separate call and does not
    // depend on this check.
    if (!trainingMode) SetHP(_hp - dame);
}

void PlayerControl::EnterHitReaction(const HitData& hit, bool hard) {
    if (hard) {
        EnterHitState(*hitHardState, hit);
    } else {
        EnterHitState(*hitNormalState, hit);
    }
}

void PlayerControl::HitFeedback() { Vibration::HitPulse(); }

void PlayerControl::OnDead() {
    // The loss is reported and the HUD told before the opponent's OnWin and this fighter's own
    // dead state.
    MatchReferee::Current().BattleEnd(false);
    if (FightHud* gui = FightHud::Current()) gui->ActEndFight(false);
    if (BaseCharacter* opponent = _oppenent.Get()) opponent->OnWin();
    ChangeState(deadState.get());
    BaseCharacter::OnDead();
}

void PlayerControl::OnWin() {
    // A won fight has no next opponent waiting, so the flag set when the computer fighter was
    // built is cleared.
    if (NpcControl* npc = NpcControl::npcControl.Get()) npc->temp = false;
    FightHud::PauseTime = true;
    ChangeState(winState.get());
    BaseCharacter::OnWin();
}

void PlayerControl::Update() {
    if (!inputCtr) return;
    inputCtr->UpdateInput();
    currentState->ExcuseState();
    // The current state is looked up again here, so a change made during ExcuseState already takes
    // effect for this check.
    currentState->CheckNextState();
    // Once the time is up the player's HP is drained, unless the player has already won.
    if (FightHud::EndTIme && !_hasWon) StartSequence(TimeOutDrain());
}

engine::Sequence PlayerControl::TimeOutDrain() {
    // HP is read again on each pass, so damage taken meanwhile shortens the drain. From 3 HP it
    // takes one point in each of three steps, with a frame between them. It calls SetHP directly,
    // so the training check in TakeDamage does not apply.
    while (_hp > 0) {
        SetHP(_hp - 1);
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}
