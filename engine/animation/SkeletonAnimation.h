#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonDrawList.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

/// A posed, animated skeleton on a game object: one skeleton instance and its track 0, advanced
/// by the scaled frame time (a time scale of 0 freezes it) and drawn in the world pass at the
/// object's transform, so a negative x scale on the object or a parent mirrors the fighter.
/// Without a camera (headless) it still advances and fires its notifications; the bones are posed
/// only when something asks for them (drawing, or skeleton()), so a headless fight never pays for
/// poses nobody sees.
///
/// Skeleton data is shared: LoadData reads a content file once and keeps it in Resources. A
/// component without data (none given, or the file failed to load) answers every call with an
/// error naming its object and otherwise does nothing.
class SkeletonAnimation : public Renderer {
public:
    using ListenerId = AnimationState::ListenerId;

    /// No data yet: give it with SetSkeletonData or LoadSkeleton.
    SkeletonAnimation() = default;
    /// Starts in the data's setup pose with its default skin; null data counts as none.
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    /// The skeleton at a resource path ("skeletons/humanoid" reads <content>/skeletons/humanoid.json),
    /// loaded on first use and registered with Resources under that path, so every fighter shares
    /// one copy. Null, with the loader's error (file and key) logged, when the file is bad.
    static std::shared_ptr<const SkeletonData> LoadData(std::string_view path);

    /// Replaces the skeleton: a fresh instance in the setup pose, no animation, default skin.
    /// Subscribed listeners stay subscribed. False (one error) for null data. Not from inside
    /// one of this component's own notifications.
    bool SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// LoadData, then SetSkeletonData; false when the file could not be loaded.
    bool LoadSkeleton(std::string_view path);
    /// The shared data; null when there is none.
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }

    /// Switches the skin by name. An unknown name logs one error naming the skeleton and the
    /// skin, keeps the current skin and returns false.
    bool SetSkin(std::string_view name);
    /// The current skin's name ("default" until another is set; empty without data).
    const std::string& skinName() const;
    /// Slot colours and attachments back to the setup pose (the current animation then keys
    /// its own slots again from the next pose on).
    void SetSlotsToSetupPose();
    /// Bones and slots back to the setup pose.
    void SetToSetupPose();

    /// Plays the named animation on track 0 from its start (also when it is the current one);
    /// listeners hear its start before this returns. A non-looping animation holds its last
    /// frame. An unknown name logs one error (once per name) and leaves the track as it was.
    /// The current skin may have its own version of the animation (a fighter's own idle, as
    /// long as the shared one): that one is shown, and the listeners' notices name it.
    bool SetAnimation(std::string_view name, bool loop);
    /// The name of the animation last asked for (whichever version the skin shows); empty before
    /// the first animation or without data.
    const std::string& animationName() const;

    /// Subscribes to start, completion and event notices (see AnimationState for their timing);
    /// they are delivered during this component's Update, or inside SetAnimation for starts.
    /// Safe to call from inside a notification; survives SetSkeletonData.
    ListenerId AddListener(AnimationListener listener);
    /// Ends a subscription; unknown ids are ignored.
    void RemoveListener(ListenerId id);

    /// Tint multiplied into every slot, white by default: alpha below 1 fades the fighter (after-
    /// images), channels above 1 brighten it (hit flashes; colours are clamped when drawn).
    Color color() const;
    void SetColor(const Color& c);

    /// The skeleton instance (bone world transforms for effects), posed for the track's current
    /// time; null without data. Its transforms are in skeleton space: place them with the
    /// object's transform.
    const Skeleton* skeleton() const;
    /// The track; null without data.
    const AnimationState* state() const { return state_.get(); }

    /// Advances the track by Time::deltaTime, reporting what happened; the pose follows when asked for.
    void Update() override;
    /// Adds the skeleton's shapes (and sprite attachments) to the world pass; additive slots add
    /// their light.
    void Draw(DrawContext& ctx) const override;

private:
    struct Subscription {
        ListenerId id;
        AnimationListener listener;
        AnimationState::ListenerId stateId;
    };
    struct SpriteEntry {
        const Attachment* attachment;
        std::shared_ptr<Sprite> sprite;  // null: not registered (reported once)
    };

    bool HasData(std::string_view action) const;
    void Pose() const;
    const Sprite* SpriteFor(const Attachment& attachment) const;

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<Subscription> subscriptions_;
    ListenerId nextListenerId_ = 1;
    int asked_ = -1;  // the animation last asked for, by index
    Color color_ = Color::White();
    mutable bool poseDirty_ = true;   // the skin, slots or animation changed since the last pose
    mutable bool timeMoved_ = false;  // the track advanced since the last pose
    mutable SkeletonDrawList drawList_;
    mutable std::vector<SpriteEntry> sprites_;
};

}  // namespace engine
