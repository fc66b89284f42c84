#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/BoneTransform.h"
#include "engine/animation/Curve.h"

namespace engine {

class SkeletonData;

/// A writable pose: bone local transforms and slot colours and attachments (attachment name ids,
/// -1 for none), indexed like the skeleton data's bones and slots.
struct PoseView {
    std::span<BoneTransform> bones;
    std::span<glm::vec4> slotColors;
    std::span<int> slotAttachments;
};

/// One named animation: keyed bone and slot timelines over [0, duration] and timed events.
/// Bone keys are relative to the setup pose (rotation and translation added, scale multiplied),
/// so one set of animations fits skins of different proportions; slot keys are absolute.
class Animation {
public:
    enum class Property { Rotate, Translate, Scale, SlotColor };

    /// A keyed value; `curve` shapes the way to the next key. Rotate uses value.x (degrees),
    /// translate and scale use x and y, slot colour uses all four (RGBA).
    struct Key {
        float time = 0.f;
        glm::vec4 value{0.f};
        Curve curve;
    };
    /// Keys of one property of one bone (or slot, for colours), in increasing time.
    struct Timeline {
        Property property = Property::Rotate;
        int target = 0;
        std::vector<Key> keys;
    };
    /// A slot's attachment switches (name id, -1 hides the slot); each holds until the next.
    struct AttachmentKey {
        float time = 0.f;
        int nameId = -1;
    };
    struct AttachmentTimeline {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };
    /// A named moment (event name id) for the game, e.g. the impact of a strike.
    struct EventKey {
        float time = 0.f;
        int event = 0;
    };

    /// Events are kept in time order (stable for equal times).
    Animation(std::string name, float duration, float mixIn, std::vector<Timeline> timelines,
              std::vector<AttachmentTimeline> attachments, std::vector<EventKey> events);

    const std::string& name() const { return name_; }
    /// Seconds; always > 0.
    float duration() const { return duration_; }
    /// Seconds over which the pose cross-fades from the previous animation into this one.
    float mixIn() const { return mixIn_; }
    const std::vector<Timeline>& timelines() const { return timelines_; }
    const std::vector<EventKey>& events() const { return events_; }
    const std::vector<AttachmentTimeline>& attachmentTimelines() const { return attachments_; }

    /// Writes this animation's values at `time` (seconds, clamped to [0, duration]) into the
    /// pose. Properties it does not key, and keyed ones before their first key, are left as they
    /// are, so the caller starts from the setup pose.
    void Apply(float time, const SkeletonData& data, PoseView pose) const;
    /// A timeline's value at `time`; the first key's value before it, the last one's after.
    static glm::vec4 Sample(const Timeline& timeline, float time);

private:
    std::string name_;
    float duration_;
    float mixIn_;
    std::vector<Timeline> timelines_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<EventKey> events_;
};

}  // namespace engine
