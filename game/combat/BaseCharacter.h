#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/SequenceHandle.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/states/BasicState.h"
#include "game/combat/states/NullState.h"
#include "game/combat/states/StateID.h"
#include "game/data/CharacterInfo.h"
#include "game/data/HitData.h"
#include "game/data/HitDataIndexName.h"
#include "game/data/Projectile.h"
#include "game/skills/SkillFighter.h"

enum class SoundIndex : int;  // game/data/SoundIndex.h; declared so its users alone rebuild when it changes

namespace engine {
class Transform;
class Sequence;
}  // namespace engine

class AudioHandle;
class BaseSkill;
class FighterAnimator;
class FighterEffectSpam;
class FighterMoveController2D;
class FighterPanel;
class GhostEffect;

// The forms of one fighter, base form first; shared, read-only records.
using LevelPowerInfo = std::vector<std::shared_ptr<const CharacterInfo>>;

// What the player's fighter and the computer's fighter share: HP, KI and the current form, the
// opponent, the components a fighter is drawn, moved and heard with, the current state of its
// state machine, and the hooks through which hits are dealt and received.
class BaseCharacter : public SkillFighter {
public:
    // KI a landed combo step gives back while below the form's cap.
    static constexpr float kComboKiReward = 5.0f;
    // KI a transformation costs.
    static constexpr float kTransformKiCost = 50.0f;
    // Share of the form's maximum the HP and KI boosters add.
    static constexpr float kBoosterBonus = 0.3f;
    // How far in front of the contact point a hit spark shows, world units.
    static constexpr float kHitFxLead = 10.0f;
    // Instances of each hit spark built up front: a flurry shows several at once.
    static constexpr int kHitFxPreload = 6;
    static constexpr int kHitFxLimit = 10;
    // State changes one fighter may make in one frame. A fight makes a few at most; table tests
    // that drive one fighter through many states in a single frame stay well below.
    static constexpr int kMaxStateChangesPerFrame = 32;

    BaseCharacter();
    ~BaseCharacter() override;

    engine::Ref<BaseCharacter> _oppenent;  // set by the battle scene once both fighters exist
    engine::LayerMask opMask;              // the opponent's layers, for this fighter's projectiles
    engine::Ref<FighterAnimator> animator;
    engine::Ref<FighterEffectSpam> effectSpam;
    engine::Ref<GhostEffect> ghostEffect;
    engine::Ref<AudioHandle> audioHandle;
    engine::Ref<FighterMoveController2D> moveHandler;
    LevelPowerInfo levelPowerInfo;
    int currentPowerLevel = 0;
    engine::Ref<engine::Transform> bodyTrans;  // "BODY": mirrored for facing, tilted in the air
    engine::Ref<engine::Transform> tmpTrans;   // under BODY: turns body offsets into world points
    engine::Ref<engine::Transform> _trans;     // the fighter's root
    bool isFacingRight = false;
    bool canBeAtkCombo = true;
    bool canBeDashAtk = false;   // the opponent may teleport-attack this fighter now
    bool canCounterAtk = false;  // in the counter stance, able to answer a counterable hit
    bool _isDead = false;
    BasicState* currentState = nullptr;  // one of this fighter's own states
    bool trainingMode = false;           // training match: this fighter takes no damage
    engine::Ref<FighterPanel> hub;       // this fighter's HUD panel; may be empty
    int maxHP = 0;
    int _hp = 0;
    float maxKI = 0.0f;
    float _ki = 0.0f;
    int def = 0;
    HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;

    // The form being fought in.
    const CharacterInfo& currentPowerData() const;
    // The form before the current one; only meaningful right after a level-up.
    const CharacterInfo& previousPowerData() const;
    bool isMaxPowerLevel() const;
    bool showPowerAura() const { return currentPowerLevel > 0; }
    bool isDead() const { return _isDead; }
    StateID stateID() const;
    bool isTraining() const { return trainingMode; }

    int HP() const { return _hp; }
    // Stores HP. At 0 or less the death handling runs (once per life: a fight ends once);
    // otherwise the HUD panel shows the new value. No upper clamp.
    void SetHP(int value);
    float KI() const { return _ki; }
    // Stores KI and shows it on the HUD panel; no clamp, the states keep it in range.
    void SetKI(float value);
    // Marks what the current form's KI moves cost on the HUD panel's KI bar.
    void ShowKiCosts();
    // The player pressed a move the KI does not cover (KI below `cost`): the panel says so.
    void RefuseForKi(float cost);

    // After a continue: half the maximum HP and alive again.
    virtual void Reborn();
    // Builds the fighter from its forms (base first) right after the template is instantiated.
    virtual void InitFighter(const LevelPowerInfo& lvPowerInfo) = 0;
    // The fight begins: back to idle.
    virtual void StartFight();
    virtual void PlayAnimation(std::string_view animName);
    virtual void PlaySound(SoundIndex sound);
    // A hit reaches this fighter (a melee hit, a projectile, a beam or a counter).
    void OnGetHit(const HitData& hit, glm::vec3 position) override;
    // This fighter's melee hit box touched the opponent at this point.
    virtual void hitOpponent(glm::vec3 position);
    virtual void OnDead();
    virtual void OnWin();
    virtual void OnPause();
    virtual void OnResume();
    // The opponent entered a state (forwarded to the computer's brain).
    virtual void AlertAI(StateID stateID) { (void)stateID; }
    // The opponent began charging its ultimate move (forwarded to the computer's brain).
    virtual void AlertUltimateMove() {}
    // Switches state unless dead: exit the old, enter the new. A change asked for while another
    // is under way (from a state's exit or entry) waits until that one is done, with a warning;
    // past kMaxStateChangesPerFrame changes in one frame further changes are refused, with one
    // error line.
    virtual void ChangeState(BasicState* next);
    // One transformation, when KI is full in the charge state; beyond the last form nothing changes.
    virtual void PowerUpLevel() = 0;

    void SetHitDataIndex(HitDataIndexName index) { currentHitDataIndex = index; }
    // The current form's first hit record of this index, or null.
    const HitData* GetHitData(HitDataIndexName index) const override;

    // What this fighter's skills see of it.
    engine::LayerMask SkillTargetMask() const override { return opMask; }
    std::shared_ptr<const CharacterInfo> SkillHitSource() const override;
    FighterEffectSpam* SkillEffects() const override { return effectSpam.Get(); }
    // The beam's news reaches the running state as a SuperSkillReloadParam.
    void OnBeamReport(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) override;

    // Faces the opponent; in the air the body also tilts toward it.
    void UpdateFacingEnemy();
    // Faces the opponent and tilts toward it, on the ground too; isFacingRight is left alone.
    void ForceFacingEnemy();
    // Upright again.
    void StopFacingEnemy();
    // Unit vector toward the opponent (zero when both stand on one spot).
    glm::vec2 GetOpDirection() const;
    // The way an attack goes: the facing on the ground, toward the opponent in the air.
    glm::vec2 GetAtkDirection() const;
    // A body-space offset (authored for a right-facing body) as a world point.
    glm::vec3 CalculatorSpawnPosition(glm::vec3 offset);
    // Takes the record's template from the effect pool, puts it at its body offset and points it
    // along the direction; null when nothing could be spawned.
    engine::Transform* SpawnAtOffset(const Projectile& record, glm::vec2 direction);
    // Spawns an effect at its body-local offset, drawn upright: aimed to the left it is mirrored,
    // never turned upside down (auras and flames have a top).
    engine::Transform* SpawnEffectAtOffset(const ParticleEffect& record, glm::vec2 direction);
    // Starts the skill of a spawned instance with this fighter as its owner; null (one error)
    // when the instance carries no skill.
    BaseSkill* StartSkillOn(engine::Transform& instance);
    // Five more KI.
    void RecoveryKI();
    // The root's world position.
    glm::vec3 position() const;

protected:
    // Finds the components, names the object and builds the state machine.
    void MakeFighter(std::string_view namePrefix);
    virtual void MakeFSM() = 0;
    virtual void LoadLevelPower() = 0;
    // Registers every hit spark of the current form with the effect pool.
    void RegisterHitEffects();
    // Registers the effects and skills of every form up front, so a transformation in the
    // middle of a fight builds nothing.
    void PreloadEveryForm();
    // Current state back to the state of a fighter that has not started fighting.
    void ResetToNullState() { currentState = &nullState_; }
    // Told once the fighter has entered a state (a change refused by the frame's cap never
    // enters one). A state change asked for from here waits like one asked for from an entry.
    virtual void OnStateEntered(BasicState& state) { (void)state; }
    // The states whose records come from the form, reloaded with every form.
    virtual void LoadStateData() = 0;
    // Loads the form's records into a fighter's states, in the order every fighter loads them,
    // then registers the form's hit sparks.
    template <class Fighter>
    static void LoadStatesOf(Fighter& fighter) {
        fighter.idleState->LoadData();
        fighter.moveState->LoadData();
        for (auto& step : fighter.atkComboState) step->LoadData();
        fighter.dashState->LoadData();
        fighter.superMoveState->LoadData();
        fighter.counterState->LoadData();
        fighter.normalMoveState->LoadData();
        fighter.ultimateMoveState->LoadData();
        fighter.RegisterHitEffects();
    }
    // Moves to the next form; false (level left at the last form) when there is none.
    bool AdvancePowerLevel();
    // The damage rule: HP lost for a hit of this strength.
    virtual void TakeDamage(int dame) = 0;
    // Stores the hit in the hard or normal hit state and enters it, or restarts it when it is
    // already running.
    virtual void EnterHitReaction(const HitData& hit, bool hard) = 0;
    // What both sides' EnterHitReaction do with their own hit state.
    template <class HitState>
    void EnterHitState(HitState& state, const HitData& hit) {
        state.hitData = hit;
        if (currentState == &state) {
            state.ReloadState(nullptr);
        } else {
            ChangeState(&state);
        }
    }
    // Haptic pulse on a received hit; only the player's fighter has one.
    virtual void HitFeedback() {}

    // The fight is decided for this fighter: it has won. A decided fight stays decided, so a
    // late projectile neither hurts the winner nor ends the fight a second time.
    bool _hasWon = false;

private:
    // True when the hit landed (neither blocked nor countered).
    bool ReceiveHit(const HitData& hit, glm::vec3 position, bool allowGuard, bool isHard);
    // Counts a change in this frame; false once the frame's cap is reached.
    bool CountStateChange(const BasicState& next);
    void ApplyFacingScale();
    void TiltTowardOpponent();

    NullState nullState_;
    bool changingState_ = false;             // between the old state's exit and the new one's entry
    BasicState* queuedState_ = nullptr;      // asked for during a change; entered right after it
    bool nestedWarned_ = false;              // this outside call has reported a queued change
    std::int64_t stateChangeFrame_ = -1;     // the frame stateChangesThisFrame_ counts
    int stateChangesThisFrame_ = 0;
};
