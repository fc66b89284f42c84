#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "engine/services/IAnalyticsService.h"

namespace engine {

/// The desktop analytics: local only. It has no network client, so nothing ever leaves the
/// machine; switching collection on says so in one info line. The check runs on a thread of
/// its own, which is joined before the next check starts and when the service is destroyed.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    /// `dependenciesAvailable` is what the check reports; tests pass false to take the failure path.
    explicit LocalAnalyticsService(bool dependenciesAvailable = true);
    /// Waits for a running check, so no thread outlives the service.
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void CheckDependencies(std::function<void(bool available)> continuation) override;
    void SetCollectionEnabled(bool enabled) override;
    bool IsCollectionEnabled() const override;

private:
    const bool dependenciesAvailable_;
    std::atomic<bool> collectionEnabled_{false};
    std::thread check_;
};

}  // namespace engine
