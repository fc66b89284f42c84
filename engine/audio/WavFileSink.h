#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"

namespace engine {

/// Records the mix to a WAV file of 32-bit float samples, exactly as mixed (so its peak and
/// its silence read back bit for bit). The header is rewritten with the final length when the
/// file is closed; a file cut short by a crash still holds every block written before.
class WavFileSink final : public AudioSink {
public:
    /// Opens (creates or truncates) the file; check ok() / error().
    explicit WavFileSink(std::filesystem::path file);
    ~WavFileSink() override;
    WavFileSink(const WavFileSink&) = delete;
    WavFileSink& operator=(const WavFileSink&) = delete;

    void Write(std::span<const float> interleaved, int channels, int sampleRate) override;
    /// Finishes the header and closes the file; empty on success, else what went wrong.
    std::string Close();

    bool ok() const { return error_.empty(); }
    /// What went wrong, naming the file; empty while all is well.
    const std::string& error() const { return error_; }
    std::int64_t framesWritten() const { return frames_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void WriteHeader();
    void Fail(const std::string& what);

    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    std::string error_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
};

/// A WAV file read back: interleaved float samples whatever the file's sample format (16-bit
/// PCM or 32-bit float).
struct WavRead {
    bool ok = false;
    std::string error;
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;
};
WavRead ReadWavFile(const std::filesystem::path& file);

}  // namespace engine
