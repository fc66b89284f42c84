#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Frame steps of 1/30 s add up a hair short of round durations; without this slack a 0.3 s
// tween would need a tenth frame to land.
constexpr double kTimeEpsilon = 1e-5;  // seconds

}  // namespace

Tweens::Tweens(World& world) : world_(&world) {}

Tweens::~Tweens() {
    if (current_ == this) current_ = nullptr;
}

void Tweens::Install(World& world) {
    if (current_ && current_->world_ == &world) return;
    std::shared_ptr<Tweens> service(new Tweens(world));
    current_ = service.get();
    // The world's system owns the service, so it goes away with the world and its tweens'
    // callbacks never outlive the objects they captured.
    world.AddSystem(FramePhase::Tweens, [service] { service->Step(); });
}

Tweens* Tweens::Service() {
    World* world = World::Current();
    if (!world) {
        Log::Error("a tween was asked for while no world runs; nothing is tweened");
        return nullptr;
    }
    if (!current_ || current_->world_ != world) Install(*world);
    return current_;
}

Tweens::Slot* Tweens::Find(const Tween& handle) {
    if (handle.serial_ == 0 || !current_ || handle.index_ >= current_->slots_.size()) return nullptr;
    Slot& s = current_->slots_[handle.index_];
    return s.serial == handle.serial_ ? &s : nullptr;
}

Tween Tweens::Create(Kind kind, Getter get, Setter set, const Value& to, float duration, const Object* target) {
    if (!(duration >= 0.f) || !std::isfinite(duration)) {
        Log::Warningf("tween duration {} is not a length of time; the tween lands at once", duration);
        duration = 0.f;
    }
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        slots_.back().index = index;
    }
    Slot& s = slots_[index];
    s.serial = nextSerial_++;
    s.bornStep = stepping_ ? stepSerial_ : 0;
    s.kind = kind;
    s.ease = Ease::Linear;
    s.loopType = LoopType::Restart;
    s.unscaled = false;
    s.started = false;
    s.plays = 1;
    s.playsDone = 0;
    s.duration = duration;
    s.delayLeft = 0.0;
    s.elapsed = 0.0;
    s.from = Value(0.0);
    s.to = to;
    s.target = target ? target->life() : nullptr;
    s.get = std::move(get);
    s.set = std::move(set);
    s.onComplete = nullptr;
    ++live_;
    return Tween(index, s.serial);
}

void Tweens::Step() {
    ++stepSerial_;
    stepping_ = true;
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // An index loop over a deque: callbacks may create tweens (they start next frame) or kill any.
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.serial == 0 || s.bornStep == stepSerial_) continue;
        if (s.target && !s.target->alive) {
            Release(s);
            continue;
        }
        Advance(s, s.unscaled ? unscaled : scaled);
    }
    stepping_ = false;
    Reclaim();
}

void Tweens::Advance(Slot& s, double dt) {
    const std::uint64_t serial = s.serial;
    if (s.delayLeft > 0.0) {
        s.delayLeft -= dt;
        if (s.delayLeft > kTimeEpsilon) return;
        dt = std::max(0.0, -s.delayLeft);
        s.delayLeft = 0.0;
    }
    if (!s.started) {
        s.started = true;
        s.from = s.get();
        if (s.serial != serial) return;  // the getter killed its own tween
    }
    s.elapsed += dt;
    while (s.elapsed + kTimeEpsilon >= s.duration) {
        if (s.plays >= 0 && s.playsDone + 1 >= s.plays) {
            Finish(s);
            return;
        }
        ++s.playsDone;
        if (s.duration <= 0.0) {
            s.elapsed = 0.0;
            break;
        }
        s.elapsed -= s.duration;
    }
    double f = s.duration > 0.0 ? std::clamp(s.elapsed / s.duration, 0.0, 1.0) : 1.0;
    if (s.loopType == LoopType::Yoyo && s.playsDone % 2 == 1) f = 1.0 - f;
    s.set(Interpolate(s, EaseValue(s.ease, f)));
}

void Tweens::Finish(Slot& s) {
    const bool backAtStart = s.loopType == LoopType::Yoyo && s.plays > 0 && s.plays % 2 == 0;
    const Value end = backAtStart ? s.from : s.to;
    std::function<void()> done = std::move(s.onComplete);
    s.onComplete = nullptr;
    // Released before any user code runs: a callback that kills this tween finds it gone. The
    // slot keeps its setter until Reclaim, so calling it here is safe.
    Release(s);
    s.set(end);
    if (done) done();
}

void Tweens::KillSlot(Slot& s, bool complete) {
    if (!complete || (s.target && !s.target->alive)) {
        Release(s);
        return;
    }
    if (!s.started) {
        const std::uint64_t serial = s.serial;
        s.started = true;
        s.from = s.get();
        if (s.serial != serial) return;
    }
    Finish(s);
}

void Tweens::Release(Slot& s) {
    s.serial = 0;
    released_.push_back(s.index);
    --live_;
}

void Tweens::Reclaim() {
    // The functions are dropped here, never inside them: a setter may kill its own tween.
    for (size_t i = 0; i < released_.size(); ++i) {
        Slot& s = slots_[released_[i]];
        s.get = nullptr;
        s.set = nullptr;
        s.onComplete = nullptr;
        s.target.reset();
        free_.push_back(s.index);
    }
    released_.clear();
}

int Tweens::KillMatching(const Object* target, bool all, bool complete) {
    const LifeToken* token = target ? target->life().get() : nullptr;
    if (!all && !token) return 0;
    // Tweens made by the completions run during this call are not part of it.
    const std::uint64_t bound = nextSerial_;
    int killed = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.serial == 0 || s.serial >= bound) continue;
        if (!all && s.target.get() != token) continue;
        KillSlot(s, complete);
        ++killed;
    }
    return killed;
}

Tweens::Value Tweens::Interpolate(const Slot& s, double eased) {
    if (s.kind == Kind::Quat) {
        const glm::dquat a(s.from.w, s.from.x, s.from.y, s.from.z);
        const glm::dquat b(s.to.w, s.to.x, s.to.y, s.to.z);
        const glm::dquat q = glm::slerp(a, b, eased);
        return Value(q.x, q.y, q.z, q.w);
    }
    return s.from + (s.to - s.from) * eased;
}

int Tweens::Kill(const Object* target, bool complete) {
    Tweens* service = current_;
    return service && service->world_ == World::Current() ? service->KillMatching(target, false, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    Tweens* service = current_;
    return service && service->world_ == World::Current() ? service->KillMatching(nullptr, true, complete) : 0;
}

int Tweens::Count() {
    Tweens* service = current_;
    return service && service->world_ == World::Current() ? service->live_ : 0;
}

int Tweens::Count(const Object* target) {
    Tweens* service = current_;
    if (!target || !service || service->world_ != World::Current()) return 0;
    const LifeToken* token = target->life().get();
    int n = 0;
    for (const Slot& s : service->slots_) {
        if (s.serial != 0 && s.target.get() == token) ++n;
    }
    return n;
}

}  // namespace engine
