#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonLoader.h"

namespace engine {

/// Reading and checking the skeleton's JSON and tessellating its shapes is most of a headless
/// process's start, so the loaded form is kept in the cache folder (CacheFile) in a compact
/// binary form. The JSON stays the source of truth: a cache file is used only when its key (a
/// digest of the JSON's bytes and of the loader that read them) matches and it reads back whole
/// and unchanged; anything else is loaded from the JSON again and the cache file replaced. A
/// JSON file with a fault is never cached, so its error is reported on every load.
class SkeletonCache {
public:
    static constexpr std::uint32_t kFormatVersion = 2;
    static constexpr const char* kMagic = "AURASKEL";

    /// What SkeletonLoader::LoadFile(path) gives, read from the cache when it holds it.
    static SkeletonLoadResult LoadFile(const std::filesystem::path& path);

    /// The key of a skeleton file's bytes.
    static std::uint64_t Key(std::string_view json);
    /// The cache file of a skeleton file (its name and a digest of its full path, so that two
    /// content folders do not take turns replacing one file).
    static std::filesystem::path FileFor(const std::filesystem::path& path);
    /// The sealed cache file of loaded data.
    static std::string Encode(std::uint64_t key, const SkeletonData& data);
    /// The data in a cache file, or null and why it cannot be used.
    static std::shared_ptr<const SkeletonData> Decode(std::string_view file, std::uint64_t key, std::string& why);
};

}  // namespace engine
