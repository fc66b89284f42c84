#pragma once

#include <cstdint>

namespace engine {

/// Game time. The logic advances by a fixed step (1/30 s) times the time scale every frame, so
/// the same seed and input replay the same fight bit for bit.
class Time {
public:
    /// Seconds of scaled game time the current frame advanced.
    static float deltaTime() { return deltaTime_; }
    /// Seconds of real (unscaled) time the current frame advanced: the fixed step.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Scaled seconds since the game started.
    static float time() { return static_cast<float>(time_); }
    /// Unscaled seconds since the game started.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    /// Negative scales are clamped to 0.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    /// Frames begun since the game started; the first frame is 1.
    static std::int64_t frameCount() { return frameCount_; }
    /// The fixed logic step in seconds (1 / target frame rate).
    static float fixedStep() { return fixedStep_; }
    static int targetFrameRate() { return targetFrameRate_; }
    /// Sets the frame rate the logic is stepped at (and that windowed mode paces to).
    static void SetTargetFrameRate(int fps);

    /// The next `frames` frames advance no game time whatever the time scale (a hit pause): the
    /// logic still runs each of them, with a delta time of 0. A longer hold already running is
    /// kept; holds do not add up.
    static void HoldFrames(int frames) { heldFrames_ = frames > heldFrames_ ? frames : heldFrames_; }
    /// Frames of a hold still to come.
    static int heldFrames() { return heldFrames_; }

    /// Starts a new frame: advances the clocks by one step (no game time while a hold lasts).
    static void BeginFrame();
    /// Back to time 0, frame 0, scale 1, no hold, 30 frames per second.
    static void Reset();

private:
    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline float timeScale_ = 1.f;
    static inline std::int64_t frameCount_ = 0;
    static inline int heldFrames_ = 0;
    static inline int targetFrameRate_ = 30;
    static inline float fixedStep_ = 1.f / 30.f;
};

}  // namespace engine
