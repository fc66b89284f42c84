#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"

namespace engine {

class Component;

/// One running sequence: its outermost coroutine, the innermost one currently suspended, and
/// what that one waits for.
struct SequenceTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    Sequence::Handle root;
    Sequence::Handle current;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::int64_t waitFrame = 0;     // frame in which the wait began
    std::uint64_t waitSerial = 0;   // order in which waits began, for end-of-frame passes
    std::function<bool()> predicate;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    bool faulted = false;  // an exception escaped; the chain ends without resuming parents
    class SequenceScheduler* scheduler = nullptr;
};

/// Runs the sequences of the world: resumes those whose wait is over in the frame and the
/// end-of-frame passes, and stops them by handle or by owner.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    /// Takes the sequence and runs it until its first wait.
    SequenceHandle Start(Component* owner, Sequence sequence);
    /// Stops one sequence; returns false when it had already ended.
    bool Stop(SequenceHandle handle);
    /// Stops every sequence of this owner.
    void StopAllOf(const Component* owner);
    /// Whether the sequence is still running.
    bool IsRunning(SequenceHandle handle) const;
    /// Resumes sequences waiting a frame, a time, or a condition (after Update).
    void ResumeFramePass();
    /// Resumes sequences waiting for the end of the frame.
    void ResumeEndOfFramePass();
    /// Number of running sequences.
    int Count() const;
    /// Stops everything.
    void Clear();

    // Called by the awaitables.
    void NoteWait(SequenceTask& task);

private:
    void Resume(SequenceTask& task);
    void Finish(SequenceTask& task);
    void Compact();

    std::vector<std::unique_ptr<SequenceTask>> tasks_;
    std::uint64_t nextId_ = 1;
    std::uint64_t serial_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
