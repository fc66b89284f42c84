/*
 * Runs a beam that lengthens from its start piece and turns what its box touches into hits or a
 * struggle. StartSkill loads the records and resets the state; each Update then moves the beam
 * before checking contacts, so the box matches the new length. Two locked beams trade speeds
 * through OppenentPushSpeed, and each Move spends and clears the push it received. Results reach
 * the owner through Notify, while isEndSkill stops all further updates after the final hit.
 */
#include "game/skills/Vortha.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/skills/HitboxArea.h"
#include "game/skills/SkillFighter.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/skills/BeamPiece.h"

namespace {

// Room for what a beam's box touches in a busy frame, so queries need not grow the lists.
constexpr size_t kExpectedContacts = 16;

}  // namespace

// The lists get their room when the pool builds the beam, not when it first wakes in a fight.
Vortha::Vortha() {
    touching_.reserve(kExpectedContacts);
    path_.reserve(kExpectedContacts);
}

void Vortha::Awake() { _mTrans = &transform(); }

void Vortha::OnEnable() { RestBox(); }

// The piece widths set here feed StartEndWidth and the stretch in Move, so this must run before
// ResetSkill. Missing parts are only logged; later methods check for them again.
void Vortha::RestBox() {
    renderer = midPoint ? midPoint->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    startSprWidth = BeamPiece::PixelWidth(startPoint.Get()) * kSpriteWidthFactor;
    midSprWidth = BeamPiece::PixelWidth(midPoint.Get()) * kSpriteWidthFactor;
    endSprWidth = BeamPiece::PixelWidth(endPoint.Get()) * kSpriteWidthFactor;
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (!startPoint || !endPoint || !renderer || midSprWidth <= 0.0f || !boxCollider2D) {
        engine::Log::Errorf("beam \"{}\": needs a start, middle and end piece with sprites and a box collider",
                            gameObject().name());
    }
}

void Vortha::StartSkill(SkillFighter* owner_) {
    BaseSkill::StartSkill(owner_);
    hitData = nullptr;
    hitNormal = nullptr;
    // Dropped after the raw record pointers are cleared, since this share may be what keeps those
    // records alive.
    hitSource_.reset();
    if (owner_) {
        hitSource_ = owner_->SkillHitSource();
        hitData = owner_->GetHitData(HitDataIndexName::ULTIMATE_MOVE_0);
        hitNormal = owner_->GetHitData(HitDataIndexName::ULTIMATE_MOVE_1);
        if (!hitData || !hitNormal) {
            engine::Log::Errorf("beam \"{}\": the fighter \"{}\" lacks its ULTIMATE_MOVE_0 or ULTIMATE_MOVE_1 hit "
                                "record; the beam deals no such hit",
                                gameObject().name(), owner_->gameObject().name());
        }
    }
    // Covers a start where activation has not found the collider; ResetSkill below needs the
    // measured widths.
    if (!boxCollider2D) RestBox();
    isEndSkill = false;
    isCheckHitKiBeam = false;
    canHitOp = false;
    currentSpeed = moveSpeed;
    oppSpeed = 0.0f;
    lastHitTime = 0.0f;
    hitTime = 0;
    ResetSkill();
}

void Vortha::ResetSkill() {
    // A mirrored object fires the other way: a scale of -1 gives direction -1, and a scale of
    // exactly zero also counts as -1.
    moveDirection = _mTrans->localScale().x > 0.0f ? 1.0f : -1.0f;
    // The shortest valid beam is just its two end pieces; Move treats anything shorter as a lost
    // struggle.
    currentDistance = StartEndWidth();
    if (startPoint && endPoint) endPoint->SetPosition(startPoint->position() + Direction() * currentDistance);
    FitCollider();
    BeamPiece::SetHorizontalScale(midPoint.Get(), 1.0f);
}

// Pushes add up: a speed of 100 pushed twice by 20 becomes 140 and stays there until the next
// StartSkill.
void Vortha::OwnerPushSpeed(float speed) { currentSpeed += speed; }

// Replaces the value instead of adding, so repeated calls before the next Move count once.
void Vortha::OppenentPushSpeed(float speed) { oppSpeed = speed; }

void Vortha::Update() {
    if (isEndSkill || !startPoint || !endPoint) return;
    Move();
    CheckHit();
}

glm::vec3 Vortha::Direction() const { return startPoint->right() * moveDirection; }

void Vortha::FitCollider() {
    if (!boxCollider2D) return;
    // Only the length changes; the collider keeps its own thickness. The offset of half the length
    // puts one end at the origin, so a length of 80 gives an offset of 40.
    boxCollider2D->SetSize({currentDistance, boxCollider2D->size().y});
    boxCollider2D->SetOffset({currentDistance * 0.5f, 0.0f});
}

void Vortha::Move() {
    // The difference may be negative: speed 100 against a push of 150 over 0.02 s shortens the
    // beam by 1 unit.
    currentDistance += (currentSpeed - oppSpeed) * engine::Time::deltaTime();
    endPoint->SetPosition(startPoint->position() + Direction() * (currentDistance - kHeadInset));
    FitCollider();
    // The middle piece fills what the end pieces leave. With ends of 20 each, a middle width of 10
    // and a length of 140, the stretch is (140 - 40) / 10 = 10. The texture repeats by the same
    // factor, so its pattern keeps its size.
    const float stretch = midSprWidth > 0.0f ? (currentDistance - StartEndWidth()) / midSprWidth : 0.0f;
    BeamPiece::SetHorizontalScale(midPoint.Get(), stretch);
    textureScale.x = stretch;
    if (renderer) renderer->material().SetMainTextureScale(textureScale);
    // A push lasts for one move only. The opposing beam has to send it again on each check, or
    // this beam grows at full speed.
    oppSpeed = 0.0f;
    // Pushed back into its own muzzle: the struggle is lost. Told every frame until the owner
    // takes the beam away.
    if (currentDistance < StartEndWidth()) Notify(true, true, true);
}

void Vortha::CheckHit() {
    const glm::vec2 from(startPoint->position());
    const glm::vec2 to(endPoint->position());
    // The box spans the start piece to the head, centred halfway between them and turned to the
    // start piece's angle.
    const std::size_t count = engine::Physics2D::OverlapBoxAll((from + to) * 0.5f, {glm::distance(from, to), height},
                                                               startPoint->eulerAngles().z, targetMask, touching_);
    // Skills first, fighters after: a beam locked with another deals nothing, whatever order the
    // query lists the opponent's hurt box and the opposing beam in.
    for (std::size_t i = 0; i < count; ++i) {
        engine::BoxCollider2D* collider = touching_[i].collider.Get();
        if (!collider) continue;
        engine::GameObject& other = collider->gameObject();
        if (&other == &gameObject()) continue;
        if (other.CompareTag(kBlastTag)) {
            if (BaseSkill* blast = other.GetComponent<BaseSkill>()) blast->GetDestroy();
            continue;
        }
        if (!other.CompareTag(kBeamTag)) continue;
        BaseSkill* beam = other.GetComponent<BaseSkill>();
        if (!beam) continue;
        // The decision to lock is made once, at the first beam met. If it is refused, canHitOp
        // stays false and later beam contacts fall through to the fighter loop.
        if (!isCheckHitKiBeam) {
            isCheckHitKiBeam = true;
            // Lock only when both fighters face each other down the beams; otherwise the two pass
            // through each other for the rest of this beam's life.
            if (beam->CanHitOppenent() && CanHitOppenent()) {
                canHitOp = true;
                // Each beam sends its own speed to the other from its own check. Equal speeds
                // cancel out, so 100 against 100 leaves both lengths unchanged.
                beam->OppenentPushSpeed(currentSpeed);
                Notify(false, true, false);
                return;
            }
        } else if (canHitOp) {
            // Keeps up the pressure while locked; returning here skips the fighter loop, so no
            // damage is dealt during this contact.
            beam->OppenentPushSpeed(currentSpeed);
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const engine::RaycastHit2D contact = touching_[i];
        engine::BoxCollider2D* collider = contact.collider.Get();
        if (collider && &collider->gameObject() != &gameObject()) HitFighterAt(collider->gameObject(), contact.point);
    }
}

void Vortha::HitFighterAt(engine::GameObject& touched, glm::vec2 point) {
    const HitboxArea* area = touched.GetComponent<HitboxArea>();
    SkillFighter* victim = area ? area->parent.Get() : nullptr;
    if (!victim) return;
    const glm::vec3 at(point, 0.0f);
    // The timer belongs to the beam, not to a victim, so two hurt boxes touched in one frame share
    // one repeated hit. After a hit at 1.00 s the next needs a time beyond 1.15 s. Once five are
    // counted, the next contact handled gets the final hit without waiting for the spacing.
    if (hitTime < kRepeatedHits) {
        const float now = engine::Time::time();
        if (now - lastHitTime > kRepeatedHitSpacing) {
            // Counted even when the repeated record is missing, so the beam still reaches its
            // final hit and reports its end.
            ++hitTime;
            lastHitTime = now;
            if (hitNormal) {
                victim->OnGetHit(*hitNormal, at);
                SpawnFx(*hitNormal, point);
            }
        }
        return;
    }
    isEndSkill = true;
    if (hitData) {
        victim->OnGetHit(*hitData, at);
        SpawnFx(*hitData, point);
    }
    Notify(true, false, false);
}

// The parameters hide the members of the same name, and the isEndSkill field is not changed here.
// That is why a lost struggle, reported from Move, does not freeze the beam.
void Vortha::Notify(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) {
    if (SkillFighter* fighter = owner.Get()) fighter->OnBeamReport(isEndSkill, isHitSuperSkill, isLosehitFight);
}

void Vortha::SpawnFx(const HitData& hit, glm::vec2 point) {
    if (hit.hitFx.empty() || !owner) return;
    FighterEffectSpam* effects = owner->SkillEffects();
    if (!effects) return;
    if (engine::Transform* spark = effects->SpawnPrefab(hit.hitFx)) spark->SetPosition(glm::vec3(point, 0.0f));
}

bool Vortha::CanHitOppenent() {
    if (!startPoint) return false;
    // The probe has a fixed length and ignores how far the beam has grown: its centre lies 1000
    // units ahead, so it covers 0 to 2000 units from the start piece.
    const glm::vec2 centre(startPoint->position() + Direction() * (kPathLength * 0.5f));
    const std::size_t count = engine::Physics2D::OverlapBoxAll(centre, {kPathLength, height},
                                                               startPoint->eulerAngles().z, targetMask, path_);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::BoxCollider2D* collider = path_[i].collider.Get();
        if (!collider) continue;
        const engine::GameObject& other = collider->gameObject();
        // Blasts and beams do not count as a body, nor does the beam itself; only a hurt box on
        // another object proves that the opponent is ahead.
        if (&other == &gameObject() || other.CompareTag(kBlastTag) || other.CompareTag(kBeamTag)) continue;
        if (other.GetComponent<HitboxArea>()) return true;
    }
    return false;
}
