/*
 * Runs the engine in an SDL window: it opens the window, renderer, font and input, feeds SDL
 * events in, and draws and paces frames. Install hooks three steps into the World's phases:
 * PumpEvents offers events to SdlInput and passes pointers to the EventSystem, DrawFrame builds
 * and presents one or more images per game step, and Pace sleeps until the next slot of time.
 * UpdateView computes the view rectangle that both drawing and pointer mapping use, so it runs
 * again whenever the output size may have changed. Close undoes Open, taking users down before
 * what they use.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlHaptics.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/BindingCapture.h"
#include "engine/input/KeyBindings.h"
#include "engine/platform/Display.h"
#include "engine/render/PngImage.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

constexpr int kMinWindowWidth = 320;   // pixels
constexpr int kMinWindowHeight = 180;  // pixels
constexpr int kMaxTouches = 10;
constexpr int kAssumedDisplayHz = 60;  // when the display does not say
constexpr const char* kFontVariable = "AURA_FONT";  // a font file that replaces DejaVu Sans

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() { Close(); }

bool SdlPlatform::Open(const PlatformOptions& options) {
    options_ = options;
    // Both hints are set before SDL_Init so that they are in place when video starts. The second
    // makes Android's back key arrive as a key event, which SdlInput maps to the back button.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const char* askedDriver = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named in the environment is taken as intended, even one that draws nowhere; an
    // empty value counts as unset.
    const bool driverAsked = askedDriver && *askedDriver;
#if defined(__linux__) && !defined(__ANDROID__)
    // Without X11 or Wayland there is no desktop to open a window on; asking SDL anyway only
    // adds the display libraries' own complaints to the one line below.
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!driverAsked && !(x11 && *x11) && !(wayland && *wayland)) {
        error_ = "cannot open a window (no display: DISPLAY and WAYLAND_DISPLAY are not set); run with --headless, "
                 "or under xvfb-run";
        return false;
    }
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = fmt::format("cannot open a window ({}); without a display, run with --headless", SDL_GetError());
        return false;
    }
    // Tells Close to call SDL_Quit, so the failure paths below can clean up through it.
    sdlStarted_ = true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
        // SDL falls back to drivers that draw nowhere; a player would see nothing.
        error_ = fmt::format("cannot open a window (no display; SDL could only offer its {} driver); run with "
                             "--headless, or under xvfb-run",
                             driver);
        Close();
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warningf("game controllers are not available: {}", SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        error_ = fmt::format("cannot open a window ({}); without a display, run with --headless", SDL_GetError());
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Tried when no accelerated renderer with vsync can be made. vsync_ is then read from the
    // renderer that was actually created, because Pace relies on it.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = fmt::format("cannot draw in the window ({})", SDL_GetError());
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawer_ = std::make_unique<SdlRenderer>(renderer_);
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Infof("window open, drawing with the {} renderer", info.name);
    }
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    displayHz_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : kAssumedDisplayHz;
    presented_ = 0;

    // A missing SDL2_ttf or font is logged but does not fail Open: the game then runs without
    // text.
    if (TTF_Init() != 0) {
        Log::Errorf("text cannot be drawn: SDL2_ttf did not start ({})", TTF_GetError());
    } else {
        ttfStarted_ = true;
        std::vector<std::filesystem::path> candidates;
        const char* fromEnvironment = std::getenv(kFontVariable);
        // A set fontPath_ wins over the environment variable, and the default paths are searched
        // only when neither is given. A bad choice is thus reported rather than silently replaced
        // by a default font.
        if (!fontPath_.empty()) {
            candidates.push_back(fontPath_);
        } else if (fromEnvironment && *fromEnvironment) {
            candidates.push_back(fromEnvironment);
        } else {
            candidates = SdlFont::DefaultFontPaths();
        }
        std::string tried;
        for (const auto& path : candidates) {
            std::error_code ec;
            if (!std::filesystem::exists(path, ec)) {
                tried += (tried.empty() ? "" : ", ") + path.string();
                continue;
            }
            std::string error;
            font_ = SdlFont::Open(path, error);
            if (font_) break;
            Log::Error(error);
        }
        if (font_) {
            // Fonts gets a plain pointer while font_ keeps the ownership, so Close clears it
            // before the font is destroyed.
            Fonts::Set(font_.get());
        } else {
            Log::Errorf("no UI font found (looked for {}); text is not drawn. Install fonts-dejavu-core or give a "
                        "font path",
                        tried.empty() ? "nothing" : tried);
        }
    }

    input_ = std::make_unique<SdlInput>();
    LoadBindings();
    // A controls screen that saved new bindings puts them in force at once.
    BindingCapture::InstallReload([this] {
        if (!input_) return;
        // Released under the old bindings first: once the tables change, letting go of a key may
        // no longer reach the control it was holding.
        input_->ReleaseAll();
        LoadBindings();
    });
    input_->OpenControllers();
    // The service keeps a reference to *input_, so Close removes it before input_ is reset.
    Services::SetHaptics(std::make_unique<SdlHaptics>(*input_));
    EventSystem::Reset();
    UpdateView();
    return true;
}

void SdlPlatform::LoadBindings() {
    const InputBindingsLoad load = KeyBindings::Load(Resources::contentRoot(), DataDirectory::Root());
    if (!load.ok) {
        Log::Errorf("{}; the keyboard controls nothing", load.error);
        return;
    }
    // The shipped file backs every control the player's file leaves unbound or binds badly.
    InputBindingsLoad shipped = KeyBindings::LoadShipped(Resources::contentRoot());
    if (!shipped.ok) shipped.bindings = InputBindings{};
    for (const std::string& problem : input_->Configure(load.bindings, shipped.bindings)) Log::Error(problem);
}

void SdlPlatform::Install(World& world) {
    world_ = &world;
    world.AddSystem(FramePhase::PlatformEvents, [this] { PumpEvents(); });
    world.AddSystem(FramePhase::Render, [this] { DrawFrame(); });
    world.AddSystem(FramePhase::FrameEnd, [this] { Pace(); });
    nextPresent_ = {};
    Display::Install(
        [this](bool on) {
            if (!window_) return false;
            const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            if (full != on) ToggleFullscreen();
            // Answers with the state the window really has after the switch, which may differ from
            // the one asked for.
            return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        },
        window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

// The destructor and failure paths of Open both end here, so it may run twice or on a half-open
// platform; each step checks what exists and then clears it. The order matters: haptics go before
// input, the font before SDL2_ttf, the drawer before the renderer, the renderer before the window,
// and SDL itself after them.
void SdlPlatform::Close() {
    BindingCapture::InstallReload(nullptr);
    BindingCapture::Cancel();
    // Rates the gaps between presents, not the presents: 601 frames in 10 s have 600 gaps and give
    // 60.0 a second. One gap needs at least two frames.
    if (presented_ > 1) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - firstPresent_).count();
        Log::Infof("presented {} frames in {:.1f} s ({:.1f} a second)", presented_, seconds,
                   seconds > 0.0 ? static_cast<double>(presented_ - 1) / seconds : 0.0);
    }
    presented_ = 0;
    world_ = nullptr;
    Display::Install(nullptr, false);
    if (input_) Services::SetHaptics(nullptr);
    input_.reset();
    if (font_) Fonts::Set(nullptr);
    font_.reset();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
    EventSystem::Reset();
    Screen::Reset();
}

// Asks for the output size each time instead of relying on window events, so a resize or a move to
// a display of another density is picked up by the next call.
void SdlPlatform::UpdateView() {
    if (!renderer_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    view_ = SdlRenderer::Letterbox(w, h);
    Screen::SetSize(view_.w, view_.h);
    Screen::SetOutputSize(w, h);
}

// Maps window points to output pixels, subtracts the view's offset and flips y so that it grows
// upwards from the view's bottom edge. With a 1280x720 window, a 2560x1440 output and a view that
// fills it, (640, 180) becomes pixel (1280, 360) and then (1280, 1080). Positions outside the view
// are not clamped.
glm::vec2 SdlPlatform::WindowToScreen(float windowX, float windowY) const {
    // Window coordinates are points; HiDPI outputs have more pixels than points.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float px = windowX * static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
    const float py = windowY * static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
    return {px - static_cast<float>(view_.x), static_cast<float>(view_.h) - (py - static_cast<float>(view_.y))};
}

void SdlPlatform::HandlePointer(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                EventSystem::PointerDown(PointerEventData::kMouse, WindowToScreen(static_cast<float>(e.button.x),
                                                                                  static_cast<float>(e.button.y)));
            } else {
                EventSystem::PointerUp(PointerEventData::kMouse, WindowToScreen(static_cast<float>(e.button.x),
                                                                                static_cast<float>(e.button.y)));
            }
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            EventSystem::PointerMove(PointerEventData::kMouse,
                                     WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // SDL gives finger positions as 0 to 1 of the window, so they are scaled to window
            // coordinates before the common conversion.
            const glm::vec2 at = WindowToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            auto it = fingers_.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // SDL's finger ids can be arbitrary numbers, so each finger gets the lowest free
                // id from 0 to 9: with 0 and 2 down, a new one becomes 1. An eleventh finger is
                // ignored, and since it is not in fingers_, so are its movement and release.
                int id = 0;
                while (id < kMaxTouches && std::any_of(fingers_.begin(), fingers_.end(),
                                                       [id](const auto& f) { return f.second == id; })) {
                    ++id;
                }
                if (id == kMaxTouches) return;
                fingers_[e.tfinger.fingerId] = id;
                EventSystem::PointerDown(id, at);
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    EventSystem::PointerMove(it->second, at);
                } else {
                    EventSystem::PointerUp(it->second, at);
                    fingers_.erase(it);
                }
            }
            return;
        }
        default:
            return;
    }
}

void SdlPlatform::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warningf("fullscreen could not be switched: {}", SDL_GetError());
    }
    // The flags are read again because the switch may have failed; Display is told what is, not
    // what was asked.
    Display::NoteFullscreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
    UpdateView();
}

void SdlPlatform::PumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (world_) world_->RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input_->ReleaseAll();
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateView();
                }
                break;
            case SDL_KEYDOWN:
                // F11 is taken before input, so its press reaches neither a binding nor a capture.
                // Its repeats go on to HandleEvent, which drops them.
                if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
                    ToggleFullscreen();
                    break;
                }
                input_->HandleEvent(e);
                break;
            default:
                if (!input_->HandleEvent(e)) HandlePointer(e);
                break;
        }
    }
    UpdateView();
}

// Gives the number of images shown per game step: the display rate divided by the step rate,
// rounded. 144 Hz with 60 steps is 2.4 and gives 2 before the cap of kMaxPresentsPerStep; a
// display slower than the steps still gives 1.
int SdlPlatform::presentsPerStep() const {
    const int steps = std::max(1, Time::targetFrameRate());
    return std::clamp(static_cast<int>(std::lround(static_cast<double>(displayHz_) / steps)), 1, kMaxPresentsPerStep);
}

void SdlPlatform::DrawFrame() {
    if (!renderer_) return;
    // The frames between this step and the last come first, each in its own slot of time; the
    // step itself is the last one.
    const int presents = pacing_ ? presentsPerStep() : 1;
    // With two presents, `between` is 0.5 and then 1, which is the step itself. Pace is called
    // here only between presents; the wait after the last one comes from the FrameEnd system.
    for (int k = 1; k <= presents; ++k) {
        if (k > 1) Pace();
        UpdateView();
        const float between = static_cast<float>(k) / static_cast<float>(presents);
        const FrameInfo info =
            FrameRenderer::Build(list_, static_cast<float>(view_.w), static_cast<float>(view_.h), between);
        drawer_->Draw(list_, view_, info.background);
        // Taken before Present, since SDL does not promise to keep the drawn pixels afterwards,
        // and only on the last image, so a shot is not repeated for the images in between.
        if (k == presents) TakeScreenshots();
        Present();
    }
}

void SdlPlatform::Present() {
    SDL_RenderPresent(renderer_);
    if (presented_++ == 0) firstPresent_ = std::chrono::steady_clock::now();
}

bool SdlPlatform::ReadFrame(RgbaImage& out, std::string& error) {
    if (!drawer_) {
        error = "no window is open";
        return false;
    }
    return drawer_->ReadPixels(out, error);
}

bool SdlPlatform::RequestScreenshot(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "a screenshot needs a file name";
        return false;
    }
    // Stamped with the current frame, so TakeScreenshots picks it up when DrawFrame runs within
    // the same frame count.
    options_.screenshots.push_back({Time::frameCount(), path});
    return true;
}

void SdlPlatform::TakeScreenshots() {
    for (const ScreenshotRequest& shot : options_.screenshots) {
        if (shot.frame != Time::frameCount()) continue;
        RgbaImage image;
        std::string error;
        if (!ReadFrame(image, error)) {
            Log::Errorf("screenshot of frame {} to {} failed: {}", shot.frame, shot.path, error);
            continue;
        }
        const PngWriteResult w = PngImage::Write(shot.path, image);
        if (w.ok) {
            Log::Infof("screenshot of frame {} written to {}", shot.frame, shot.path);
        } else {
            Log::Errorf("screenshot of frame {} failed: {}", shot.frame, w.error);
        }
    }
}

void SdlPlatform::Pace() {
    if (!pacing_) return;
    using Clock = std::chrono::steady_clock;
    // One slot per present: 60 steps with one present each, or 30 steps with two, both give 1/60
    // s, about 16.7 ms.
    const auto slot = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (std::max(1, Time::targetFrameRate()) * presentsPerStep())));
    const Clock::time_point now = Clock::now();
    if (nextPresent_ == Clock::time_point{} || now > nextPresent_ + slot) {
        // First frame, or more than a frame behind (a hitch, the window dragged): start over
        // rather than rushing frames to catch up.
        nextPresent_ = now + slot;
        return;
    }
    // With vsync the present itself waits for the display, so the sleep ends a little early
    // rather than miss it; without, the sleep is the whole wait. Nothing spins.
    const Clock::time_point wake = vsync_ ? nextPresent_ - slot / 4 : nextPresent_;
    // With vsync and a 16.7 ms slot the sleep ends about 4.2 ms early. When the wake time has
    // already passed there is no sleep at all.
    if (now < wake) std::this_thread::sleep_until(wake);
    // Advances from the planned time, not from now, so a small delay shortens the next wait
    // instead of adding up.
    nextPresent_ += slot;
}

}  // namespace engine
