// The fighters' skeleton file.
#include "engine/animation/SkeletonLoader.h"
#include "fuzz/FuzzSupport.h"

// The result is dropped: rejected text passes, only a crash or escaping exception fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::SkeletonLoader::LoadString(fuzz::Text(data, size), "humanoid.json");
    return 0;
}
