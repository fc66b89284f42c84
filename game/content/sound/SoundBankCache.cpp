/*
 * Keeps a finished sound bank on disk so that later starts can skip the synthesis. Build computes
 * a key from the synthesizer digest and the source files and tries to decode the cache file
 * against it; if that fails, it synthesizes the bank and writes the file again. Encode and Decode
 * mirror each other field by field and must change together. A key of 0 means no caching for this
 * call.
 */
#include "game/content/sound/SoundBankCache.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/files/CacheFile.h"
#include "engine/files/DataDirectory.h"

#ifndef AURA_SYNTHESIZER_DIGEST
#error "AURA_SYNTHESIZER_DIGEST (a digest of the synthesizer's sources) is set by the build"
#endif

namespace content::sound {
namespace {

using engine::CacheFile;
using engine::CacheReader;
using engine::CacheWriter;

// The body of the file: the clips (name, loop flag, channels, rate, samples), sealed with the
// key. Samples are stored in this machine's byte order: the cache never leaves the machine that
// made it.
std::string Encode(std::uint64_t key, const SoundBank& bank) {
    CacheWriter out;
    out.U32(static_cast<std::uint32_t>(bank.entries().size()));
    for (const SoundBankEntry& entry : bank.entries()) {
        out.Text(entry.name);
        out.U32(entry.loop ? 1u : 0u);
        out.U32(static_cast<std::uint32_t>(entry.clip->channels()));
        out.U32(static_cast<std::uint32_t>(entry.clip->sampleRate()));
        const std::span<const std::int16_t> samples = entry.clip->samples();
        out.U64(samples.size());
        out.Raw(samples.data(), samples.size_bytes());
    }
    return CacheFile::Seal(SoundBankCache::kMagic, SoundBankCache::kFormatVersion, key, out.bytes());
}

// The bank in the file, or why it cannot be used.
bool Decode(std::string_view bytes, std::uint64_t key, std::vector<SoundBankEntry>& entries, std::string& why) {
    const std::optional<std::string_view> body =
        CacheFile::Open(bytes, SoundBankCache::kMagic, SoundBankCache::kFormatVersion, key, why);
    if (!body) return false;
    CacheReader in(*body);
    std::uint32_t count = 0;
    if (!in.U32(count)) {
        why = "cut short";
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        SoundBankEntry entry;
        std::uint32_t loop = 0, channels = 0, rate = 0;
        std::uint64_t size = 0;
        // The size is checked before the allocation, and by division, so a damaged, huge count can
        // neither overflow nor ask for memory. With 10 bytes left, 5 samples pass and 6 do not.
        if (!in.Text(entry.name) || !in.U32(loop) || !in.U32(channels) || !in.U32(rate) || !in.U64(size) ||
            size > in.left() / sizeof(std::int16_t)) {
            why = "clip " + std::to_string(i + 1) + " is cut short";
            return false;
        }
        std::vector<std::int16_t> samples(static_cast<std::size_t>(size));
        in.Raw(samples.data(), samples.size() * sizeof(std::int16_t));
        entry.loop = loop != 0;
        entry.clip = engine::AudioClip::AdoptPcm16(entry.name, std::move(samples), static_cast<int>(channels), static_cast<int>(rate));
        if (!entry.clip) {
            why = "clip \"" + entry.name + "\" is not a usable clip";
            return false;
        }
        // Clips decoded before a later failure stay in entries, so on false the caller must drop
        // them.
        entries.push_back(std::move(entry));
    }
    if (in.left() != 0) {
        why = "it has bytes after its last clip";
        return false;
    }
    return true;
}

}  // namespace

std::uint64_t SoundBankCache::Key(const std::filesystem::path& soundDir, std::span<const char* const> files) {
    std::uint64_t key = CacheFile::Mix(CacheFile::kMixStart, AURA_SYNTHESIZER_DIGEST);
    for (const char* fileName : files) {
        const engine::FileReadResult read = engine::DataDirectory::ReadAll(soundDir / fileName);
        // An unreadable source gives no key, so Build goes straight to SoundBank::Build, which
        // reports the error.
        if (!read.ok) return 0;
        key = CacheFile::Mix(key, fileName);
        // The size marks where each file's data ends, so bytes that move from one file to the next
        // change what is mixed.
        key = CacheFile::Mix(key, std::to_string(read.data.size()));
        key = CacheFile::Mix(key, read.data);
    }
    // 0 is reserved for no key, so a real result of 0 becomes 1.
    return key == 0 ? 1 : key;
}

// Each selection of files gets its own cache file: menu.json and music.json give
// soundbank-menu-music.bin.
std::filesystem::path SoundBankCache::FileFor(std::span<const char* const> files) {
    std::string name = "soundbank";
    for (const char* fileName : files) name += "-" + std::filesystem::path(fileName).stem().string();
    return CacheFile::Folder() / (name + ".bin");
}

SoundBankBuild SoundBankCache::Build(const std::filesystem::path& soundDir, std::span<const char* const> files) {
    const std::uint64_t key = CacheFile::Folder().empty() ? 0 : Key(soundDir, files);
    if (key == 0) return SoundBank::Build(soundDir, files);
    const std::filesystem::path file = FileFor(files);
    const engine::FileReadResult read = engine::DataDirectory::ReadAll(file);
    if (read.ok) {
        SoundBankBuild kept;
        std::string why;
        // A kept bank returns with an empty error list, which holds because only banks built
        // without errors are written.
        if (Decode(read.data, key, kept.bank.entries_, why)) return kept;
        engine::Log::Infof("sound bank cache {}: {}; making the bank again", file.string(), why);
    }
    SoundBankBuild build = SoundBank::Build(soundDir, files);
    // A bank with errors is not kept, so its problems are logged again at the next start.
    if (!build.errors.empty()) return build;
    // Failing to write costs only time at the next start; the bank is still returned.
    if (const engine::FileResult written = engine::DataDirectory::WriteAtomic(file, Encode(key, build.bank)); !written.ok) {
        engine::Log::Warningf("the sound bank was not kept for the next start: {}", written.error);
    }
    return build;
}

}  // namespace content::sound
