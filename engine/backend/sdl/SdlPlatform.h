#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/platform/Platform.h"
#include "engine/render/RenderList.h"

namespace engine {

class SdlFont;
class SdlInput;
class SdlRenderer;
struct RgbaImage;

/// The windowed back-end: a resizable, HiDPI-aware SDL window showing the 1280x720 reference
/// view letterboxed at 16:9 (F11 toggles fullscreen), drawn with the SDL renderer; text through
/// SDL2_ttf; keyboard (bindings from input.json), controllers and rumble, mouse and touch into
/// the UI; the platform back key; screenshots. The logic steps at the target frame rate while
/// the window presents at the display's rate (vsync where the driver has it), showing the
/// frames between steps on their way (see FrameRenderer); the pacer sleeps between presents.
///
/// Install hooks: events and devices (PlatformEvents), drawing, screenshots and present
/// (Render), pacing (FrameEnd).
class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    /// Uses this font file instead of looking for DejaVu Sans (the AURA_FONT environment variable
    /// does the same when no path is set); call before Open.
    void SetFontPath(std::filesystem::path path) { fontPath_ = std::move(path); }
    /// Pacing is on by default; benchmarks turn it off, and then each step presents one frame.
    void SetPacing(bool on) { pacing_ = on; }
    /// Frames presented for each logic step: the display's refresh rate over the logic rate
    /// (2 for 60 Hz and 30 steps a second), from 1 to kMaxPresentsPerStep.
    int presentsPerStep() const;
    static constexpr int kMaxPresentsPerStep = 4;
    /// Frames presented since the window opened.
    std::uint64_t presentedFrames() const { return presented_; }

    /// Opens the window, renderer, font, devices. Without a display: false, and error() is one
    /// line that suggests --headless.
    bool Open(const PlatformOptions& options) override;
    void Install(World& world) override;
    void Close() override;
    bool headless() const override { return false; }
    bool RequestScreenshot(const std::string& path, std::string& error) override;

    /// Handles pending window and device events (what the PlatformEvents hook does).
    void PumpEvents();
    /// Draws the current world and presents it (what the Render hook does).
    void DrawFrame();
    /// The last drawn frame as pixels (valid between DrawFrame's drawing and its present; used
    /// for screenshots).
    bool ReadFrame(RgbaImage& out, std::string& error);
    /// The view inside the window, in output pixels.
    SDL_Rect view() const { return view_; }
    SDL_Renderer* renderer() const { return renderer_; }
    const RenderList& renderList() const { return list_; }

private:
    void UpdateView();
    void HandlePointer(const SDL_Event& e);
    glm::vec2 WindowToScreen(float windowX, float windowY) const;
    void ToggleFullscreen();
    void TakeScreenshots();
    void Pace();
    void Present();
    void LoadBindings();

    PlatformOptions options_;
    std::filesystem::path fontPath_;
    bool pacing_ = true;
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlFont> font_;
    std::unique_ptr<SdlInput> input_;
    RenderList list_;
    SDL_Rect view_{0, 0, 1280, 720};
    World* world_ = nullptr;
    std::chrono::steady_clock::time_point nextPresent_{};
    std::chrono::steady_clock::time_point firstPresent_{};
    std::uint64_t presented_ = 0;
    int displayHz_ = 60;
    bool vsync_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
