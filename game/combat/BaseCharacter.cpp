/*
 * Holds what a fighter's states build on: health and ki, the current form's data, the state
 * machine, hits given and taken, facing and the spawning of effects. A strike starts in
 * hitOpponent on the striker, which plays the effects and informs its own state, and goes on in
 * OnGetHit and ReceiveHit on the target, which blocks, counters or takes the damage. ChangeState
 * runs one change at a time and holds back a request made during it. MakeFighter finds the body,
 * sound, effect and movement parts the other methods work with, so it comes before them.
 */
#include "game/combat/BaseCharacter.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/AudioHandle.h"
#include "game/data/SoundIndex.h"
#include "game/combat/states/AtkReloadParam.h"
#include "game/combat/states/CounterStateBase.h"
#include "game/combat/states/NormalMoveStateBase.h"
#include "game/combat/states/SuperSkillReloadParam.h"
#include "game/combat/states/UltimateMoveStateBase.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/combat/FighterPanel.h"
#include "game/data/GameConfig.h"
#include "game/data/HitDirection.h"
#include "game/data/HitType.h"
#include "game/effects/CameraFxHandle.h"
#include "game/effects/HitPause.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/effects/GhostEffect.h"
#include "game/skills/BaseSkill.h"

namespace {

constexpr float kSameSpot = 1e-6f;  // two fighters closer than this stand on one spot

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

// A unit vector along d, or zero when d is (almost) nothing.
glm::vec2 Direction(glm::vec2 d) {
    const float length = glm::length(d);
    return length > kSameSpot ? d / length : glm::vec2(0.0f);
}

}  // namespace

// Starting on the null state gives currentState something to point at before the first
// ChangeState.
BaseCharacter::BaseCharacter() { currentState = &nullState_; }

BaseCharacter::~BaseCharacter() = default;

// The level is not checked here, so it must be a valid index into levelPowerInfo; SkillHitSource
// is the one that tests the range.
const CharacterInfo& BaseCharacter::currentPowerData() const {
    return *levelPowerInfo[static_cast<std::size_t>(currentPowerLevel)];
}

// Valid from level 1 on: at level 0 the index would wrap round to a huge number.
const CharacterInfo& BaseCharacter::previousPowerData() const {
    return *levelPowerInfo[static_cast<std::size_t>(currentPowerLevel - 1)];
}

// With 3 forms this is true at level 2, the last index.
bool BaseCharacter::isMaxPowerLevel() const {
    return static_cast<int>(levelPowerInfo.size()) == currentPowerLevel + 1;
}

StateID BaseCharacter::stateID() const { return currentState ? currentState->ID() : StateID::NullStateID; }

// At 0 or below, OnDead runs only for a fighter neither dead nor already the winner, so further
// hits do not report a second death. The panel is then left to OnDead.
void BaseCharacter::SetHP(int value) {
    _hp = value;
    if (value <= 0) {
        if (!_isDead && !_hasWon) OnDead();
        return;
    }
    if (FighterPanel* panel = hub.Get()) {
        panel->SetHp(static_cast<float>(value) / static_cast<float>(maxHP), static_cast<float>(maxHP),
                     static_cast<float>(value));
    }
}

void BaseCharacter::SetKI(float value) {
    _ki = value;
    if (FighterPanel* panel = hub.Get()) panel->SetMana(value / maxKI, maxKI);
}

// Whole-number division: a maxHP of 101 gives 50. A value above 0 is only stored and shown by
// SetHP, so the flags can be cleared after it.
void BaseCharacter::Reborn() {
    SetHP(maxHP / 2);
    _isDead = false;
    _hasWon = false;
}

void BaseCharacter::StartFight() {
    _hasWon = false;
    if (effectSpam && bodyTrans) {
        if (auto* box = bodyTrans->gameObject().GetComponent<engine::BoxCollider2D>()) effectSpam->SetBodySize(box->size());
    }
}

void BaseCharacter::PlayAnimation(std::string_view animName) {
    if (FighterAnimator* a = animator.Get()) a->Play(animName);
}

void BaseCharacter::PlaySound(SoundIndex sound) {
    if (AudioHandle* a = audioHandle.Get()) a->PlaySound(sound);
}

// Broken passes the guard by, so neither block nor counter stops it. Hard can be guarded like
// Normal but brings the hard reaction. The hit pause needs a strike that did damage, while
// HitFeedback and, for a hit with a direction, the camera shake follow a guarded one too.
void BaseCharacter::OnGetHit(const HitData& hit, glm::vec3 position) {
    if (_isDead || _hasWon) return;
    bool landed = false;
    switch (hit.hitType) {
        case HitType::Normal: landed = ReceiveHit(hit, position, true, false); break;
        case HitType::Hard: landed = ReceiveHit(hit, position, true, true); break;
        case HitType::Broken: landed = ReceiveHit(hit, position, false, false); break;
    }
    if (landed) HitPause::Landed(hit.index);
    if (hit.hitDirection != HitDirection::None) {
        if (CameraFxHandle* camera = CameraFxHandle::Current()) camera->ShakeShort();
    }
    HitFeedback();
}

// Returns true only when the damage was taken. A successful guard is reported to the fighter's own
// state by a ReloadState without a parameter.
bool BaseCharacter::ReceiveHit(const HitData& hit, glm::vec3 position, bool allowGuard, bool isHard) {
    if (allowGuard) {
        if (stateID() == StateID::BlockStateID) {
            currentState->ReloadState(nullptr);
            return false;
        }
        if (stateID() == StateID::CounterStateID && canCounterAtk && hit.canCounter) {
            const HitData* counter = GetHitData(HitDataIndexName::COUNTER);
            if (!counter) {
                engine::Log::Errorf("{}: no COUNTER hit record, the counter cannot strike back", gameObject().name());
                return false;
            }
            // The counter goes straight into the opponent's OnGetHit, not through hitOpponent.
            // When the opponent's strike came through hitOpponent, this runs nested inside that
            // call.
            if (BaseCharacter* opponent = _oppenent.Get()) opponent->OnGetHit(*counter, glm::vec3(0.0f));
            currentState->ReloadState(nullptr);
            if (!isHard && !counter->hitFx.empty() && effectSpam) {
                if (engine::Transform* fx = effectSpam->SpawnPrefab(counter->hitFx)) {
                    fx->SetPosition(position + glm::vec3(GetOpDirection(), 0.0f));
                }
            }
            return false;
        }
    }
    TakeDamage(hit.dame);
    EnterHitReaction(hit, isHard);
    return true;
}

// Runs on the striker. It reads the opponent's state first to learn what the strike will meet,
// because OnGetHit at the end may change that state.
void BaseCharacter::hitOpponent(glm::vec3 position) {
    BaseCharacter* opponent = _oppenent.Get();
    if (!opponent) return;
    // A super move that meets an opponent in the middle of an attack combo is dropped whole: no
    // effect, no sound, no damage.
    if (stateID() == StateID::SuperMoveStateID && opponent->stateID() == StateID::AtkComboStateID) return;
    const HitData* hit = GetHitData(currentHitDataIndex);
    if (!hit) {
        engine::Log::Errorf("{}: no hit record {} in form {}; the hit is dropped", gameObject().name(),
                            HitDataIndexNameName(currentHitDataIndex), currentPowerData().fighterName);
        return;
    }
    // A countered strike gets no hit effect, sound or combo reload on this side; the answer comes
    // from the opponent's ReceiveHit.
    const bool countered = opponent->canCounterAtk && opponent->stateID() == StateID::CounterStateID && hit->canCounter;
    if (!countered) {
        if (opponent->stateID() == StateID::BlockStateID && !hit->canBreakBlock) {
            const AtkReloadParam blocked(false, true);
            currentState->ReloadState(&blocked);
            // The state is read again after the reload: if the reload moved the fighter out of the
            // combo, the block effect and sound are left out.
            if (stateID() == StateID::AtkComboStateID) {
                if (effectSpam) effectSpam->SpawnBlockFX(position);
                PlaySound(SoundIndex::HIT_3);
            }
        } else {
            if (!hit->hitFx.empty() && effectSpam) {
                if (engine::Transform* fx = effectSpam->SpawnPrefab(hit->hitFx)) {
                    // Shifted from the contact point toward the opponent by kHitFxLead; with no
                    // direction between the two, it stays on the point.
                    fx->SetPosition(position + glm::vec3(GetOpDirection() * kHitFxLead, 0.0f));
                }
            }
            PlaySound(hit->hitSound);
            if (stateID() == StateID::AtkComboStateID) {
                const AtkReloadParam landed(true, false);
                currentState->ReloadState(&landed);
            }
        }
    }
    // The push reports to its state whether it was blocked, countered or landed.
    if (currentHitDataIndex == HitDataIndexName::SUPER_ATK_PUSH) currentState->ReloadState(nullptr);
    // Kept last, since a counter can strike this fighter inside this call and change its state.
    opponent->OnGetHit(*hit, position);
}

void BaseCharacter::ShowKiCosts() {
    FighterPanel* panel = hub.Get();
    if (!panel) return;
    const CharacterInfo& form = currentPowerData();
    panel->SetKiCosts(form.normalMoveData.kiCost, form.dashStateData.kiCost, form.ultimateMoveData.kiCost, maxKI);
}

// A fighter with enough ki gets no signal, so a move refused for some other reason does not blame
// the ki.
void BaseCharacter::RefuseForKi(float cost) {
    if (_ki >= cost) return;
    if (FighterPanel* panel = hub.Get()) panel->RefuseForKi();
}

void BaseCharacter::OnDead() {
    _isDead = true;
    if (FighterPanel* panel = hub.Get()) panel->SetHp(0.0f, static_cast<float>(maxHP), static_cast<float>(_hp));
}

void BaseCharacter::OnWin() { _hasWon = true; }

void BaseCharacter::OnPause() {
    // The named sound does not narrow this down: the handle pauses all its sounds.
    if (AudioHandle* a = audioHandle.Get()) a->PauseSound(SoundIndex::KI_CHARGE_LOOP);
}

void BaseCharacter::OnResume() {
    if (AudioHandle* a = audioHandle.Get()) a->ResumeSound(SoundIndex::KI_CHARGE_LOOP);
}

// Exit, switch, entry and OnStateEntered form one unit. If state B's EnterState asks for C, C is
// queued, B is finished with its OnStateEntered, and the loop then exits B and enters C. One
// request can wait, and the latest wins. A dead fighter changes no more, which also ends the loop.
void BaseCharacter::ChangeState(BasicState* next) {
    if (_isDead || !next) return;
    if (changingState_) {
        // Asked from inside another change's exit or entry: running it now would enter a state
        // before the one being entered, or exit one twice. It waits until that change is done.
        if (queuedState_) {
            engine::Log::Warningf("{}: a second state change was asked for during one change; state {} replaces state {}",
                                  gameObject().name(), static_cast<int>(next->ID()), static_cast<int>(queuedState_->ID()));
        } else if (!nestedWarned_) {
            // Said once per outside call: a chain that never settles is reported by the cap.
            engine::Log::Warningf("{}: a change to state {} was asked for during another; it follows that one",
                                  gameObject().name(), static_cast<int>(next->ID()));
        }
        nestedWarned_ = true;
        queuedState_ = next;
        return;
    }
    nestedWarned_ = false;
    while (next && !_isDead) {
        // A refused state is dropped, not kept for the next frame.
        if (!CountStateChange(*next)) break;
        changingState_ = true;
        // The switch sits between exit and entry: stateID() still names the old state during
        // ExitState and already names the new one in EnterState.
        if (currentState) currentState->ExitState();
        currentState = next;
        next->EnterState();
        OnStateEntered(*next);
        changingState_ = false;
        // Emptying the queue here lets the next pass queue a request of its own.
        next = std::exchange(queuedState_, nullptr);
    }
    queuedState_ = nullptr;
}

bool BaseCharacter::CountStateChange(const BasicState& next) {
    const std::int64_t frame = engine::Time::frameCount();
    if (frame != stateChangeFrame_) {
        stateChangeFrame_ = frame;
        stateChangesThisFrame_ = 0;
    }
    if (stateChangesThisFrame_ >= kMaxStateChangesPerFrame) {
        // A series of changes that never settles (states handing over to each other forever)
        // is cut off here; the fighter goes on from its current state next frame.
        if (stateChangesThisFrame_ == kMaxStateChangesPerFrame) {
            engine::Log::Errorf("{}: {} state changes in frame {}; the change to state {} and any more this frame are refused",
                                gameObject().name(), kMaxStateChangesPerFrame, frame, static_cast<int>(next.ID()));
        }
        // Goes one past the cap on the first refusal, so the equality test above fails from then
        // on and the error is logged once per frame.
        ++stateChangesThisFrame_;
        return false;
    }
    ++stateChangesThisFrame_;
    return true;
}

// Shares ownership of the form's record, so a holder can keep using it after the fighter changes
// form. A negative level becomes a huge index and gives null like any other level out of range.
std::shared_ptr<const CharacterInfo> BaseCharacter::SkillHitSource() const {
    const auto level = static_cast<std::size_t>(currentPowerLevel);
    return level < levelPowerInfo.size() ? levelPowerInfo[level] : nullptr;
}

void BaseCharacter::OnBeamReport(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) {
    // The parameter lives only for this call, so a state must copy what it needs and not keep the
    // address.
    const SuperSkillReloadParam param(isEndSkill, isHitSuperSkill, isLosehitFight);
    if (currentState) currentState->ReloadState(&param);
}

// Searches the current form only, and the first record of the index wins. The pointer leads into
// that form's list, so it must not outlive the form's record.
const HitData* BaseCharacter::GetHitData(HitDataIndexName index) const {
    for (const HitData& hit : currentPowerData().hitDataList) {
        if (hit.index == index) return &hit;
    }
    return nullptr;
}

// Mirrors the body by an x scale of 1 or -1. The test is strict, so an opponent at exactly the
// same x counts as being on the left.
void BaseCharacter::ApplyFacingScale() {
    const BaseCharacter* opponent = _oppenent.Get();
    if (!opponent || !bodyTrans) return;
    const bool right = opponent->position().x > position().x;
    bodyTrans->SetLocalScale(right ? glm::vec3(1.0f, 1.0f, 1.0f) : glm::vec3(-1.0f, 1.0f, 1.0f));
}

// With the opponent on the left the body is already mirrored, so its right axis has to point away
// from the opponent for its front to face it. From (0, 0) toward (-3, 4) the axis is (0.6, -0.8),
// and the mirrored front looks along (-0.6, 0.8). On one spot the body stays level.
void BaseCharacter::TiltTowardOpponent() {
    const BaseCharacter* opponent = _oppenent.Get();
    if (!opponent || !bodyTrans) return;
    const glm::vec2 own = Flat(position());
    const glm::vec2 op = Flat(opponent->position());
    const bool right = op.x > own.x;
    const glm::vec2 along = Direction(right ? op - own : own - op);
    bodyTrans->SetRight(along == glm::vec2(0.0f) ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(along, 0.0f));
}

// Keeps the body level on the ground and tilts it in the air; a fighter without a moveHandler
// counts as airborne.
void BaseCharacter::UpdateFacingEnemy() {
    const BaseCharacter* opponent = _oppenent.Get();
    if (!opponent || !bodyTrans) return;
    isFacingRight = opponent->position().x > position().x;
    ApplyFacingScale();
    const bool grounded = moveHandler && moveHandler->isGrounded();
    if (grounded) {
        bodyTrans->SetRight(glm::vec3(1.0f, 0.0f, 0.0f));
    } else {
        TiltTowardOpponent();
    }
}

// Tilts on the ground as well and leaves isFacingRight untouched, so a grounded GetAtkDirection
// keeps the side it had.
void BaseCharacter::ForceFacingEnemy() {
    ApplyFacingScale();
    TiltTowardOpponent();
}

// Takes back the tilt alone; the mirroring scale stays.
void BaseCharacter::StopFacingEnemy() {
    if (bodyTrans) bodyTrans->SetRight(glm::vec3(1.0f, 0.0f, 0.0f));
}

glm::vec2 BaseCharacter::GetOpDirection() const {
    const BaseCharacter* opponent = _oppenent.Get();
    if (!opponent) return glm::vec2(0.0f);
    return Direction(Flat(opponent->position()) - Flat(position()));
}

// On the ground the strike follows the fighter's own axis, even if the opponent is above; in the
// air it aims at the opponent. The axis is read from the root, not from the body that
// TiltTowardOpponent turns.
glm::vec2 BaseCharacter::GetAtkDirection() const {
    const bool grounded = moveHandler && moveHandler->isGrounded();
    if (!grounded) return GetOpDirection();
    const glm::vec2 right = Direction(Flat(transform().right()));
    return isFacingRight ? right : -right;
}

// The helper point under BODY turns the offset into a world position, so the body's mirroring and
// tilt apply: an offset in front stays in front when facing left. Every call moves the same point,
// so use the returned position and not the point.
glm::vec3 BaseCharacter::CalculatorSpawnPosition(glm::vec3 offset) {
    engine::Transform* point = tmpTrans.Get();
    if (!point) return position();
    point->SetLocalPosition(offset);
    return point->position();
}

// Returns null when nothing could be spawned, so callers must check. A zero direction leaves the
// instance's rotation as it is.
engine::Transform* BaseCharacter::SpawnAtOffset(const Projectile& record, glm::vec2 direction) {
    FighterEffectSpam* fx = effectSpam.Get();
    if (!fx || record.prefab.empty()) return nullptr;
    engine::Transform* instance = fx->SpawnPrefab(record.prefab);
    if (!instance) return nullptr;
    instance->SetPosition(CalculatorSpawnPosition(record.offset));
    if (direction != glm::vec2(0.0f)) instance->SetRight(glm::vec3(direction, 0.0f));
    return instance;
}

// With 3 forms, level 1 becomes 2 and gives true; a further call reaches 3, is set back to 2 and
// gives false. Only the index moves here, not the sounds or effects that go with the form.
bool BaseCharacter::AdvancePowerLevel() {
    currentPowerLevel += 1;
    const int forms = static_cast<int>(levelPowerInfo.size());
    if (currentPowerLevel < forms) return true;
    currentPowerLevel = forms - 1;
    return false;
}

// An effect aimed left is mirrored, not turned by half a circle, which would put it upside down.
// For (-1, 0) the right axis becomes (1, 0) and the x scale negative, so it points left with its
// top still up.
engine::Transform* BaseCharacter::SpawnEffectAtOffset(const ParticleEffect& record, glm::vec2 direction) {
    const bool aimedLeft = direction.x < 0.0f;
    engine::Transform* instance = SpawnAtOffset(record, aimedLeft ? -direction : direction);
    if (instance && aimedLeft) {
        glm::vec3 scale = instance->localScale();
        // The absolute value comes first because plain negation would flip an already mirrored
        // instance back.
        scale.x = -std::fabs(scale.x);
        instance->SetLocalScale(scale);
    }
    return instance;
}

BaseSkill* BaseCharacter::StartSkillOn(engine::Transform& instance) {
    BaseSkill* skill = instance.gameObject().GetComponent<BaseSkill>();
    if (!skill) {
        engine::Log::Errorf("{}: the template {} has no skill to start", gameObject().name(), instance.gameObject().name());
        return nullptr;
    }
    skill->StartSkill(this);
    return skill;
}

void BaseCharacter::RecoveryKI() { SetKI(_ki + 5.0f); }

glm::vec3 BaseCharacter::position() const { return transform().position(); }

// Needs the forms and the level set beforehand, as the name and the sounds come from the current
// form. Without a BODY child it stops early and the parts below stay unset.
void BaseCharacter::MakeFighter(std::string_view namePrefix) {
    engine::GameObject& self = gameObject();
    self.SetName(std::string(namePrefix) + currentPowerData().fighterName);
    _trans = &transform();
    engine::Transform* body = transform().Find("BODY");
    if (!body) {
        engine::Log::Errorf("{}: the fighter template has no child \"BODY\"", self.name());
        return;
    }
    bodyTrans = body;
    // This child is the helper point that CalculatorSpawnPosition moves about; under BODY it
    // inherits the facing.
    engine::GameObject* point = body->gameObject().AddChild("tmpTrans");
    point->transform().SetLocalPosition(glm::vec3(0.0f));
    point->transform().SetLocalScale(glm::vec3(1.0f));
    tmpTrans = &point->transform();

    effectSpam = self.GetComponent<FighterEffectSpam>();
    if (effectSpam) effectSpam->Init();
    audioHandle = self.GetComponent<AudioHandle>();
    if (audioHandle) audioHandle->InitAudio(currentPowerData().soundData);
    ghostEffect = self.GetComponentInChildren<GhostEffect>();
    animator = self.GetComponent<FighterAnimator>();
    moveHandler = self.GetComponent<FighterMoveController2D>();

    if (engine::Transform* sprite = body->Find("SPRITE")) {
        sprite->SetLocalScale(glm::vec3(GameConfig::RESKIN_CONFIG_SPRITE_SCALE, GameConfig::RESKIN_CONFIG_SPRITE_SCALE, 1.0f));
    }
    // Keeps only the signs of x and y: (-0.8, 1.2) becomes (-1, 1). The size then rests on SPRITE,
    // and ApplyFacingScale can write 1 or -1 without resizing the fighter.
    const glm::vec3 s = body->localScale();
    body->SetLocalScale(glm::vec3(s.x < 0.0f ? -1.0f : 1.0f, s.y < 0.0f ? -1.0f : 1.0f, s.z));
}

// Goes through all the forms and not just the current one, so the effects of a later form are
// registered before the fighter reaches it. It does nothing until MakeFighter has found
// effectSpam.
void BaseCharacter::PreloadEveryForm() {
    FighterEffectSpam* fx = effectSpam.Get();
    if (!fx) return;
    for (const auto& form : levelPowerInfo) {
        const NormalMoveData& blast = form->normalMoveData;
        fx->AddNewPrefab(blast.projectile.prefab, NormalMoveStateBase::kProjectilePreload, NormalMoveStateBase::kProjectileLimit);
        fx->AddNewPrefab(blast.particleFx.prefab, NormalMoveStateBase::kMuzzlePreload, NormalMoveStateBase::kMuzzleLimit);
        const UltimateMoveData& ultimate = form->ultimateMoveData;
        for (const ParticleEffect& e : ultimate.prepareFx) fx->AddNewPrefab(e.prefab, UltimateMoveStateBase::kEffectPreload, UltimateMoveStateBase::kEffectLimit);
        for (const ParticleEffect& e : ultimate.auraFx) fx->AddNewPrefab(e.prefab, UltimateMoveStateBase::kEffectPreload, UltimateMoveStateBase::kEffectLimit);
        fx->AddNewPrefab(ultimate.projectile.prefab, UltimateMoveStateBase::kBeamPreload, UltimateMoveStateBase::kBeamLimit);
        for (const ParticleEffect& e : form->counterStateData.particleFx) fx->AddNewPrefab(e.prefab, CounterStateBase::kEffectPreload, CounterStateBase::kEffectLimit);
        for (const Projectile& p : form->counterStateData.projectile) fx->AddNewPrefab(p.prefab, CounterStateBase::kEffectPreload, CounterStateBase::kEffectLimit);
        for (const HitData& hit : form->hitDataList) {
            if (!hit.hitFx.empty()) fx->AddNewPrefab(hit.hitFx, kHitFxPreload, kHitFxLimit);
        }
    }
}

// Covers the current form alone, with the same preload and limit that PreloadEveryForm uses for
// hit effects.
void BaseCharacter::RegisterHitEffects() {
    if (!effectSpam) return;
    for (const HitData& hit : currentPowerData().hitDataList) {
        if (!hit.hitFx.empty()) effectSpam->AddNewPrefab(hit.hitFx, kHitFxPreload, kHitFxLimit);
    }
}
