/*
 * Owns the running sequences and resumes each when its wait is over. Start runs a sequence up to
 * its first wait; later steps come from the frame pass or the end-of-frame pass, and all of them
 * go through Resume. A task that ends is only marked finished, and Compact erases it once no pass
 * is walking tasks_. Stopping a task while its coroutine is executing is put off until control
 * returns to Resume.
 */
#include "engine/core/SequenceScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Game time is summed from float steps; a wait that should end on a frame boundary must not slip
// a frame because of rounding.
constexpr double kTimeEpsilon = 1e-5;  // seconds

}  // namespace

SequenceScheduler::~SequenceScheduler() { Clear(); }

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    if (!sequence.valid()) return {};
    auto task = std::make_unique<SequenceTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->ownerLife = owner ? static_cast<Object*>(owner)->life() : nullptr;
    task->scheduler = this;
    // From here the task owns the coroutine frame, and Finish destroys it.
    task->root = sequence.Release();
    task->root.promise().task = task.get();
    task->current = task->root;
    // The reference outlives growth of tasks_ when the sequence starts others, because the vector
    // holds pointers.
    SequenceTask& ref = *task;
    tasks_.push_back(std::move(task));
    const SequenceHandle handle{ref.id};
    Resume(ref);
    // A sequence that ends without waiting yields the empty handle, as nothing is left to stop.
    return ref.finished ? SequenceHandle{} : handle;
}

void SequenceScheduler::Resume(SequenceTask& task) {
    if (task.finished) return;
    // An owner that has died ends the sequence before any more of its code runs. Without an owner
    // there is no token and no such check.
    if (task.ownerLife && !task.ownerLife->alive) {
        Finish(task);
        return;
    }
    // Cleared before resuming, because the coroutine writes its next wait during resume();
    // clearing afterwards would erase it.
    task.wait = WaitKind::None;
    task.predicate = nullptr;
    task.running = true;
    task.current.resume();
    task.running = false;
    // Also reached after a normal end, since the final awaiter sets finished but leaves the frame
    // to be destroyed.
    if (task.finished || task.faulted || task.stopRequested) Finish(task);
}

void SequenceScheduler::Finish(SequenceTask& task) {
    if (task.root) {
        // The handles are cleared first, so if a destructor in the frame calls back into Stop, the
        // frame is not destroyed twice.
        Sequence::Handle root = task.root;
        task.root = {};
        task.current = {};
        root.destroy();  // destroys the awaited children with it
    }
    task.finished = true;
    task.predicate = nullptr;
}

bool SequenceScheduler::Stop(SequenceHandle handle) {
    if (!handle) return false;
    for (auto& t : tasks_) {
        if (t->id != handle.id) continue;
        if (t->finished) return false;
        if (t->running) {
            // A frame cannot be destroyed while it executes, so the sequence still runs on to its
            // next wait.
            t->stopRequested = true;
        } else {
            Finish(*t);
        }
        return true;
    }
    return false;
}

void SequenceScheduler::StopAllOf(const Component* owner) {
    for (auto& t : tasks_) {
        if (t->owner != owner || t->finished) continue;
        if (t->running) {
            t->stopRequested = true;
        } else {
            Finish(*t);
        }
    }
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    for (const auto& t : tasks_) {
        if (t->id == handle.id) return !t->finished;
    }
    return false;
}

void SequenceScheduler::NoteWait(SequenceTask& task) { task.waitSerial = ++serial_; }

void SequenceScheduler::ResumeFramePass() {
    ++passDepth_;
    const std::int64_t frame = Time::frameCount();
    // The count is fixed up front, so sequences started during the pass are not visited in it.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceTask& t = *tasks_[i];
        // A NextFrame wait begun in frame 10 is skipped by the pass of frame 10 and resumes in
        // that of frame 11.
        if (t.finished || t.running || t.waitFrame >= frame) continue;
        bool due = false;
        switch (t.wait) {
            case WaitKind::NextFrame: due = true; break;
            // With a deadline of 2.5, a clock at 2.499995 already counts as due.
            case WaitKind::Seconds: due = Time::timeAsDouble() + kTimeEpsilon >= t.until; break;
            case WaitKind::SecondsRealtime: due = Time::unscaledTimeAsDouble() + kTimeEpsilon >= t.until; break;
            case WaitKind::Until: due = !t.predicate || t.predicate(); break;
            case WaitKind::None:
            case WaitKind::EndOfFrame: break;
        }
        if (due) Resume(t);
    }
    --passDepth_;
    Compact();
}

void SequenceScheduler::ResumeEndOfFramePass() {
    ++passDepth_;
    // Waits begun during this pass get a higher serial: if passStart is 6, waits 4 and 5 resume,
    // while a new wait numbered 7 is left for the next pass. Frame numbers would not do, as waits
    // from earlier in this frame are due now.
    const std::uint64_t passStart = ++serial_;
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceTask& t = *tasks_[i];
        if (t.finished || t.running || t.wait != WaitKind::EndOfFrame || t.waitSerial >= passStart) continue;
        Resume(t);
    }
    --passDepth_;
    Compact();
}

int SequenceScheduler::Count() const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

void SequenceScheduler::Clear() {
    for (auto& t : tasks_) {
        if (!t->finished) Finish(*t);
    }
    // During a pass the finished tasks stay, because its loop still indexes tasks_ up to the saved
    // count.
    if (passDepth_ == 0) tasks_.clear();
}

void SequenceScheduler::Compact() {
    if (passDepth_ != 0) return;
    // A finished task may still be marked running while Resume is using it, so it is kept for a
    // later call.
    std::erase_if(tasks_, [](const std::unique_ptr<SequenceTask>& t) { return t->finished && !t->running; });
}

}  // namespace engine
