/*
 * Keeps one process-wide slot per service behind a single mutex. A getter fills an empty slot with
 * its default on first use and returns a reference into it. A setter swaps the new service in
 * under the lock and lets the old one die after the lock is released. Null simply empties the
 * slot, so the default is not built until the next getter call.
 */
#include "engine/services/Services.h"

#include <mutex>
#include <utility>

#include "engine/services/DesktopDeviceService.h"
#include "engine/services/HeadlessAdvertService.h"
#include "engine/services/LocalAnalyticsService.h"
#include "engine/services/NullHapticsService.h"

namespace engine {
namespace {

struct Installed {
    // The analytics check thread reaches its service from a continuation while the main thread
    // may be reaching others.
    std::mutex mutex;
    std::unique_ptr<IAdvertService> adverts;
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<IHapticsService> haptics;
    std::unique_ptr<IDeviceService> device;
};

Installed& State() {
    static Installed installed;
    return installed;
}

// The pointer argument is never read; its type alone picks the overload, so the Get template finds
// the right default for its slot.
std::unique_ptr<IAdvertService> DefaultOf(std::unique_ptr<IAdvertService>*) {
    return std::make_unique<HeadlessAdvertService>();
}
std::unique_ptr<IAnalyticsService> DefaultOf(std::unique_ptr<IAnalyticsService>*) {
    return std::make_unique<LocalAnalyticsService>();
}
std::unique_ptr<IHapticsService> DefaultOf(std::unique_ptr<IHapticsService>*) {
    return std::make_unique<NullHapticsService>();
}
std::unique_ptr<IDeviceService> DefaultOf(std::unique_ptr<IDeviceService>*) {
    return std::make_unique<DesktopDeviceService>();
}

template <class T>
T& Get(std::unique_ptr<T> Installed::*slot) {
    Installed& s = State();
    std::lock_guard lock(s.mutex);
    std::unique_ptr<T>& service = s.*slot;
    // The default is built with the lock held, so its constructor must not call a Services getter
    // or setter: std::mutex is not recursive.
    if (!service) service = DefaultOf(&service);
    return *service;
}

template <class T>
void Set(std::unique_ptr<T> Installed::*slot, std::unique_ptr<T> service) {
    // Declared outside the inner block so that, after the swap, it owns the old service until the
    // function ends.
    std::unique_ptr<T> replaced = std::move(service);
    {
        Installed& s = State();
        std::lock_guard lock(s.mutex);
        (s.*slot).swap(replaced);
    }
    // Destroyed outside the lock: the analytics destructor waits for its check, whose
    // continuation may be asking for a service right now.
}

}  // namespace

IAdvertService& Services::Adverts() { return Get(&Installed::adverts); }
IAnalyticsService& Services::Analytics() { return Get(&Installed::analytics); }
IHapticsService& Services::Haptics() { return Get(&Installed::haptics); }
IDeviceService& Services::Device() { return Get(&Installed::device); }

void Services::SetAdverts(std::unique_ptr<IAdvertService> service) { Set(&Installed::adverts, std::move(service)); }
void Services::SetAnalytics(std::unique_ptr<IAnalyticsService> service) {
    Set(&Installed::analytics, std::move(service));
}
void Services::SetHaptics(std::unique_ptr<IHapticsService> service) { Set(&Installed::haptics, std::move(service)); }
void Services::SetDevice(std::unique_ptr<IDeviceService> service) { Set(&Installed::device, std::move(service)); }

void Services::ResetToDefaults() {
    SetAdverts(nullptr);
    SetAnalytics(nullptr);
    SetHaptics(nullptr);
    SetDevice(nullptr);
}

}  // namespace engine
