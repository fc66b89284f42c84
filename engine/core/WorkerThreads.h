#pragma once

namespace engine {

/// Whether this build can start worker threads at all. A browser page built without them has
/// none to give: work meant for a worker runs on the main thread there, and is best started
/// that way rather than by a request for a thread that must fail (a failed std::async waits for
/// its own never-started task).
constexpr bool WorkerThreadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

}  // namespace engine
