#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSink.h"
#include "engine/platform/Platform.h"

/// The windowed back-end, or the headless one.
std::unique_ptr<engine::Platform> CreatePlatform(bool headless);
/// The speakers fed with a copy of the recorded mix, or null (with the reason) without a sound
/// device.
std::unique_ptr<engine::AudioSink> OpenSpeakerCopy(int sampleRate, std::string& failure);
