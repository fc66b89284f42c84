#pragma once

#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/states/npc/NPCAtkComboState.h"
#include "game/combat/states/npc/NPCBlockState.h"
#include "game/combat/states/npc/NPCChargeEnergyState.h"
#include "game/combat/states/npc/NPCCounterState.h"
#include "game/combat/states/npc/NPCDashState.h"
#include "game/combat/states/npc/NPCDeadState.h"
#include "game/combat/states/npc/NPCHitHardState.h"
#include "game/combat/states/npc/NPCHitNormalState.h"
#include "game/combat/states/npc/NPCIdleState.h"
#include "game/combat/states/npc/NPCMoveState.h"
#include "game/combat/states/npc/NPCNormalMoveState.h"
#include "game/combat/states/npc/NPCSuperMoveState.h"
#include "game/combat/states/npc/NPCUltimateMoveState.h"
#include "game/combat/states/npc/NPCWinState.h"

class FighterBrain;

// The computer's fighter. Its states hand every decision to its brain (a FighterBrain, the AI's AIControl), which
// changes state through ChangeState or the states' own restart operations.
class NpcControl final : public BaseCharacter {
public:
    // The power booster's extra damage on the computer's fighter.
    static constexpr float kPowerBoosterFactor = 1.3f;

    NpcControl();
    ~NpcControl() override;

    // The registered computer fighter (a survival replacement registers only once the old one
    // has gone).
    static inline engine::Ref<NpcControl> npcControl;

    std::unique_ptr<NPCIdleState> idleState;
    std::unique_ptr<NPCMoveState> moveState;
    std::array<std::unique_ptr<NPCAtkComboState>, AtkComboStateBase::kComboSteps> atkComboState;
    int currentAtkIndex = 0;
    std::unique_ptr<NPCDashState> dashState;
    std::unique_ptr<NPCBlockState> blockState;
    std::unique_ptr<NPCCounterState> counterState;
    std::unique_ptr<NPCChargeEnergyState> chargeEnergyState;
    std::unique_ptr<NPCNormalMoveState> normalMoveState;
    std::unique_ptr<NPCUltimateMoveState> ultimateMoveState;
    std::unique_ptr<NPCSuperMoveState> superMoveState;
    std::unique_ptr<NPCHitNormalState> hitNormalState;
    std::unique_ptr<NPCHitHardState> hitHardState;
    std::unique_ptr<NPCDeadState> deadState;
    std::unique_ptr<NPCWinState> winState;
    engine::Ref<FighterBrain> aiControl;
    bool temp = false;  // a new survival opponent is pending; read and cleared by the battle scene
    // What the player's hits have taken from this fighter (in training, what they would have
    // taken): the last hit, the combo in progress (hits landed while it was still reeling from
    // the one before) and the whole fight.
    struct DamageTally {
        int lastHit = 0;
        int comboHits = 0;
        int comboDamage = 0;
        int total = 0;
    };
    DamageTally damageTally;

    void InitFighter(const LevelPowerInfo& lvPowerInfo) override;
    void StartFight() override;
    void OnDead() override;
    void OnWin() override;
    void AlertAI(StateID stateID) override;
    void AlertUltimateMove() override;
    void PowerUpLevel() override;

    // The computer's damage rule: the power booster makes every hit 30 % stronger, rounded to
    // the nearest whole point (halves to even).
    void OnGetDame(int dame);
    // The HP a hit of this strength costs the computer's fighter.
    static int DamageTaken(int dame, bool powerBoosterOn);
    // KI exactly at its maximum.
    bool IsMaxKi() const { return _ki == maxKI; }
    // Unit vector toward the opponent, for aiming blasts and beams.
    glm::vec2 GetSkillDirection() const { return GetOpDirection(); }
    void SetAtkIndex(int index) { currentAtkIndex = index; }

    // Runs the state, then clears the brain's one-frame alerts.
    void Update() override;

protected:
    void MakeFSM() override;
    void LoadLevelPower() override;
    void LoadStateData() override;
    void TakeDamage(int dame) override;
    void EnterHitReaction(const HitData& hit, bool hard) override;

private:
    bool powerBoosterOn_ = false;  // read once when the fighter is built
};
