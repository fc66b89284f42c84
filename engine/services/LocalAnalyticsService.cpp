#include "engine/services/LocalAnalyticsService.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"

namespace engine {

LocalAnalyticsService::LocalAnalyticsService(bool dependenciesAvailable)
    : dependenciesAvailable_(dependenciesAvailable) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    if (check_.joinable()) check_.join();
}

void LocalAnalyticsService::CheckDependencies(std::function<void(bool available)> continuation) {
    if (check_.joinable()) check_.join();
    // Local analytics needs nothing beyond this process, so the check has only its answer to give.
    auto check = [available = dependenciesAvailable_, continuation = std::move(continuation)] {
        if (continuation) continuation(available);
    };
    if (!WorkerThreadsAvailable()) {
        check();  // no thread to be had (a browser page without workers): the answer comes at once
        return;
    }
    try {
        check_ = std::thread(check);
    } catch (const std::system_error&) {
        check();  // no thread to be had now: the answer comes at once
    }
}

void LocalAnalyticsService::SetCollectionEnabled(bool enabled) {
    const bool was = collectionEnabled_.exchange(enabled);
    if (enabled && !was) Log::Info("analytics: collection on; this build records nothing and sends nothing off this machine");
}

bool LocalAnalyticsService::IsCollectionEnabled() const { return collectionEnabled_.load(); }

}  // namespace engine
