#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Transform;

/// What a tween does after its first play when it plays more than once.
enum class LoopType : std::uint8_t {
    Restart,  // every play runs from the start value to the end value
    Yoyo,     // plays alternate: there, back, there...
};

/// Reads the current value of whatever a generic tween drives.
template <class T>
using TweenGetter = std::function<T()>;
/// Writes a new value; called once per frame while the tween runs.
template <class T>
using TweenSetter = std::function<void(const T&)>;

/// Value types a generic tween can drive (quaternions are slerped, the rest interpolated per
/// component).
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

/// A handle to one running tween, in the fluent style:
///
///     Tween::Scale(img->transform(), 1.f, 0.2f).SetEase(Ease::OutQuad).SetDelay(0.1f).OnComplete(fn);
///
/// Tweens run in the Tweens phase of the frame, on scaled time unless SetUnscaled. A tween reads
/// its start value when it begins (after its delay), writes a value each frame and lands exactly
/// on its end value. A tween with a target dies silently (no completion) once that object is
/// destroyed. A handle is a small value; once its tween has completed or been killed every call
/// on it does nothing, so it may be kept and copied freely.
class Tween {
public:
    /// An empty handle; IsActive() is false.
    Tween() = default;

    // Generic values.

    /// Tweens any value through a getter and a setter, with no target.
    template <Tweenable T>
    static Tween To(std::type_identity_t<TweenGetter<T>> get, std::type_identity_t<TweenSetter<T>> set, T to,
                    float duration);
    /// The same, owned by a target: killed with Tweens::Kill(target), dead with the target.
    template <Tweenable T>
    static Tween To(const Object& target, std::type_identity_t<TweenGetter<T>> get,
                    std::type_identity_t<TweenSetter<T>> set, T to, float duration);
    /// Counts an integer from one value to another; the setter gets the rounded value each frame
    /// and exactly `to` at the end (for "{0}" texts).
    static Tween Counter(int from, int to, float duration, std::function<void(int)> set);

    // Transforms; the transform is the target.

    /// Moves the world position.
    static Tween Move(Transform& transform, const glm::vec3& to, float duration);
    /// Moves the local position.
    static Tween LocalMove(Transform& transform, const glm::vec3& to, float duration);
    /// Scales the local scale.
    static Tween Scale(Transform& transform, const glm::vec3& to, float duration);
    /// Scales the local scale uniformly.
    static Tween Scale(Transform& transform, float to, float duration);
    /// Turns the world z angle to `degrees`, the long way if asked: -720 from 0 is two full turns.
    static Tween RotateZ(Transform& transform, float degrees, float duration);
    /// Turns the local z angle the same way.
    static Tween LocalRotateZ(Transform& transform, float degrees, float duration);
    /// Turns the world rotation to a quaternion along the shortest arc.
    static Tween Rotate(Transform& transform, const glm::quat& to, float duration);
    /// Turns the local rotation to a quaternion along the shortest arc.
    static Tween LocalRotate(Transform& transform, const glm::quat& to, float duration);

    // Colours (images, texts, sprites): RGBA in 0..1 through the renderer's getter and setter.

    /// Tweens all four channels.
    static Tween Color(const Object& target, TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set,
                       const glm::vec4& to, float duration);
    /// Tweens the alpha (w) only; the colour channels keep whatever they hold each frame.
    static Tween Fade(const Object& target, TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set, float alpha,
                      float duration);

    // Settings; each returns the handle for chaining.

    /// The curve of the progress (Linear by default).
    Tween SetEase(Ease ease) const;
    /// Seconds to wait before starting, on the tween's own clock.
    Tween SetDelay(float seconds) const;
    /// Number of plays (1 by default); -1 plays forever and never completes.
    Tween SetLoops(int plays, LoopType type = LoopType::Restart) const;
    /// Runs on real time, so it moves while the time scale is 0 (pause screens).
    Tween SetUnscaled(bool unscaled = true) const;
    /// Makes an object the owner: Tweens::Kill(target) kills it and it dies with the target.
    Tween SetTarget(const Object& target) const;
    /// Called once when the tween completes (not when killed, unless killed with complete).
    Tween OnComplete(std::function<void()> callback) const;

    /// Stops the tween; with complete it first lands on its end value and runs its completion.
    void Kill(bool complete = false) const;
    /// True while the tween runs or waits on its delay.
    bool IsActive() const;

private:
    friend class Tweens;
    Tween(std::uint32_t index, std::uint64_t serial) : index_(index), serial_(serial) {}

    std::uint32_t index_ = 0;
    std::uint64_t serial_ = 0;  // 0: empty; otherwise unique for the whole run
};

}  // namespace engine
