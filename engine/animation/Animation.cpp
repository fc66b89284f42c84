/*
 * Turns keyed timelines into a pose at a given time. Apply samples each bone and colour timeline,
 * combines bone values with the skeleton's setup pose and overwrites the caller's pose in place;
 * attachments switch in steps without blending. Timelines need at least one key, in increasing
 * time, because the first key is read unchecked and the searches are binary.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "engine/animation/SkeletonData.h"

namespace engine {

Animation::Animation(std::string name, float duration, float mixIn, std::vector<Timeline> timelines,
                     std::vector<AttachmentTimeline> attachments, std::vector<EventKey> events)
    : name_(std::move(name)), duration_(duration), mixIn_(mixIn), timelines_(std::move(timelines)),
      attachments_(std::move(attachments)), events_(std::move(events)) {
    // Stable, so events keyed at the same time keep the order they were given in.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const EventKey& l, const EventKey& r) { return l.time < r.time; });
}

glm::vec4 Animation::Sample(const Timeline& timeline, float time) {
    const std::vector<Key>& keys = timeline.keys;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // First key after `time`; the segment starts one before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    // The two early returns leave a time strictly between the first and last key, so both
    // neighbours exist and the division below is never by zero. With keys at 0, 0.5 and 1, time
    // 0.6 falls between the last two and u is 0.2.
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float u = (time - from.time) / (to.time - from.time);
    return glm::mix(from.value, to.value, from.curve.Ease(u));
}

void Animation::Apply(float time, const SkeletonData& data, PoseView pose) const {
    time = std::clamp(time, 0.f, duration_);
    const std::vector<BoneData>& bones = data.bones();
    for (const Timeline& t : timelines_) {
        // Sample would hold the first key's value here; skipping leaves what the pose already has.
        if (time < t.keys.front().time) continue;
        const glm::vec4 v = Sample(t, time);
        const auto target = static_cast<std::size_t>(t.target);
        switch (t.property) {
            case Property::Rotate:
                pose.bones[target].rotation = bones[target].setup.rotation + v.x;
                break;
            case Property::Translate:
                pose.bones[target].x = bones[target].setup.x + v.x;
                pose.bones[target].y = bones[target].setup.y + v.y;
                break;
            case Property::Scale:
                // Scale multiplies the setup, so a key of 1 leaves the bone at its setup size.
                pose.bones[target].scaleX = bones[target].setup.scaleX * v.x;
                pose.bones[target].scaleY = bones[target].setup.scaleY * v.y;
                break;
            case Property::SlotColor:
                pose.slotColors[target] = v;
                break;
        }
    }
    for (const AttachmentTimeline& t : attachments_) {
        if (time < t.keys.front().time) continue;
        const auto next = std::upper_bound(t.keys.begin(), t.keys.end(), time,
                                           [](float x, const AttachmentKey& k) { return x < k.time; });
        // The check above means at least one key is at or before this time, so next is never the
        // first key.
        pose.slotAttachments[static_cast<std::size_t>(t.slot)] = (next - 1)->nameId;
    }
}

}  // namespace engine
