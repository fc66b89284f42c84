#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class World;

/// A frame number and the PNG file to write once that frame has been drawn.
struct ScreenshotRequest {
    std::int64_t frame = 0;
    std::string path;
};

/// What the command line asks of the platform.
struct PlatformOptions {
    std::string title = "Aura Duel";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::vector<ScreenshotRequest> screenshots;
};

/// A back-end: the window, drawing, devices and pacing, or nothing of the kind for headless runs.
/// It hooks itself into the world's frame phases.
class Platform {
public:
    virtual ~Platform() = default;
    /// Opens what the back-end needs; false with error() set when it cannot.
    virtual bool Open(const PlatformOptions& options) = 0;
    /// Hooks event pumping, drawing and pacing into the world's frame.
    virtual void Install(World& world) = 0;
    /// Removes the hooks and closes devices.
    virtual void Close() = 0;
    virtual bool headless() const = 0;
    /// Saves the frame now being made as a PNG file once it has been drawn; false with the reason
    /// when this back-end draws nothing.
    virtual bool RequestScreenshot(const std::string& path, std::string& error) {
        error = "a screenshot of \"" + path + "\" needs a window (this run is headless)";
        return false;
    }
    const std::string& error() const { return error_; }

protected:
    std::string error_;
};

}  // namespace engine
