/*
 * Links coroutines into chains that share one SequenceTask, whose current field names the
 * coroutine to resume next. Awaiting a child points current at the child, and the child's end
 * points it back at the parent. The timed awaiters record in the task what it waits for and return
 * control to the scheduler, which resumes current later.
 */
#include "engine/core/Sequence.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"

namespace engine {

SequenceTransfer Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    SequenceTask* task = p.task;
    // After a fault the parent is not resumed; the whole chain ends below as finished.
    if (p.parent && task && !task->faulted) {
        task->current = p.parent;
#if defined(AURA_SEQUENCE_RESUMES_DIRECTLY)
        p.parent.resume();  // may end the parent and free this frame: nothing is touched after it
        return;
#else
        return p.parent;
#endif
    }
    // Only the flag is set here; the frame stays suspended at its end until the scheduler destroys
    // it.
    if (task) task->finished = true;
#if !defined(AURA_SEQUENCE_RESUMES_DIRECTLY)
    return std::noop_coroutine();
#endif
}

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. The coroutine then moves on to its final suspend, where
        // FinalAwaiter reads the faulted flag.
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("a sequence stopped on an error: {}", e.what());
    } catch (...) {
        Log::Error("a sequence stopped on an unknown error");
    }
    if (task) task->faulted = true;
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

SequenceTransfer Sequence::await_suspend(Handle awaiting) noexcept {
    Handle started = handle_;
    promise_type& child = started.promise();
    // The child inherits the task, so a wait at any depth of the chain is recorded in the same
    // place.
    child.task = awaiting.promise().task;
    child.parent = awaiting;
    if (child.task) child.task->current = started;
#if defined(AURA_SEQUENCE_RESUMES_DIRECTLY)
    started.resume();  // the awaiting sequence may run on and drop this object: only the copy is used
#else
    return started;
#endif
}

namespace detail {

void SetWait(Sequence::Handle h, WaitKind kind, double until) {
    SequenceTask* task = h.promise().task;
    if (!task) return;
    task->current = h;
    task->wait = kind;
    task->until = until;
    // The frame number keeps the frame pass from ending this wait in the frame where it began.
    task->waitFrame = Time::frameCount();
    if (task->scheduler) task->scheduler->NoteWait(*task);
}

void SetWaitUntil(Sequence::Handle h, std::function<bool()> predicate) {
    SequenceTask* task = h.promise().task;
    if (!task) return;
    // Stored before SetWait, so the predicate is in place once the task is marked as waiting on
    // it.
    task->predicate = std::move(predicate);
    SetWait(h, WaitKind::Until, 0.0);
}

}  // namespace detail

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    // The deadline is absolute: a wait of 0.5 s begun at 2.0 ends at 2.5.
    detail::SetWait(h, WaitKind::Seconds, Time::timeAsDouble() + seconds);
}

void WaitSecondsRealtime::await_suspend(Sequence::Handle h) const {
    detail::SetWait(h, WaitKind::SecondsRealtime, Time::unscaledTimeAsDouble() + seconds);
}

}  // namespace engine
