#pragma once

#include <functional>

namespace engine {

/// Usage analytics. The dependency check runs as a task off the main thread and calls its
/// continuation from that task, so a continuation may touch only this service and the log.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService();

    /// Starts the dependency check; `continuation` is called from the check's own thread with
    /// true when everything the service needs is available. Called on the main thread.
    virtual void CheckDependencies(std::function<void(bool available)> continuation) = 0;
    /// Switches data collection on or off. Thread-safe.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// True when data collection is on. Thread-safe.
    virtual bool IsCollectionEnabled() const = 0;
};

}  // namespace engine
