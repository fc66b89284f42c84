#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work handed to the main thread: any thread may Post, and the frame loop runs everything
/// posted so far when it calls Drain once per frame. This is how platform callbacks (an advert
/// that finished, say) reach game code, which runs on the main thread only.
class MainThreadQueue {
public:
    /// The queue the frame loop drains.
    static MainThreadQueue& Main();

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    /// Queues `task` to run on the main thread at the next Drain. Thread-safe.
    void Post(std::function<void()> task);
    /// Runs, in posting order, every task posted before this call; tasks they post wait for the
    /// next Drain. Main thread only. Returns how many tasks ran.
    std::size_t Drain();
    /// How many tasks are waiting. Thread-safe.
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
