/*
 * Opens an output backend, or a silent one when that fails, and moves the mix on by game time. The
 * constructor registers the device as the current one; the frame hook looks it up at frame end and
 * calls Advance, which turns seconds into whole frames for the backend. Blocks read back pass
 * through the limiter before a caller or sink gets them. The registration and the serial counter
 * are plain globals without locking, so devices must stay on one thread.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSink.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

AudioDevice* gCurrent = nullptr;
// Starts at 1 and is never reused, so a voice made on an earlier device can be told from one on
// the current device.
std::uint64_t gNextSerial = 1;

}  // namespace

std::string_view AudioOutputName(AudioOutput output) {
    switch (output) {
        case AudioOutput::Speakers: return "speakers";
        case AudioOutput::Loopback: return "loopback";
        case AudioOutput::Null: return "null";
    }
    return "?";
}

AudioDevice::AudioDevice(AudioOutput requested) : requested_(requested), serial_(gNextSerial++) {
    if (gCurrent) {
        Log::Errorf("audio: a {} device was asked for while the {} device is open; this one stays silent",
                    AudioOutputName(requested), AudioOutputName(gCurrent->output()));
        backend_ = std::make_unique<NullAudioBackend>();
        deviceName_ = "null output";
        return;
    }
    if (requested != AudioOutput::Null) {
        OpenAlOpenResult opened = requested == AudioOutput::Speakers
                                      ? OpenAlBackend::OpenSpeakers()
                                      : OpenAlBackend::OpenLoopback(kLoopbackSampleRate);
        if (opened.backend) {
            backend_ = std::move(opened.backend);
            output_ = requested;
            deviceName_ = std::move(opened.deviceName);
        } else if (requested == AudioOutput::Speakers) {
            Log::Infof("audio: no sound device could be opened ({}); the game runs silent", opened.failure);
        } else {
            Log::Infof("audio: no OpenAL loopback device ({}); sounds are timed but not mixed", opened.failure);
        }
    }
    // Reached without a backend both when Null was requested and when opening failed; output_ then
    // keeps its default, Null.
    if (!backend_) {
        backend_ = std::make_unique<NullAudioBackend>();
        deviceName_ = "null output";
    }
    // The release step depends on the real rate and channel count, known only once the backend is
    // open.
    master_ = MasterLimiter(backend_->sampleRate(), backend_->channels());
    gCurrent = this;
    current_ = true;
}

AudioDevice::~AudioDevice() {
    // A refused device never registered, so its end must leave the open one in place.
    if (current_) gCurrent = nullptr;
}

AudioDevice* AudioDevice::Current() { return gCurrent; }

void AudioDevice::InstallFrameHook(World& world) {
    // The lambda captures no device and asks for the current one each frame, so devices may come
    // and go after the hook is installed.
    world.AddSystem(FramePhase::FrameEnd, [] {
        if (AudioDevice* device = Current()) device->Advance(Time::unscaledDeltaTime());
    });
}

int AudioDevice::sampleRate() const { return backend_->sampleRate(); }

AudioRender AudioDevice::RenderLoopback(std::int64_t frames) {
    AudioRender render;
    render.output = output_;
    render.channels = backend_->channels();
    render.sampleRate = backend_->sampleRate();
    if (output_ == AudioOutput::Speakers) return render;
    backend_->Render(frames, render.samples);
    master_.Process(render.samples);
    return render;
}

void AudioDevice::Advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (output_ == AudioOutput::Speakers || !(seconds > 0.0)) return;
    pendingFrames_ += seconds * backend_->sampleRate();
    // A frame of 1/30 s is 1470 samples exactly, though its double is a hair short of it.
    const double whole = std::floor(pendingFrames_ + 1e-6);
    // At 44100 Hz, 1/64 s is 689.0625 frames: 689 are mixed now and 0.0625 waits. After a
    // rounded-up step the remainder is a hair below zero, which the next call absorbs, so no time
    // is gained.
    pendingFrames_ -= whole;
    const auto frames = static_cast<std::int64_t>(whole);
    if (sinks_.empty()) {
        backend_->Advance(frames);
        return;
    }
    backend_->Render(frames, block_);
    master_.Process(block_);
    for (AudioSink* sink : sinks_) sink->Write(block_, backend_->channels(), backend_->sampleRate());
}

void AudioDevice::AddSink(AudioSink* sink) {
    // A sink listed twice would be handed each block twice.
    if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void AudioDevice::RemoveSink(AudioSink* sink) { std::erase(sinks_, sink); }

void AudioDevice::ForgetClip(std::uint64_t clipId) { backend_->ForgetClip(clipId); }

}  // namespace engine
