#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Files the game can make again from its own content and keeps only to start faster: the
/// synthesized sound bank, the skeleton in its loaded form. They live in one cache folder per
/// machine. Each file is sealed: a magic word, the format version, the key of what it was made
/// from, the body, and a checksum over every byte before it. A file is used only when all of
/// them match; anything else (missing, damaged, cut short, made from other sources or by another
/// version) is made again and the file replaced.
class CacheFile {
public:
    /// $AURADUEL_CACHE_DIR, else $XDG_CACHE_HOME/auraduel, else ~/.cache/auraduel (relative
    /// values of the variables are ignored); empty when none of them gives a folder.
    static std::filesystem::path DefaultFolder();
    /// Where cache files are kept from now on; empty: nowhere (everything is made afresh).
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    /// The checksum the seal holds: FNV-1a style over eight bytes at a time in four lanes, with a
    /// final mix, fast enough for megabytes; then the leftover bytes one by one.
    static std::uint64_t Checksum(std::string_view bytes);
    /// FNV-1a of the bytes, continuing from `hash` (a key built from several sources).
    static std::uint64_t Mix(std::uint64_t hash, std::string_view bytes);
    static constexpr std::uint64_t kMixStart = 14695981039346656037ull;

    /// The sealed file of a body.
    static std::string Seal(std::string_view magic, std::uint32_t version, std::uint64_t key, std::string_view body);
    /// The body of a sealed file when its magic, version, key and checksum all match; otherwise
    /// nothing, and `why` says what was wrong.
    static std::optional<std::string_view> Open(std::string_view file, std::string_view magic, std::uint32_t version,
                                                std::uint64_t key, std::string& why);
};

/// Appends plain values to a cache file's body, in this machine's byte order (a cache never
/// leaves the machine that made it).
class CacheWriter {
public:
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void I32(std::int32_t v) { Raw(&v, sizeof v); }
    void U64(std::uint64_t v) { Raw(&v, sizeof v); }
    void F32(float v) { Raw(&v, sizeof v); }
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes_.append(text);
    }
    void Raw(const void* data, std::size_t size) { bytes_.append(static_cast<const char*>(data), size); }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

/// Reads back what a CacheWriter wrote; every read fails (false) rather than run past the end.
class CacheReader {
public:
    explicit CacheReader(std::string_view bytes) : bytes_(bytes) {}
    bool U32(std::uint32_t& v) { return Raw(&v, sizeof v); }
    bool I32(std::int32_t& v) { return Raw(&v, sizeof v); }
    bool U64(std::uint64_t& v) { return Raw(&v, sizeof v); }
    bool F32(float& v) { return Raw(&v, sizeof v); }
    bool Text(std::string& text);
    bool Raw(void* data, std::size_t size) {
        if (size > left()) return false;
        if (size > 0) std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    /// A count of items of at least `itemSize` bytes each: fails when the rest could not hold them.
    bool Count(std::uint32_t& count, std::size_t itemSize);
    std::size_t left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace engine
