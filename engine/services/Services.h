#pragma once

#include <memory>

#include "engine/services/IAdvertService.h"
#include "engine/services/IAnalyticsService.h"
#include "engine/services/IDeviceService.h"
#include "engine/services/IHapticsService.h"

namespace engine {

/// Finds the platform services. Each one has a default (headless adverts with nothing ready,
/// local analytics, no haptics, the desktop device), so a getter never comes back empty; the
/// back-end or a test installs its own. A reference from a getter is valid until that service
/// is replaced. Getters and setters are thread-safe.
class Services {
public:
    /// The advert service.
    static IAdvertService& Adverts();
    /// The analytics service.
    static IAnalyticsService& Analytics();
    /// The haptics service.
    static IHapticsService& Haptics();
    /// The device service.
    static IDeviceService& Device();

    /// Installs `service`, destroying the one it replaces; null puts the default back.
    static void SetAdverts(std::unique_ptr<IAdvertService> service);
    /// Installs `service`, destroying the one it replaces; null puts the default back.
    static void SetAnalytics(std::unique_ptr<IAnalyticsService> service);
    /// Installs `service`, destroying the one it replaces; null puts the default back.
    static void SetHaptics(std::unique_ptr<IHapticsService> service);
    /// Installs `service`, destroying the one it replaces; null puts the default back.
    static void SetDevice(std::unique_ptr<IDeviceService> service);

    /// Destroys every installed service (waiting for their threads) and goes back to the
    /// defaults. Call when the game quits, so no service thread outlives the run, and between tests.
    static void ResetToDefaults();
};

}  // namespace engine
