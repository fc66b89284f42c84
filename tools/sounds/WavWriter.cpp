/*
 * Serializes a clip as a 44-byte WAV header followed by its 16-bit samples, building every
 * multi-byte number from single bytes so the host's byte order doesn't matter.
 */
#include "tools/sounds/WavWriter.h"

#include <cstdint>
#include <fstream>

#include "engine/audio/AudioClip.h"

namespace {

// Lowest byte first, as WAV requires: 0x01020304 is written as 04 03 02 01.
void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

}  // namespace

std::string WavWriter::Write(const engine::AudioClip& clip, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return file.string() + ": cannot be created";
    const auto samples = clip.samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format block and 8
    // for the data header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);  // size of the format block
    Put16(out, 1);   // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);  // bytes per second
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);  // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (const std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    out.close();
    // Checked after close, so a failure in flushing the last buffered bytes is reported too.
    if (!out) return file.string() + ": write failed";
    return {};
}
