/*
 * Turns the typed tween factories into slots of the Tweens service, and the chained settings into
 * edits of those slots. A factory wraps reading and writing as two functions over a vector of four
 * doubles, so one slot form serves floats, vectors, quaternions and counted integers. It hands
 * them to Create with the packed end value, the duration and an optional target. Later calls look
 * the slot up again through Tweens::Find and do nothing when it is gone. Without a service the
 * factories return an empty handle, on which a whole chain is harmless.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Unused lanes are zero at both ends, so interpolation keeps them zero. A double holds every float
// exactly, so packing loses nothing.
glm::dvec4 Pack(float v) { return {v, 0.0, 0.0, 0.0}; }
glm::dvec4 Pack(const glm::vec2& v) { return {v.x, v.y, 0.0, 0.0}; }
glm::dvec4 Pack(const glm::vec3& v) { return {v.x, v.y, v.z, 0.0}; }
glm::dvec4 Pack(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
// The lanes run x, y, z, w, but the constructor call in Unpack takes w first; change the two
// together.
glm::dvec4 Pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

template <class T>
T Unpack(const glm::dvec4& v);
template <>
float Unpack<float>(const glm::dvec4& v) {
    return static_cast<float>(v.x);
}
template <>
glm::vec2 Unpack<glm::vec2>(const glm::dvec4& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
template <>
glm::vec3 Unpack<glm::vec3>(const glm::dvec4& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
template <>
glm::vec4 Unpack<glm::vec4>(const glm::dvec4& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), static_cast<float>(v.w)};
}
// Normalised because narrowing to float can leave the length slightly off one, and a rotation must
// be a unit quaternion.
template <>
glm::quat Unpack<glm::quat>(const glm::dvec4& v) {
    return glm::normalize(
        glm::quat(static_cast<float>(v.w), static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)));
}

}  // namespace

// type_identity_t keeps the getter and setter out of deduction: T comes from `to` alone, and plain
// lambdas convert to the std::function types.
template <Tweenable T>
Tween Tween::To(std::type_identity_t<TweenGetter<T>> get, std::type_identity_t<TweenSetter<T>> set, T to,
                float duration) {
    // Calling an empty std::function throws, and that would happen in a later frame, far from the
    // caller at fault.
    if (!get || !set) {
        Log::Error("a value tween needs both a getter and a setter; nothing is tweened");
        return {};
    }
    Tweens* service = Tweens::Service();
    if (!service) return {};
    // Quaternion lanes are not independent, so they need their own kind; the other types
    // interpolate lane by lane.
    const auto kind = std::is_same_v<T, glm::quat> ? Tweens::Kind::Quat : Tweens::Kind::Linear;
    return service->Create(
        kind, [get = std::move(get)] { return Pack(get()); },
        [set = std::move(set)](const glm::dvec4& v) { set(Unpack<T>(v)); }, Pack(to), duration, nullptr);
}

template <Tweenable T>
Tween Tween::To(const Object& target, std::type_identity_t<TweenGetter<T>> get,
                std::type_identity_t<TweenSetter<T>> set, T to, float duration) {
    // When creation fails, the handle is empty and SetTarget passes it through unchanged.
    return To<T>(std::move(get), std::move(set), to, duration).SetTarget(target);
}

// The template bodies are visible only here, so other source files link against these
// instantiations. A type added to Tweenable needs both forms listed, plus a Pack and an Unpack.
template Tween Tween::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template Tween Tween::To<glm::vec2>(TweenGetter<glm::vec2>, TweenSetter<glm::vec2>, glm::vec2, float);
template Tween Tween::To<glm::vec3>(TweenGetter<glm::vec3>, TweenSetter<glm::vec3>, glm::vec3, float);
template Tween Tween::To<glm::vec4>(TweenGetter<glm::vec4>, TweenSetter<glm::vec4>, glm::vec4, float);
template Tween Tween::To<glm::quat>(TweenGetter<glm::quat>, TweenSetter<glm::quat>, glm::quat, float);
template Tween Tween::To<float>(const Object&, TweenGetter<float>, TweenSetter<float>, float, float);
template Tween Tween::To<glm::vec2>(const Object&, TweenGetter<glm::vec2>, TweenSetter<glm::vec2>, glm::vec2, float);
template Tween Tween::To<glm::vec3>(const Object&, TweenGetter<glm::vec3>, TweenSetter<glm::vec3>, glm::vec3, float);
template Tween Tween::To<glm::vec4>(const Object&, TweenGetter<glm::vec4>, TweenSetter<glm::vec4>, glm::vec4, float);
template Tween Tween::To<glm::quat>(const Object&, TweenGetter<glm::quat>, TweenSetter<glm::quat>, glm::quat, float);

// The start is the fixed `from`, not a value read from the target. llround rounds halves away from
// zero: from 0 to 5, a linear tween halfway holds 2.5 and sets 3.
Tween Tween::Counter(int from, int to, float duration, std::function<void(int)> set) {
    if (!set) {
        Log::Error("a counter tween needs a setter; nothing is counted");
        return {};
    }
    Tweens* service = Tweens::Service();
    if (!service) return {};
    return service->Create(
        Tweens::Kind::Linear, [from] { return glm::dvec4(from, 0.0, 0.0, 0.0); },
        [set = std::move(set)](const glm::dvec4& v) { set(static_cast<int>(std::llround(v.x))); },
        glm::dvec4(to, 0.0, 0.0, 0.0), duration, nullptr);
}

// The transform tweens capture only the transform pointer, which the functions keep in place:
// making one allocates nothing once the storage has grown. The pointer is safe because a tween
// checks its target is alive before every call.

Tween Tween::Move(Transform& transform, const glm::vec3& to, float duration) {
    Tweens* service = Tweens::Service();
    if (!service) return {};
    Transform* t = &transform;
    return service->Create(
        Tweens::Kind::Linear, [t] { return Pack(t->position()); },
        [t](const glm::dvec4& v) { t->SetPosition(Unpack<glm::vec3>(v)); }, Pack(to), duration, t);
}

Tween Tween::LocalMove(Transform& transform, const glm::vec3& to, float duration) {
    Tweens* service = Tweens::Service();
    if (!service) return {};
    Transform* t = &transform;
    return service->Create(
        Tweens::Kind::Linear, [t] { return Pack(t->localPosition()); },
        [t](const glm::dvec4& v) { t->SetLocalPosition(Unpack<glm::vec3>(v)); }, Pack(to), duration, t);
}

Tween Tween::Scale(Transform& transform, const glm::vec3& to, float duration) {
    Tweens* service = Tweens::Service();
    if (!service) return {};
    Transform* t = &transform;
    return service->Create(
        Tweens::Kind::Linear, [t] { return Pack(t->localScale()); },
        [t](const glm::dvec4& v) { t->SetLocalScale(Unpack<glm::vec3>(v)); }, Pack(to), duration, t);
}

Tween Tween::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

// Interpolates the angle as a plain number, not as a rotation: linearly from 0 to -720, halfway
// writes -360. A quaternion tween would see the same rotation at both ends and never turn.
Tween Tween::RotateZ(Transform& transform, float degrees, float duration) {
    Tweens* service = Tweens::Service();
    if (!service) return {};
    Transform* t = &transform;
    return service->Create(
        Tweens::Kind::Linear, [t] { return Pack(t->eulerAngles().z); },
        [t](const glm::dvec4& v) {
            // Only z is replaced; x and y are read back at each write instead of being frozen at
            // the start.
            glm::vec3 e = t->eulerAngles();
            e.z = static_cast<float>(v.x);
            t->SetEulerAngles(e);
        },
        Pack(degrees), duration, t);
}

Tween Tween::LocalRotateZ(Transform& transform, float degrees, float duration) {
    Tweens* service = Tweens::Service();
    if (!service) return {};
    Transform* t = &transform;
    return service->Create(
        Tweens::Kind::Linear, [t] { return Pack(t->localEulerAngles().z); },
        [t](const glm::dvec4& v) {
            glm::vec3 e = t->localEulerAngles();
            e.z = static_cast<float>(v.x);
            t->SetLocalEulerAngles(e);
        },
        Pack(degrees), duration, t);
}

// A quaternion holds no count of turns, so a target 270 degrees away is reached by turning 90 the
// other way. Use RotateZ where the direction or number of turns matters.
Tween Tween::Rotate(Transform& transform, const glm::quat& to, float duration) {
    Tweens* service = Tweens::Service();
    if (!service) return {};
    Transform* t = &transform;
    return service->Create(
        Tweens::Kind::Quat, [t] { return Pack(t->rotation()); },
        [t](const glm::dvec4& v) { t->SetRotation(Unpack<glm::quat>(v)); }, Pack(to), duration, t);
}

Tween Tween::LocalRotate(Transform& transform, const glm::quat& to, float duration) {
    Tweens* service = Tweens::Service();
    if (!service) return {};
    Transform* t = &transform;
    return service->Create(
        Tweens::Kind::Quat, [t] { return Pack(t->localRotation()); },
        [t](const glm::dvec4& v) { t->SetLocalRotation(Unpack<glm::quat>(v)); }, Pack(to), duration, t);
}

Tween Tween::Color(const Object& target, TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set, const glm::vec4& to,
                   float duration) {
    return To<glm::vec4>(target, std::move(get), std::move(set), to, duration);
}

// Tweens alpha as a single lane. Going through To as Color does would write all four channels and
// undo colour changes made by others meanwhile.
Tween Tween::Fade(const Object& target, TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set, float alpha,
                  float duration) {
    if (!get || !set) {
        Log::Error("a fade needs both a colour getter and a colour setter; nothing is faded");
        return {};
    }
    Tweens* service = Tweens::Service();
    if (!service) return {};
    // The getter is copied into both functions: one reads the starting alpha, the other fetches
    // the current colour before each write.
    return service->Create(
        Tweens::Kind::Linear, [get] { return Pack(get().w); },
        [get, set = std::move(set)](const glm::dvec4& v) {
            glm::vec4 c = get();
            c.w = static_cast<float>(v.x);
            set(c);
        },
        Pack(alpha), duration, &target);
}

// The settings are const because they change the slot, not the handle, so every copy of the handle
// refers to the changed tween.
Tween Tween::SetEase(Ease ease) const {
    if (auto* s = Tweens::Find(*this)) s->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    auto* s = Tweens::Find(*this);
    if (!s) return *this;
    if (s->started) {
        Log::Warning("a tween's delay was set after it started; the delay is ignored");
        return *this;
    }
    // Replaces an earlier delay instead of adding to it. Negative, NaN and infinite values become
    // 0, so the wait always ends once the tween's clock advances.
    s->delayLeft = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    return *this;
}

Tween Tween::SetLoops(int plays, LoopType type) const {
    if (auto* s = Tweens::Find(*this)) {
        // Any negative count becomes -1, the endless marker, and 0 becomes 1: -3 gives -1, 0 gives
        // 1, 4 stays 4.
        s->plays = plays < 0 ? -1 : std::max(1, plays);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (auto* s = Tweens::Find(*this)) s->unscaled = unscaled;
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    // A tween has one target, so this replaces any earlier one. It stores what life() returns, not
    // the object's address.
    if (auto* s = Tweens::Find(*this)) s->target = target.life();
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Holds a single callback: a second call replaces the first.
    if (auto* s = Tweens::Find(*this)) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    // current_ is used without a check of its own, which relies on Find returning a slot only
    // while the service exists.
    if (auto* s = Tweens::Find(*this)) Tweens::current_->KillSlot(*s, complete);
}

bool Tween::IsActive() const { return Tweens::Find(*this) != nullptr; }

}  // namespace engine
