/*
 * Packs a body of bytes into a sealed cache image and checks such an image before handing the body
 * back; it also picks the cache folder. Seal and Open share one layout: magic, version, key, body,
 * then a checksum over all of that. Open returns a view into the caller's bytes, so they must
 * outlive it.
 */
#include "engine/files/CacheFile.h"

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Unset, empty and relative values all give an empty path; a relative one would depend on the
// working directory.
std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

// Filled from the environment on first use; later changes to the variables have no effect.
std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = CacheFile::DefaultFolder();
    return folder;
}

}  // namespace

std::filesystem::path CacheFile::DefaultFolder() {
    if (std::filesystem::path own = AbsoluteFromEnv("AURADUEL_CACHE_DIR"); !own.empty()) return own;
    if (std::filesystem::path xdg = AbsoluteFromEnv("XDG_CACHE_HOME"); !xdg.empty()) return xdg / "auraduel";
    if (std::filesystem::path home = AbsoluteFromEnv("HOME"); !home.empty()) return home / ".cache" / "auraduel";
    return {};
}

void CacheFile::SetFolder(const std::filesystem::path& folder) { FolderSetting() = folder; }

const std::filesystem::path& CacheFile::Folder() { return FolderSetting(); }

// The cast keeps bytes from 0x80 up from sign-extending into the high bits where char is signed.
std::uint64_t CacheFile::Mix(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

std::uint64_t CacheFile::Checksum(std::string_view bytes) {
    // Four lanes of 64-bit words side by side (the multiplications overlap), folded together at
    // the end with the length, then the leftover bytes.
    std::uint64_t lanes[4] = {kMixStart, kMixStart ^ 1, kMixStart ^ 2, kMixStart ^ 3};
    std::size_t at = 0;
    // For 70 bytes this takes two blocks, at ends at 64, and the last 6 bytes go through Mix.
    for (; at + 32 <= bytes.size(); at += 32) {
        std::uint64_t words[4];
        std::memcpy(words, bytes.data() + at, sizeof words);
        for (int i = 0; i < 4; ++i) {
            lanes[i] = (lanes[i] ^ words[i]) * kFnvPrime;
            // Multiplying carries changes only upwards; the shift brings them back to the low
            // bits.
            lanes[i] ^= lanes[i] >> 29;
        }
    }
    std::uint64_t hash = kMixStart ^ bytes.size();
    for (const std::uint64_t lane : lanes) {
        hash = (hash ^ lane) * kFnvPrime;
        hash ^= hash >> 29;
    }
    return Mix(hash, bytes.substr(at));
}

std::string CacheFile::Seal(std::string_view magic, std::uint32_t version, std::uint64_t key, std::string_view body) {
    CacheWriter out;
    out.bytes().reserve(magic.size() + 4 + 8 + body.size() + 8);
    out.Raw(magic.data(), magic.size());
    out.U32(version);
    out.U64(key);
    out.Raw(body.data(), body.size());
    out.U64(Checksum(out.bytes()));
    return std::move(out.bytes());
}

std::optional<std::string_view> CacheFile::Open(std::string_view file, std::string_view magic, std::uint32_t version,
                                                std::uint64_t key, std::string& why) {
    constexpr std::size_t kChecksumSize = sizeof(std::uint64_t);
    // The size test comes first because the subtraction below would wrap on a shorter file. With a
    // 4-byte magic the least is 24 bytes, which is an empty body.
    if (file.size() < magic.size() + 4 + 8 + kChecksumSize || file.substr(0, magic.size()) != magic) {
        why = "not a cache file of this kind";
        return std::nullopt;
    }
    const std::string_view sealed = file.substr(0, file.size() - kChecksumSize);
    std::uint64_t checksum = 0;
    std::memcpy(&checksum, file.data() + sealed.size(), kChecksumSize);
    if (checksum != Checksum(sealed)) {
        why = "its checksum does not match (damaged or cut short)";
        return std::nullopt;
    }
    CacheReader in(sealed.substr(magic.size()));
    std::uint32_t fileVersion = 0;
    std::uint64_t fileKey = 0;
    if (!in.U32(fileVersion) || fileVersion != version) {
        why = "written in another format";
        return std::nullopt;
    }
    if (!in.U64(fileKey) || fileKey != key) {
        why = "made from other sources or by another version of the game";
        return std::nullopt;
    }
    return sealed.substr(magic.size() + 4 + 8);
}

bool CacheReader::Text(std::string& text) {
    std::uint32_t size = 0;
    if (!U32(size) || size > left()) return false;
    text.assign(bytes_.substr(at_, size));
    at_ += size;
    return true;
}

// Dividing avoids the overflow of count * itemSize. With 10 bytes left and items of 4, a count of
// 2 passes and 3 fails; an item size of 0 skips the test.
bool CacheReader::Count(std::uint32_t& count, std::size_t itemSize) {
    return U32(count) && (itemSize == 0 || count <= left() / itemSize);
}

}  // namespace engine
