/*
 * Ties skeleton animation to melee hits. Awake looks up the skeleton, the hit box object and the
 * character, then subscribes to the skeleton's notices. A "Hit" event selects the hit record by
 * animation name and switches the box on; the next start or completion of an animation switches it
 * off. Play and ChangeSkin drive the skeleton in the other direction.
 */
#include "game/combat/FighterAnimator.h"

#include <array>
#include <utility>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"

namespace {

// Which hit record each attack animation's "Hit" event deals.
constexpr std::array<std::pair<std::string_view, HitDataIndexName>, 10> kHitEvents{{
    {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1},
    {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2},
    {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3},
    {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
    {"Atk_Combo_1", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_4", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_5", HitDataIndexName::DASH_ATK},
    {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH},
    {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1},
    {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
}};

// Depth-first search that tests the root itself first; with duplicate names the first in child
// order wins, and null means no match.
engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (const auto& child : root.children()) {
        if (engine::GameObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Exact, case-sensitive match: "Atk_Combo_7" gives ATK_COMBO_2, so the number in the name is not
// the combo step. Unlisted names give nullopt.
std::optional<HitDataIndexName> FighterAnimator::HitIndexOf(std::string_view animation) {
    for (const auto& [name, index] : kHitEvents) {
        if (name == animation) return index;
    }
    return std::nullopt;
}

void FighterAnimator::Awake() {
    mSkeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    mAttackCollider = FindDeep(gameObject(), kAttackColliderName);
    mCharacter = gameObject().GetComponent<BaseCharacter>();
    Subscribe();
}

void FighterAnimator::Subscribe() {
    engine::SkeletonAnimation* skeleton = mSkeletonAnimation.Get();
    if (!skeleton) {
        engine::Log::Errorf("{}: no skeleton animation under the fighter; it plays nothing", gameObject().name());
        return;
    }
    // The listeners hold a Ref and test it on each notice, so none of them calls into an animator
    // whose Ref has gone empty.
    engine::Ref<FighterAnimator> self(this);
    engine::AnimationListener listener;
    listener.onEvent = [self](const engine::AnimationNotice& notice) {
        if (self) self->OnAnimationEvent(notice.event, notice.animation);
    };
    listener.onStart = [self](const engine::AnimationNotice&) {
        if (self) self->OnAnimationStartOrComplete();
    };
    listener.onComplete = [self](const engine::AnimationNotice&) {
        if (self) self->OnAnimationStartOrComplete();
    };
    listener_ = skeleton->AddListener(std::move(listener));
}

void FighterAnimator::OnDestroy() {
    if (engine::SkeletonAnimation* skeleton = mSkeletonAnimation.Get(); skeleton && listener_ != 0) {
        skeleton->RemoveListener(listener_);
    }
    // Zero stands for no subscription, so a repeated call removes nothing.
    listener_ = 0;
}

void FighterAnimator::Play(std::string_view name) {
    engine::SkeletonAnimation* skeleton = mSkeletonAnimation.Get();
    // Asking for the animation already set does not restart it, so callers may repeat the request.
    if (!skeleton || skeleton->animationName() == name) return;
    skeleton->SetAnimation(name, name == AnimationIndex::IDLE);
}

void FighterAnimator::ChangeSkin(std::string_view name) {
    engine::SkeletonAnimation* skeleton = mSkeletonAnimation.Get();
    if (!skeleton) return;
    skeleton->SetSkin(name);
    // Slots keep the attachments of the old skin until they are reset to the setup pose.
    skeleton->SetSlotsToSetupPose();
}

std::string_view FighterAnimator::currentAnimation() const {
    const engine::SkeletonAnimation* skeleton = mSkeletonAnimation.Get();
    return skeleton ? std::string_view(skeleton->animationName()) : std::string_view();
}

void FighterAnimator::OnAnimationEvent(std::string_view eventName, std::string_view animationName) {
    if (eventName != kHitEvent) return;
    if (const std::optional<HitDataIndexName> index = HitIndexOf(animationName)) {
        if (BaseCharacter* character = mCharacter.Get()) character->SetHitDataIndex(*index);
    } else {
        engine::Log::Errorf("{}: \"Hit\" event in animation {}, which deals no known hit", gameObject().name(), animationName);
    }
    // Comes after SetHitDataIndex, so the new index is in place before the box can report a
    // contact.
    SetAttackColliderActive(true);
}

void FighterAnimator::OnAnimationStartOrComplete() { SetAttackColliderActive(false); }

void FighterAnimator::SetAttackColliderActive(bool active) {
    engine::GameObject* box = mAttackCollider.Get();
    // Acts on a real change only: a second "Hit" event while the box is on does not re-enable it,
    // so CheckAtkCollider is not armed again.
    if (box && box->activeSelf() != active) box->SetActive(active);
}
