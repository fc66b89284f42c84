#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;

/// The tween service of a world: the storage of every running tween and the frame step that
/// advances them. The world owns it once installed, so a new world starts with no tweens.
/// Storage is recycled: once the service has held as many tweens as a scene needs, creating
/// transform tweens and stepping any number of running tweens allocates nothing.
class Tweens {
public:
    /// Hooks the service into the world's Tweens phase. Tweens install it on first use, so this
    /// only chooses the moment (the boot scene calls it); a second call for the same world does
    /// nothing.
    static void Install(World& world);
    /// Kills every tween whose target is exactly this object (a transform's tweens are not an
    /// image's); with complete each lands on its end and completes first. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    /// Kills every tween of the current world. Returns how many.
    static int KillAll(bool complete = false);
    /// Number of tweens running or waiting on a delay.
    static int Count();
    /// Number of tweens of this target running or waiting on a delay.
    static int Count(const Object* target);

    /// Goes with its world: the tweens left are dropped without completing.
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

private:
    friend class Tween;

    // Values are carried as four doubles whatever the type, so counters stay exact far past
    // the range of a float and one slot layout serves every kind.
    using Value = glm::dvec4;
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    enum class Kind : std::uint8_t { Linear, Quat };

    struct Slot {
        std::uint64_t serial = 0;  // 0 while free
        std::uint32_t index = 0;   // own place in the storage
        std::uint64_t bornStep = 0;
        Kind kind = Kind::Linear;
        Ease ease = Ease::Linear;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool started = false;
        int plays = 1;  // -1: forever
        int playsDone = 0;
        double duration = 0.0;
        double delayLeft = 0.0;
        double elapsed = 0.0;
        Value from{0.0};
        Value to{0.0};
        std::shared_ptr<LifeToken> target;
        Getter get;
        Setter set;
        std::function<void()> onComplete;
    };

    explicit Tweens(World& world);

    /// The current world's service, installed on first use; nullptr (and one error) with no world.
    static Tweens* Service();
    /// The slot of a live tween of the current world, or nullptr.
    static Slot* Find(const Tween& handle);

    Tween Create(Kind kind, Getter get, Setter set, const Value& to, float duration, const Object* target);
    void Step();
    void Advance(Slot& s, double dt);
    void Finish(Slot& s);
    void KillSlot(Slot& s, bool complete);
    void Release(Slot& s);
    void Reclaim();
    int KillMatching(const Object* target, bool all, bool complete);
    static Value Interpolate(const Slot& s, double eased);

    static inline Tweens* current_ = nullptr;
    static inline std::uint64_t nextSerial_ = 1;  // never reset: handles of an old world stay dead

    World* world_;
    std::deque<Slot> slots_;  // a deque: slots stay put while a callback creates more
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> released_;  // freed this frame; recycled once no callback runs
    std::uint64_t stepSerial_ = 1;
    bool stepping_ = false;
    int live_ = 0;
};

}  // namespace engine
