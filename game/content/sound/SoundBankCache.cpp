#include "game/content/sound/SoundBankCache.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"

#ifndef AURA_SYNTHESIZER_DIGEST
#error "AURA_SYNTHESIZER_DIGEST (a digest of the synthesizer's sources) is set by the build"
#endif

namespace content::sound {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Fnv(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

// The file's checksum: FNV-1a over eight bytes at a time with a final mix, fast enough for the
// megabytes of samples, then the leftover bytes one by one.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = kFnvOffset;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * kFnvPrime;
        hash ^= hash >> 29;
    }
    return Fnv(hash, bytes.substr(at));
}

std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = SoundBankCache::DefaultFolder();
    return folder;
}

class Writer {
public:
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void U64(std::uint64_t v) { Raw(&v, sizeof v); }
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes_.append(text);
    }
    void Raw(const void* data, std::size_t size) { bytes_.append(static_cast<const char*>(data), size); }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool U32(std::uint32_t& v) { return Raw(&v, sizeof v); }
    bool U64(std::uint64_t& v) { return Raw(&v, sizeof v); }
    bool Text(std::string& text) {
        std::uint32_t size = 0;
        if (!U32(size) || size > left()) return false;
        text.assign(bytes_.substr(at_, size));
        at_ += size;
        return true;
    }
    bool Raw(void* data, std::size_t size) {
        if (size > left()) return false;
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The file: magic, format version, key, the clips (name, loop flag, channels, rate, samples),
// and a checksum of every byte before it. Samples are stored in this machine's byte order: the
// cache never leaves the machine that made it.
std::string Encode(std::uint64_t key, const SoundBank& bank) {
    Writer out;
    out.Raw(SoundBankCache::kMagic, std::strlen(SoundBankCache::kMagic));
    out.U32(SoundBankCache::kFormatVersion);
    out.U64(key);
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
    out.U64(Checksum(out.bytes()));
    return std::move(out.bytes());
}

// The bank in the file, or why it cannot be used.
bool Decode(std::string_view bytes, std::uint64_t key, std::vector<SoundBankEntry>& entries, std::string& why) {
    constexpr std::size_t kChecksumSize = sizeof(std::uint64_t);
    const std::size_t magicSize = std::strlen(SoundBankCache::kMagic);
    if (bytes.size() < magicSize + kChecksumSize || bytes.substr(0, magicSize) != SoundBankCache::kMagic) {
        why = "not a sound bank file";
        return false;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize);
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + body.size(), kChecksumSize);
    if (checksum != Checksum(body)) {
        why = "its checksum does not match (damaged or cut short)";
        return false;
    }
    Reader in(body.substr(magicSize));
    std::uint32_t version = 0;
    std::uint64_t fileKey = 0;
    std::uint32_t count = 0;
    if (!in.U32(version) || version != SoundBankCache::kFormatVersion) {
        why = "written in another format";
        return false;
    }
    if (!in.U64(fileKey) || fileKey != key) {
        why = "made from other sound files or by another synthesizer";
        return false;
    }
    if (!in.U32(count)) {
        why = "cut short";
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        SoundBankEntry entry;
        std::uint32_t loop = 0, channels = 0, rate = 0;
        std::uint64_t size = 0;
        if (!in.Text(entry.name) || !in.U32(loop) || !in.U32(channels) || !in.U32(rate) || !in.U64(size) ||
            size > in.left() / sizeof(std::int16_t)) {
            why = "clip " + std::to_string(i + 1) + " is cut short";
            return false;
        }
        std::vector<std::int16_t> samples(static_cast<std::size_t>(size));
        in.Raw(samples.data(), samples.size() * sizeof(std::int16_t));
        entry.loop = loop != 0;
        entry.clip = engine::AudioClip::FromPcm16(entry.name, samples, static_cast<int>(channels), static_cast<int>(rate));
        if (!entry.clip) {
            why = "clip \"" + entry.name + "\" is not a usable clip";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    if (in.left() != 0) {
        why = "it has bytes after its last clip";
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path SoundBankCache::DefaultFolder() {
    if (std::filesystem::path own = AbsoluteFromEnv("AURADUEL_CACHE_DIR"); !own.empty()) return own;
    if (std::filesystem::path xdg = AbsoluteFromEnv("XDG_CACHE_HOME"); !xdg.empty()) return xdg / "auraduel";
    if (std::filesystem::path home = AbsoluteFromEnv("HOME"); !home.empty()) return home / ".cache" / "auraduel";
    return {};
}

void SoundBankCache::SetFolder(const std::filesystem::path& folder) { FolderSetting() = folder; }

const std::filesystem::path& SoundBankCache::Folder() { return FolderSetting(); }

std::uint64_t SoundBankCache::Key(const std::filesystem::path& soundDir, std::span<const char* const> files) {
    std::uint64_t key = Fnv(kFnvOffset, AURA_SYNTHESIZER_DIGEST);
    for (const char* fileName : files) {
        const engine::FileReadResult read = engine::DataDirectory::ReadAll(soundDir / fileName);
        if (!read.ok) return 0;
        key = Fnv(key, fileName);
        key = Fnv(key, std::to_string(read.data.size()));
        key = Fnv(key, read.data);
    }
    return key == 0 ? 1 : key;
}

std::filesystem::path SoundBankCache::FileFor(std::span<const char* const> files) {
    std::string name = "soundbank";
    for (const char* fileName : files) name += "-" + std::filesystem::path(fileName).stem().string();
    return Folder() / (name + ".bin");
}

SoundBankBuild SoundBankCache::Build(const std::filesystem::path& soundDir, std::span<const char* const> files) {
    const std::uint64_t key = Folder().empty() ? 0 : Key(soundDir, files);
    if (key == 0) return SoundBank::Build(soundDir, files);
    const std::filesystem::path file = FileFor(files);
    const engine::FileReadResult read = engine::DataDirectory::ReadAll(file);
    if (read.ok) {
        SoundBankBuild kept;
        std::string why;
        if (Decode(read.data, key, kept.bank.entries_, why)) return kept;
        engine::Log::Infof("sound bank cache {}: {}; making the bank again", file.string(), why);
    }
    SoundBankBuild build = SoundBank::Build(soundDir, files);
    if (!build.errors.empty()) return build;
    if (const engine::FileResult written = engine::DataDirectory::WriteAtomic(file, Encode(key, build.bank)); !written.ok) {
        engine::Log::Warningf("the sound bank was not kept for the next start: {}", written.error);
    }
    return build;
}

}  // namespace content::sound
