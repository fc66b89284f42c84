#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The part of the mix a source belongs to, so that one part can be recorded alone when the
/// balance between them is measured.
enum class AudioPart : std::uint8_t {
    Effects,  // everything not named below
    Impacts,  // the sounds of blows landing
    Music,
    Voice,  // spoken lines over the action
};
inline constexpr int kAudioPartCount = 4;
/// "effects", "impacts", "music" or "voice".
std::string_view AudioPartName(AudioPart part);

}  // namespace engine
