#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

// The browser build's asynchronous frame loop cannot pass through WebAssembly tail calls, so there
// an awaiter resumes the next sequence itself instead of handing it over as its result. The order
// in which sequences run is the same either way.
#if defined(__EMSCRIPTEN__)
#define AURA_SEQUENCE_RESUMES_DIRECTLY 1
#endif

namespace engine {

struct SequenceTask;

#if defined(AURA_SEQUENCE_RESUMES_DIRECTLY)
using SequenceTransfer = void;
#else
using SequenceTransfer = std::coroutine_handle<>;
#endif

/// A timed sequence: a coroutine that returns Sequence and waits with co_await on
/// WaitSeconds, WaitSecondsRealtime, NextFrame, EndOfFrame, WaitUntil or another Sequence.
/// Start one with Component::StartSequence; it runs at once until its first wait.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        SequenceTransfer await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        SequenceTask* task = nullptr;
        Handle parent;  // the sequence awaiting this one, if any

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it inside the awaiting one and resumes after it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    SequenceTransfer await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// What a suspended sequence waits for.
enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };

namespace detail {
void SetWait(Sequence::Handle h, WaitKind kind, double until);
void SetWaitUntil(Sequence::Handle h, std::function<bool()> predicate);
}  // namespace detail

/// Waits the given seconds of scaled game time (never ends while the time scale is 0).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits the given seconds of unscaled time.
struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until after the Update pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::SetWait(h, WaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

/// Waits until the end of the current frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::SetWait(h, WaitKind::EndOfFrame, 0.0); }
    void await_resume() const noexcept {}
};

/// Waits until the predicate is true, checked once per frame after Update.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Sequence::Handle h) { detail::SetWaitUntil(h, std::move(predicate)); }
    void await_resume() const noexcept {}
};

}  // namespace engine
