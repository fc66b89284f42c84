#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/HitDataIndexName.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
struct AnimationNotice;
}  // namespace engine
class BaseCharacter;

// What the fighter code plays its animations through. It turns an attack animation's "Hit"
// event into combat: the event picks the hit record the strike deals and switches the melee hit
// box on; the start or the end of any animation switches it off again.
class FighterAnimator : public engine::Component {
public:
    static constexpr const char* kHitEvent = "Hit";
    static constexpr const char* kAttackColliderName = "ATK_COLLIDER";

    engine::Ref<engine::SkeletonAnimation> mSkeletonAnimation;
    engine::Ref<engine::GameObject> mAttackCollider;
    engine::Ref<BaseCharacter> mCharacter;

    // Finds the skeleton, the hit box and the fighter, and listens to the skeleton at once, so
    // animations played while the fight is being set up already drive the hit box.
    void Awake() override;
    void OnDestroy() override;

    // Plays the animation unless it is already the current one; only idle loops.
    void Play(std::string_view name);
    // A form's look: the skin of that name, slots back to the setup pose.
    void ChangeSkin(std::string_view name);
    // The animation playing now (empty before the first).
    std::string_view currentAnimation() const;

    // The hit record an attack animation's "Hit" event deals, or nothing for any other.
    static std::optional<HitDataIndexName> HitIndexOf(std::string_view animation);

    // The runtime's notifications.
    void OnAnimationEvent(std::string_view eventName, std::string_view animationName);
    void OnAnimationStartOrComplete();

private:
    void Subscribe();
    void SetAttackColliderActive(bool active);

    std::uint32_t listener_ = 0;
};
