#pragma once

#include <filesystem>
#include <string>

namespace engine {
class AudioClip;
}

/// Writes a clip as a 16-bit PCM WAV file, for listening and for outside tools.
class WavWriter {
public:
    /// Empty on success, else what went wrong, naming the file.
    static std::string Write(const engine::AudioClip& clip, const std::filesystem::path& file);
};
