// What loading the fighters' skeleton costs: from its JSON (read, checked and tessellated) and
// from the cache of its loaded form (read, checksummed and unpacked), each a whole load of the
// shipped file as a fresh process does it.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/animation/SkeletonCache.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/files/CacheFile.h"

namespace {

const std::filesystem::path kSkeleton = std::filesystem::path(AURA_TEST_CONTENT_DIR) / "skeletons" / "humanoid.json";

void BM_SkeletonFromJson(benchmark::State& state) {
    for (auto _ : state) {
        const engine::SkeletonLoadResult r = engine::SkeletonLoader::LoadFile(kSkeleton);
        if (!r.data) {
            state.SkipWithError(r.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(r.data.get());
    }
}

void BM_SkeletonFromCache(benchmark::State& state) {
    const std::filesystem::path was = engine::CacheFile::Folder();
    engine::CacheFile::SetFolder(std::filesystem::temp_directory_path() / "auraduel-bench-skeleton-cache");
    // The first load keeps it; the timed ones read it back.
    if (const engine::SkeletonLoadResult first = engine::SkeletonCache::LoadFile(kSkeleton); !first.data) {
        state.SkipWithError(first.error.c_str());
        engine::CacheFile::SetFolder(was);
        return;
    }
    for (auto _ : state) {
        const engine::SkeletonLoadResult r = engine::SkeletonCache::LoadFile(kSkeleton);
        benchmark::DoNotOptimize(r.data.get());
    }
    engine::CacheFile::SetFolder(was);
}

}  // namespace

BENCHMARK(BM_SkeletonFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkeletonFromCache)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
