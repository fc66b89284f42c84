#pragma once

#include <array>
#include <memory>

#include "engine/core/Sequence.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/InputManager.h"
#include "game/combat/states/player/PlayerAtkComboState.h"
#include "game/combat/states/player/PlayerBlockState.h"
#include "game/combat/states/player/PlayerChargeEnergyState.h"
#include "game/combat/states/player/PlayerCounterState.h"
#include "game/combat/states/player/PlayerDashState.h"
#include "game/combat/states/player/PlayerDeadState.h"
#include "game/combat/states/player/PlayerHitHardState.h"
#include "game/combat/states/player/PlayerHitNormalState.h"
#include "game/combat/states/player/PlayerIdleState.h"
#include "game/combat/states/player/PlayerMoveState.h"
#include "game/combat/states/player/PlayerNormalMoveState.h"
#include "game/combat/states/player/PlayerSuperMoveState.h"
#include "game/combat/states/player/PlayerUltimateMoveState.h"
#include "game/combat/states/player/PlayerWinState.h"

// The player's fighter, driven by the on-screen controls. Its HP and KI boosters come from the
// preferences, it carries its HP through a survival run, and every state it enters is reported
// to the opponent's brain.
class PlayerControl final : public BaseCharacter {
public:
    PlayerControl();
    ~PlayerControl() override;

    std::unique_ptr<InputManager> inputCtr;
    std::unique_ptr<PlayerIdleState> idleState;
    std::unique_ptr<PlayerMoveState> moveState;
    std::array<std::unique_ptr<PlayerAtkComboState>, AtkComboStateBase::kComboSteps> atkComboState;
    std::unique_ptr<PlayerDashState> dashState;
    std::unique_ptr<PlayerBlockState> blockState;
    std::unique_ptr<PlayerCounterState> counterState;
    std::unique_ptr<PlayerChargeEnergyState> chargeEnergyState;
    std::unique_ptr<PlayerNormalMoveState> normalMoveState;
    std::unique_ptr<PlayerUltimateMoveState> ultimateMoveState;
    std::unique_ptr<PlayerSuperMoveState> superMoveState;
    std::unique_ptr<PlayerHitNormalState> hitNormalState;
    std::unique_ptr<PlayerHitHardState> hitHardState;
    std::unique_ptr<PlayerDeadState> deadState;
    std::unique_ptr<PlayerWinState> winState;

    void InitFighter(const LevelPowerInfo& lvPowerInfo) override;
    void StartFight() override;
    void OnDead() override;
    void OnWin() override;
    void PowerUpLevel() override;

    // The KI cap of the charge state: the form's maximum, plus the KI booster's share.
    float ChargeKiCap() const;
    // True while the preference of this booster ("UPHP", "UPKI") is armed.
    static bool IsBoosterOn(const char* key);

    // Reads the controls, runs the state, and drains HP while the match clock has run out.
    void Update() override;

protected:
    void MakeFSM() override;
    void LoadLevelPower() override;
    void LoadStateData() override;
    void TakeDamage(int dame) override;
    void EnterHitReaction(const HitData& hit, bool hard) override;
    void HitFeedback() override;
    // Reports the state entered to the opponent's brain.
    void OnStateEntered(BasicState& state) override;

private:
    // One of the side-by-side time-out drains: a point per frame until HP is gone.
    engine::Sequence TimeOutDrain();
    // A form's maximum HP and KI with the boosters applied.
    int BoostedMaxHP(const CharacterInfo& form) const;
    float BoostedMaxKI(const CharacterInfo& form) const;

    // The boosters armed for this fight, read once when the fighter is built.
    bool hpBoosterOn_ = false;
    bool kiBoosterOn_ = false;
};
