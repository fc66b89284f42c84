#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/BoneTransform.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

/// What a listener is told. Names view strings owned by the skeleton data.
struct AnimationNotice {
    std::string_view animation;  ///< the entry's animation
    int animationIndex = -1;
    std::string_view event;      ///< events only: the event's name
    float eventTime = 0.f;       ///< events only: seconds into the animation
    int loopCount = 0;           ///< completions: passes completed so far (1 for the first)
};

/// Callbacks for one subscriber; any may be empty.
struct AnimationListener {
    std::function<void(const AnimationNotice&)> onStart;
    std::function<void(const AnimationNotice&)> onComplete;
    std::function<void(const AnimationNotice&)> onEvent;
};

/// Plays one animation at a time on track 0 of a skeleton and reports its start, completion
/// and events.
///
/// Timing rules, with t the seconds since SetAnimation and D the duration:
/// - a pass k covers [kD, (k+1)D]; the pose at t is the animation at t mod D when looping, at
///   min(t, D) otherwise, so a one-shot animation holds its last frame;
/// - an event at time e of pass k happens at kD + e (an event at e = D at the end of its pass);
///   an Update from t0 to t1 reports the events happening in (t0, t1], except that the entry's
///   first Update also reports those at exactly 0. So every event fires once per pass, events at
///   0 and at D both fire, and a large step crossing several loop ends fires every pass's events;
/// - completion is reported at each pass end (kD) a looping entry crosses, and once, at D, for a
///   one-shot entry; within one instant the order is: events of the ending pass, completion,
///   events at the start of the next pass.
/// Start is reported by SetAnimation itself. A listener may set another animation; the old
/// entry's remaining notices of that Update are then dropped.
class AnimationState {
public:
    using ListenerId = std::uint32_t;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Starts the named animation from time 0 (also when it is the current one) and reports its
    /// start. An unknown name logs one error (once per name) and leaves everything as it was.
    bool SetAnimation(std::string_view name, bool loop);
    /// Same by index into the skeleton data's animations; false when out of range.
    bool SetAnimation(int index, bool loop);

    /// The current animation's name; empty before the first SetAnimation.
    const std::string& currentName() const;
    /// Index of the current animation, -1 when none.
    int currentIndex() const { return current_.animation; }
    /// Seconds since the current animation was set.
    double trackTime() const { return current_.time; }

    /// Advances the track by dt seconds (negative counts as 0) and reports what happened.
    void Update(float dt);
    /// Poses the skeleton: setup pose, then the current animation (cross-faded from the previous
    /// one during the current animation's mix-in time), then world transforms. The skeleton must
    /// be made from this state's skeleton data.
    void Apply(Skeleton& skeleton);

    /// Subscribes; the id removes the subscription. Safe to call from inside a notification.
    ListenerId AddListener(AnimationListener listener);
    void RemoveListener(ListenerId id);

private:
    struct Entry {
        int animation = -1;
        bool loop = false;
        bool fresh = false;  // no Update has run since it was set
        double time = 0.0;
    };
    struct Subscriber {
        ListenerId id;
        AnimationListener listener;
        bool removed;
    };
    enum class NoticeKind { Start, Complete, Event };

    float PoseTime(const Entry& e) const;
    void ReportMissing(std::string_view name);
    // Tells every subscriber; false when a listener replaced the current entry meanwhile.
    bool Notify(NoticeKind kind, const AnimationNotice& notice, std::uint64_t generation);
    AnimationNotice NoticeFor(const Entry& e) const;
    void ApplyEntry(const Entry& e, PoseView pose) const;

    std::shared_ptr<const SkeletonData> data_;
    Entry current_;
    Entry previous_;  // the animation being faded out
    float mixElapsed_ = 0.f;
    float mixDuration_ = 0.f;
    std::uint64_t generation_ = 0;
    std::vector<std::unique_ptr<Subscriber>> subscribers_;
    ListenerId nextListenerId_ = 1;
    int notifyDepth_ = 0;
    std::vector<std::string> reportedMissing_;
    // Scratch pose of the animation being faded out, sized once.
    std::vector<BoneTransform> mixBones_;
    std::vector<glm::vec4> mixColors_;
    std::vector<int> mixAttachments_;
};

}  // namespace engine
