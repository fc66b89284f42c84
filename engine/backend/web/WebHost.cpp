#include "engine/backend/web/WebHost.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/core/Time.h"

// The page's helpers are in pre.js: auraWaitFrame resolves when the next step is due and
// keeps the frame-time figures; auraPersist writes the mounted folder back to IndexedDB.
EM_ASYNC_JS(void, aura_web_wait_frame, (double stepMs), { await Module.auraWaitFrame(stepMs); });

EM_JS(void, aura_web_persist, (), { Module.auraPersist(); });

namespace engine::web {

namespace {

// Steps between two writes of the data directory back to IndexedDB.
constexpr int kPersistEvery = 30;

}  // namespace

void EndFrame() {
    static int sincePersist = 0;
    if (++sincePersist >= kPersistEvery) {
        sincePersist = 0;
        aura_web_persist();
    }
    aura_web_wait_frame(1000.0 / std::max(1, Time::targetFrameRate()));
}

void Persist() { aura_web_persist(); }

}  // namespace engine::web
