#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The platform side of a controls screen: catching the next key or controller button the
/// player presses, by its bindings-file name, and putting changed bindings in force. The
/// back-end offers every press here first; while a catch is waiting, the press it takes reaches
/// nothing else. Main thread only.
class BindingCapture {
public:
    enum class Device { Keyboard, Controller };

    /// Waits for the next press on `device`; `caught` gets its name ("J", "Space", "a",
    /// "lefttrigger"). A new catch replaces a waiting one.
    static void Catch(Device device, std::function<void(const std::string&)> caught);
    /// Stops waiting without a press.
    static void Cancel();
    /// True while a catch waits, and for which device.
    static bool waiting();
    static Device waitingFor();
    /// Called by the back-end (and by tests) when a key or button goes down: true when a
    /// waiting catch took it.
    static bool Offer(Device device, std::string_view name);

    /// What re-reads the bindings file and puts it in force (installed by the back-end).
    static void InstallReload(std::function<void()> reload);
    /// Puts the bindings file in force now; false when no back-end reads bindings (headless).
    static bool Reload();
};

}  // namespace engine
