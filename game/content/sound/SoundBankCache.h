#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "game/content/sound/SoundBank.h"

namespace content::sound {

/// Synthesizing the bank takes seconds of processor time, so a bank is made once per machine and
/// kept in the cache folder (engine::CacheFile), one file per set of sound files. A file is used
/// only when it was made from exactly these sound files by exactly this synthesizer (its key is a
/// digest of both) and it reads back whole and unchanged (a checksum over every byte); anything
/// else is rebuilt and the file replaced. A bank whose making reported a problem is not kept, so
/// the problem is reported on every boot until it is mended.
class SoundBankCache {
public:
    static constexpr std::uint32_t kFormatVersion = 3;
    static constexpr const char* kMagic = "AURASNDB";

    /// What SoundBank::Build(soundDir, files) makes, read from the cache when it holds it.
    static SoundBankBuild Build(const std::filesystem::path& soundDir, std::span<const char* const> files);

    /// The key of a bank of these files: the synthesizer's digest and the files' bytes; 0 when a
    /// file cannot be read (such a bank is synthesized and not kept).
    static std::uint64_t Key(const std::filesystem::path& soundDir, std::span<const char* const> files);
    /// The cache file of that set of files.
    static std::filesystem::path FileFor(std::span<const char* const> files);
};

}  // namespace content::sound
