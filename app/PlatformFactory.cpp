/*
 * Builds the headless or SDL platform and the SDL speaker sink, handing ownership to the caller
 * through the engine's base types; the platform is returned unopened.
 */
#include "app/PlatformFactory.h"

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/SdlSpeakerCopy.h"

std::unique_ptr<engine::Platform> CreatePlatform(bool headless) {
    if (headless) return std::make_unique<engine::HeadlessPlatform>();
    return std::make_unique<engine::SdlPlatform>();
}

std::unique_ptr<engine::AudioSink> OpenSpeakerCopy(int sampleRate, std::string& failure) {
    return engine::SdlSpeakerCopy::Open(sampleRate, failure);
}
