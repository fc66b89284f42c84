/*
 * Plays one animation at a time on a skeleton, cross-fading from the one before, and tells
 * listeners about starts, events and completions. SetAnimation swaps the entries, Update advances
 * their clocks and sends the notices, and Apply writes the resulting pose without moving time. A
 * generation number, raised by each successful SetAnimation, lets Update notice that a listener
 * has switched animation and stop reporting the old one. Listeners may also add or remove
 * listeners while being called.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Signed difference b - a folded into [-180, 180): cross-fades turn the short way round.
float AngleDelta(float a, float b) {
    // Adding 180 before the fold and taking it off after centres the range on zero. From 170 to
    // -170: -160 folds to 200, giving a turn of +20 instead of -340.
    float d = std::fmod(b - a + 180.f, 360.f);
    if (d < 0.f) d += 360.f;
    return d - 180.f;
}

// Fills the whole pose, since an animation writes only what it keys and anything else would keep
// the last frame's values.
void CopySetup(const SkeletonData& data, PoseView pose) {
    const std::vector<BoneData>& bones = data.bones();
    for (std::size_t i = 0; i < bones.size(); ++i) pose.bones[i] = bones[i].setup;
    const std::vector<SlotData>& slots = data.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        pose.slotColors[i] = slots[i].color;
        pose.slotAttachments[i] = slots[i].attachment;
    }
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      mixBones_(data_->bones().size()),
      mixColors_(data_->slots().size()),
      mixAttachments_(data_->slots().size()) {}

bool AnimationState::SetAnimation(std::string_view name, bool loop) {
    const int index = data_->FindAnimation(name);
    if (index < 0) {
        ReportMissing(name);
        return false;
    }
    return SetAnimation(index, loop);
}

bool AnimationState::SetAnimation(int index, bool loop) {
    if (index < 0 || index >= static_cast<int>(data_->animations().size())) {
        Log::Errorf("skeleton '{}': no animation with index {}", data_->name(), index);
        return false;
    }
    const float mixIn = data_->animations()[static_cast<std::size_t>(index)].mixIn();
    // Only two entries are ever blended: starting a third animation during a fade drops the oldest
    // at once, and the fade restarts from the one that was current. The very first animation, or
    // one with no mix time, takes over immediately.
    if (current_.animation >= 0 && mixIn > 0.f) {
        previous_ = current_;
        mixElapsed_ = 0.f;
        mixDuration_ = mixIn;
    } else {
        previous_ = {};
        mixDuration_ = 0.f;
    }
    current_ = {index, loop, true, 0.0};
    // Raised before the start notice, so a listener that calls SetAnimation from it makes the
    // outer Notify stop telling the remaining listeners about a start that is already out of date.
    ++generation_;
    Notify(NoticeKind::Start, NoticeFor(current_), generation_);
    return true;
}

const std::string& AnimationState::currentName() const {
    static const std::string kNone;
    if (current_.animation < 0) return kNone;
    return data_->animations()[static_cast<std::size_t>(current_.animation)].name();
}

void AnimationState::Update(float dt) {
    if (current_.animation < 0) return;
    // A negative step counts as zero, so time never runs backwards.
    const double step = dt > 0.f ? static_cast<double>(dt) : 0.0;
    // The outgoing animation keeps moving while it fades but sends no notices; those come from the
    // current one alone.
    if (previous_.animation >= 0) {
        previous_.time += step;
        mixElapsed_ += static_cast<float>(step);
        if (mixElapsed_ >= mixDuration_) previous_ = {};
    }
    const double t0 = current_.time;
    const double t1 = t0 + step;
    const bool first = current_.fresh;
    current_.time = t1;
    current_.fresh = false;
    const std::uint64_t generation = generation_;
    const Animation& anim = data_->animations()[static_cast<std::size_t>(current_.animation)];
    const double duration = anim.duration();
    // Each update covers the times after t0 up to and including t1, so nothing is reported twice.
    // The first update uses -1 to let an event keyed at time 0 through.
    const double after = first ? -1.0 : t0;  // report what happens strictly after this time
    AnimationNotice notice = NoticeFor(current_);

    // Events of the pass [base, end]; an event keyed at the duration happens exactly at `end`.
    auto reportEvents = [&](double base, double end) {
        for (const Animation::EventKey& ev : anim.events()) {
            // Using `end` itself, not base plus the key time, gives a last-moment event the same
            // value the completion check uses, so rounding cannot put them in different updates.
            // Such an event is reported just before the completion.
            const double at = ev.time >= anim.duration() ? end : base + ev.time;
            if (at <= after || at > t1) continue;
            notice.event = data_->eventNames()[static_cast<std::size_t>(ev.event)];
            notice.eventTime = ev.time;
            // False means a listener changed the animation: current_ now belongs to another one,
            // so the rest of this update must be abandoned.
            if (!Notify(NoticeKind::Event, notice, generation)) return false;
        }
        notice.event = {};
        notice.eventTime = 0.f;
        return true;
    };

    if (!current_.loop) {
        if (!reportEvents(0.0, duration)) return;
        // True only in the update whose step reaches the duration, so a non-looping animation
        // completes once although its clock keeps running.
        if (duration > after && duration <= t1) {
            notice.loopCount = 1;
            Notify(NoticeKind::Complete, notice, generation);
        }
        return;
    }
    // Start one pass early: t0 / duration may round up across a pass boundary.
    std::int64_t pass = first ? 0 : std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(t0 / duration)) - 1);
    // A long step can cross several passes. With duration 1, t0 0.9 and t1 2.3, pass 0 completes
    // at 1 with loopCount 1, pass 1 at 2 with loopCount 2, and pass 2 reports only its events up
    // to 2.3. The `after` test discards anything an earlier update already reported.
    for (; static_cast<double>(pass) * duration <= t1; ++pass) {
        const double base = static_cast<double>(pass) * duration;
        const double end = static_cast<double>(pass + 1) * duration;
        if (!reportEvents(base, end)) return;
        if (end > after && end <= t1) {
            notice.loopCount = static_cast<int>(pass + 1);
            if (!Notify(NoticeKind::Complete, notice, generation)) return;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Bone, slot and attachment indices mean something only within one SkeletonData, so the very
    // same object is required, not one with an equal name.
    if (skeleton.sharedData() != data_) {
        Log::Errorf("animation state of skeleton '{}' applied to a skeleton of '{}'", data_->name(),
                    skeleton.data().name());
        return;
    }
    PoseView pose = skeleton.Pose();
    CopySetup(*data_, pose);
    if (current_.animation >= 0) {
        const bool mixing = previous_.animation >= 0 && mixElapsed_ < mixDuration_;
        // The outgoing pose is built in member buffers sized once in the constructor, so fading
        // needs no new storage each frame.
        PoseView from{mixBones_, mixColors_, mixAttachments_};
        if (mixing) {
            CopySetup(*data_, from);
            ApplyEntry(previous_, from);
        }
        ApplyEntry(current_, pose);
        if (mixing) {
            // Mixing requires elapsed time below the fade length, so the divisor is above zero and
            // alpha stays below 1. At 0 the pose is wholly the outgoing one.
            const float alpha = mixElapsed_ / mixDuration_;
            for (std::size_t i = 0; i < pose.bones.size(); ++i) {
                const BoneTransform& a = from.bones[i];
                BoneTransform& b = pose.bones[i];
                b.x = glm::mix(a.x, b.x, alpha);
                b.y = glm::mix(a.y, b.y, alpha);
                // Halfway from 350 to 10 degrees gives 360, not 180.
                b.rotation = a.rotation + AngleDelta(a.rotation, b.rotation) * alpha;
                b.scaleX = glm::mix(a.scaleX, b.scaleX, alpha);
                b.scaleY = glm::mix(a.scaleY, b.scaleY, alpha);
            }
            // Colours blend, but attachments are names and cannot, so the slots show the current
            // animation's attachments from the start of the fade.
            for (std::size_t i = 0; i < pose.slotColors.size(); ++i) {
                pose.slotColors[i] = glm::mix(from.slotColors[i], pose.slotColors[i], alpha);
            }
        }
    }
    skeleton.UpdateWorldTransform();
}

AnimationState::ListenerId AnimationState::AddListener(AnimationListener listener) {
    const ListenerId id = nextListenerId_++;
    subscribers_.push_back(std::make_unique<Subscriber>(Subscriber{id, std::move(listener), false}));
    return id;
}

void AnimationState::RemoveListener(ListenerId id) {
    for (auto& s : subscribers_) {
        // Only marked here: erasing during a notice would shift the list Notify is walking and
        // destroy a callback that may be running. The mark also keeps a listener not yet reached
        // from being called.
        if (s->id == id) s->removed = true;
    }
    if (notifyDepth_ == 0) {
        std::erase_if(subscribers_, [](const auto& s) { return s->removed; });
    }
}

float AnimationState::PoseTime(const Entry& e) const {
    const double duration = data_->animations()[static_cast<std::size_t>(e.animation)].duration();
    // The clock itself is never wrapped or capped. At time 5 with duration 2, a loop shows time 1
    // and a single play holds its last frame at 2.
    return static_cast<float>(e.loop ? std::fmod(e.time, duration) : std::min(e.time, duration));
}

void AnimationState::ReportMissing(std::string_view name) {
    // Each missing name is logged once per state, so asking for it every frame does not flood the
    // log.
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) != reportedMissing_.end()) return;
    reportedMissing_.emplace_back(name);
    Log::Errorf("skeleton '{}': no animation named '{}'", data_->name(), name);
}

bool AnimationState::Notify(NoticeKind kind, const AnimationNotice& notice, std::uint64_t generation) {
    ++notifyDepth_;
    // Subscribers added by a listener hear from the next notice on; the list may grow meanwhile,
    // but the subscribers themselves do not move.
    const std::size_t count = subscribers_.size();
    bool current = true;
    for (std::size_t i = 0; i < count && current; ++i) {
        Subscriber& s = *subscribers_[i];
        if (s.removed) continue;
        const auto& fn = kind == NoticeKind::Start      ? s.listener.onStart
                         : kind == NoticeKind::Complete ? s.listener.onComplete
                                                        : s.listener.onEvent;
        if (fn) fn(notice);
        // Checked after each listener, since any of them may have called SetAnimation; the rest
        // then do not hear the outdated notice.
        current = generation_ == generation;
    }
    // Notices nest when a listener starts another animation, so only the outermost call sweeps out
    // the removed subscribers.
    if (--notifyDepth_ == 0) {
        std::erase_if(subscribers_, [](const auto& s) { return s->removed; });
    }
    return current;
}

AnimationNotice AnimationState::NoticeFor(const Entry& e) const {
    AnimationNotice n;
    n.animationIndex = e.animation;
    n.animation = data_->animations()[static_cast<std::size_t>(e.animation)].name();
    return n;
}

void AnimationState::ApplyEntry(const Entry& e, PoseView pose) const {
    data_->animations()[static_cast<std::size_t>(e.animation)].Apply(PoseTime(e), *data_, pose);
}

}  // namespace engine
