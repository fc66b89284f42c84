// What the fighters' pictures cost: reading the shared skeleton (every skin tessellated), and
// drawing one avatar, one intro picture and the whole roster's pictures on the CPU. Pictures
// are drawn on first load, so start-up pays none of this; a menu showing every avatar pays the
// roster's avatars once.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/content/portraits/FighterPortraits.h"

namespace {

using content::FighterPortraits;

void BM_LoadFighterSkeleton(benchmark::State& s) {
    const std::string file = std::string(AURA_TEST_CONTENT_DIR) + "/skeletons/humanoid.json";
    for (auto _ : s) {
        const engine::SkeletonLoadResult r = engine::SkeletonLoader::LoadFile(file);
        if (!r.data) s.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.data.get());
    }
}
BENCHMARK(BM_LoadFighterSkeleton)->Unit(benchmark::kMillisecond);

bool ReadyContent(benchmark::State& s) {
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    if (!engine::SkeletonAnimation::LoadData(FighterPortraits::kSkeleton)) {
        s.SkipWithError("the fighter skeleton did not load");
        return false;
    }
    return true;
}

void BM_DrawPortrait(benchmark::State& s) {
    if (!ReadyContent(s)) return;
    const auto kind = s.range(0) == 0 ? FighterPortraits::Kind::Avatar : FighterPortraits::Kind::Intro;
    for (auto _ : s) {
        const std::shared_ptr<engine::Sprite> sprite = FighterPortraits::Draw(kind, "TavrenHale");
        if (!sprite) s.SkipWithError("no picture");
        benchmark::DoNotOptimize(sprite.get());
    }
    s.SetLabel(s.range(0) == 0 ? "avatar" : "intro");
}
BENCHMARK(BM_DrawPortrait)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawEveryPortrait(benchmark::State& s) {
    if (!ReadyContent(s)) return;
    const auto table = engine::Resources::LoadJson("DataTable/ConfigFighter");
    std::vector<std::string> images;
    for (const auto& row : table->at("records")) images.push_back(row.at("image").get<std::string>());
    for (auto _ : s) {
        for (const std::string& image : images) {
            for (auto kind : {FighterPortraits::Kind::Avatar, FighterPortraits::Kind::Intro}) {
                benchmark::DoNotOptimize(FighterPortraits::Draw(kind, image).get());
            }
        }
    }
    s.counters["pictures"] = static_cast<double>(images.size() * 2);
}
BENCHMARK(BM_DrawEveryPortrait)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
