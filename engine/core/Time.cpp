/*
 * Steps the scaled and unscaled clocks by a fixed amount per BeginFrame call, without reading a
 * real clock.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::SetTargetFrameRate(int fps) {
    if (fps <= 0) return;  // the game never runs unpaced; keep the previous rate
    targetFrameRate_ = fps;
    fixedStep_ = 1.f / static_cast<float>(fps);
}

void Time::BeginFrame() {
    ++frameCount_;
    unscaledDeltaTime_ = fixedStep_;
    // After HoldFrames(2) the next two frames get a delta of 0 and the third moves again; unscaled
    // time advances throughout.
    if (heldFrames_ > 0) {
        --heldFrames_;
        deltaTime_ = 0.f;
    } else {
        deltaTime_ = fixedStep_ * timeScale_;
    }
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
}

void Time::Reset() {
    deltaTime_ = 0.f;
    unscaledDeltaTime_ = 0.f;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    timeScale_ = 1.f;
    frameCount_ = 0;
    heldFrames_ = 0;
    targetFrameRate_ = 30;
    fixedStep_ = 1.f / 30.f;
}

}  // namespace engine
