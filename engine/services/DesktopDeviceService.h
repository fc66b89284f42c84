#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/services/IDeviceService.h"

namespace engine {

/// How a DesktopDeviceService finds its identifier and opens URLs; the defaults are the real
/// desktop's.
struct DesktopDeviceDef {
    /// The store page URL, from the game's settings; must be http or https.
    std::string storeUrl;
    /// Machine id files, tried in order.
    std::vector<std::filesystem::path> machineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    /// Where a generated identifier is kept when no machine id is found; relative to the data
    /// directory.
    std::filesystem::path idFile = "device_id";
    /// The program that opens a URL on the desktop, found on PATH unless absolute.
    std::string urlOpener = "xdg-open";
    /// Whether there is a display to open a URL on; unset means $DISPLAY or $WAYLAND_DISPLAY is set.
    std::optional<bool> displayAvailable;
};

/// The desktop device. The identifier is a keyed hash of the machine id, so the id itself is
/// never revealed, or else a random identifier generated once and kept in the data directory.
/// The store page opens through the desktop's URL opener, started directly (no shell) and only
/// for a plain http(s) URL.
class DesktopDeviceService final : public IDeviceService {
public:
    /// Length of an identifier in hexadecimal digits (128 bits).
    static constexpr std::size_t kIdentifierLength = 32;
    /// Longest store page URL accepted.
    static constexpr std::size_t kMaxUrlLength = 2048;

    explicit DesktopDeviceService(DesktopDeviceDef def = {});
    /// Collects URL openers that have finished; one still running is left to the system.
    ~DesktopDeviceService() override;
    DesktopDeviceService(const DesktopDeviceService&) = delete;
    DesktopDeviceService& operator=(const DesktopDeviceService&) = delete;

    std::string UniqueIdentifier() override;
    StorePageResult OpenStorePage() override;
    void Quit() override;
    bool QuitRequested() const override;

private:
    std::string FindIdentifier();
    std::string KeptIdentifier();
    void ReapOpeners();

    DesktopDeviceDef def_;
    std::string identifier_;  // found on first use
    std::vector<pid_t> openers_;
    std::atomic<bool> quitRequested_{false};
};

}  // namespace engine
