/*
 * Writes mixed float blocks to a WAV file and reads such files back. The sink puts a provisional
 * header down on opening, fixes the format with the first block, appends samples and counts
 * frames, and on Close rewrites the header with the final length. The first error is kept in
 * error_ and stops further blocks. ReadWavFile is independent of the sink and walks the chunks of
 * a whole file held in memory.
 */
#include "engine/audio/WavFileSink.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint32_t kHeaderBytes = 44;

// WAV fields are little-endian, so bytes are placed one by one whatever the machine's order:
// 0x1234 is stored as 34 12.
void Put16(unsigned char* at, std::uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint16_t Get16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }
// Each byte is widened before its shift, since shifting a promoted int by 24 could run into the
// sign bit.
std::uint32_t Get32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

}  // namespace

WavFileSink::WavFileSink(std::filesystem::path file) : file_(std::move(file)) {
    out_ = std::fopen(file_.c_str(), "wb");
    if (!out_) {
        error_ = fmt::format("cannot write the sound file {}: {}", file_.string(), std::strerror(errno));
        return;
    }
    // Reserves the 44 bytes in front of the samples, so a file closed without a block is still a
    // valid, empty WAV.
    WriteHeader();
}

WavFileSink::~WavFileSink() { Close(); }

void WavFileSink::Fail(const std::string& what) {
    // Keeps the first failure, as later ones are often only its consequences.
    if (error_.empty()) error_ = fmt::format("writing the sound file {} failed: {}", file_.string(), what);
}

// Called on opening, at the first block and on closing, with whatever is known by then; 2 channels
// at 44100 Hz stand in until a block has set the format.
void WavFileSink::WriteHeader() {
    if (!out_) return;
    unsigned char header[kHeaderBytes] = {};
    const int channels = channels_ > 0 ? channels_ : 2;
    const int rate = sampleRate_ > 0 ? sampleRate_ : 44100;
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(frames_) * channels * 4;
    // The size fields hold 32 bits, so a longer recording has its stated length capped instead of
    // wrapped. One second of stereo at 44100 Hz is 44100 * 2 * 4 = 352800 bytes.
    const std::uint32_t data32 = dataBytes > 0xFFFFFFF0u - kHeaderBytes ? 0xFFFFFFF0u - kHeaderBytes
                                                                        : static_cast<std::uint32_t>(dataBytes);
    std::memcpy(header, "RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 352800 + 44 - 8 = 352836.
    Put32(header + 4, data32 + kHeaderBytes - 8);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    Put32(header + 16, 16);
    Put16(header + 20, kFormatFloat);
    Put16(header + 22, static_cast<std::uint16_t>(channels));
    Put32(header + 24, static_cast<std::uint32_t>(rate));
    Put32(header + 28, static_cast<std::uint32_t>(rate * channels * 4));
    Put16(header + 32, static_cast<std::uint16_t>(channels * 4));
    Put16(header + 34, 32);
    std::memcpy(header + 36, "data", 4);
    Put32(header + 40, data32);
    if (std::fseek(out_, 0, SEEK_SET) != 0 || std::fwrite(header, 1, kHeaderBytes, out_) != kHeaderBytes) {
        Fail("the header could not be written");
    }
    // Returns to the end so that the next block is appended and does not overwrite samples.
    std::fseek(out_, 0, SEEK_END);
}

void WavFileSink::Write(std::span<const float> interleaved, int channels, int sampleRate) {
    if (!out_ || !error_.empty() || channels <= 0 || interleaved.empty()) return;
    if (channels_ == 0) {
        channels_ = channels;
        sampleRate_ = sampleRate;
        WriteHeader();
    } else if (channels != channels_ || sampleRate != sampleRate_) {
        // One header describes the whole file, so a change of format ends the recording.
        Fail(fmt::format("the mix changed from {} channel(s) at {} Hz to {} at {} Hz", channels_, sampleRate_, channels,
                         sampleRate));
        return;
    }
    static_assert(sizeof(float) == 4);
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    // Only whole frames are written: 7 floats in stereo make 3 frames, so 6 floats go out and the
    // last is dropped.
    const std::size_t count = frames * static_cast<std::size_t>(channels);
    if (std::fwrite(interleaved.data(), sizeof(float), count, out_) != count) {
        Fail(std::strerror(errno));
        return;
    }
    frames_ += static_cast<std::int64_t>(frames);
}

// Can be called again: with the file already closed it just returns the stored error. The
// destructor calls it too but drops the result, so a caller who wants to know must call it first.
std::string WavFileSink::Close() {
    if (!out_) return error_;
    WriteHeader();
    // Closing flushes buffered samples, so a full disk may show up only here.
    if (std::fclose(out_) != 0) Fail(std::strerror(errno));
    out_ = nullptr;
    return error_;
}

WavRead ReadWavFile(const std::filesystem::path& file) {
    WavRead read;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        read.error = fmt::format("cannot open the sound file {}", file.string());
        return read;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        read.error = fmt::format("{} is not a WAV file", file.string());
        return read;
    }
    std::uint16_t format = 0, bits = 0;
    std::size_t at = 12;
    // Needs a full 8-byte chunk header. Unknown chunks are skipped, and the format chunk has to
    // come before the data for the samples to be understood.
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        std::size_t size = Get32(chunk + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
            format = Get16(chunk + 8);
            read.channels = Get16(chunk + 10);
            read.sampleRate = static_cast<int>(Get32(chunk + 12));
            bits = Get16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Limits a stated size that runs past the end of a truncated file to the bytes
            // present.
            size = std::min(size, bytes.size() - body);
            if ((format == kFormatFloat && bits == 32) || (format == kFormatPcm && bits == 16)) {
                const std::size_t width = bits / 8;
                read.samples.resize(size / width);
                for (std::size_t i = 0; i < read.samples.size(); ++i) {
                    const unsigned char* s = bytes.data() + body + i * width;
                    if (width == 4) {
                        const std::uint32_t raw = Get32(s);
                        std::memcpy(&read.samples[i], &raw, 4);
                    } else {
                        // The signed cast restores negative values: 0xC000 becomes -16384 and then
                        // -0.5. The result lies from -1 to just below 1.
                        read.samples[i] = static_cast<float>(static_cast<std::int16_t>(Get16(s))) / 32768.f;
                    }
                }
                read.ok = read.channels > 0;
            }
            break;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: a 5-byte
        // body at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    if (!read.ok) read.error = fmt::format("{} has no 16-bit or float samples this game can read", file.string());
    return read;
}

}  // namespace engine
