// Cost of the tween service in a frame: 1,000 running tweens stepped once, and proof that a
// steady frame (and making a transform tween once storage has grown) allocates nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/HeapCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kPlaySeconds = 1.f;

std::vector<engine::Transform*> MakeObjects(int count) {
    std::vector<engine::Transform*> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(&engine::GameObject::Create("Mover")->transform());
    return out;
}

void ReportAllocations(benchmark::State& state, std::int64_t before) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_iteration"] =
        static_cast<double>(bench::HeapCounter::allocations() - before) / frames;
}

// The same objects with no tweens: the frame's own cost, to subtract from the runs below.
void BM_FrameWithoutTweens(benchmark::State& state) {
    engine::World world;
    MakeObjects(kTweens);
    world.Step();
    const std::int64_t before = bench::HeapCounter::allocations();
    for (auto _ : state) world.Step();
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameWithoutTweens);

// 1,000 objects each moving back and forth forever: the tween step writes 1,000 positions.
void BM_FrameWithMoveTweens(benchmark::State& state) {
    engine::World world;
    for (engine::Transform* t : MakeObjects(kTweens)) {
        engine::Tween::Move(*t, {100.f, 50.f, 0.f}, kPlaySeconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step();
    const std::int64_t before = bench::HeapCounter::allocations();
    for (auto _ : state) world.Step();
    ReportAllocations(state, before);
    state.counters["tweens"] = engine::Tweens::Count();
}
BENCHMARK(BM_FrameWithMoveTweens);

// 1,000 generic value tweens (a canvas-group alpha, a volume): the service's own cost.
void BM_FrameWithValueTweens(benchmark::State& state) {
    engine::World world;
    std::vector<float> values(kTweens, 0.f);
    for (float& v : values) {
        engine::Tween::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.f, kPlaySeconds)
            .SetEase(engine::Ease::OutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step();
    const std::int64_t before = bench::HeapCounter::allocations();
    for (auto _ : state) world.Step();
    benchmark::DoNotOptimize(values.data());
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameWithValueTweens);

// Making and killing a transform tween once the storage has held one: recycled, no allocation.
void BM_MoveTweenCreateAndKill(benchmark::State& state) {
    engine::World world;
    engine::Transform& t = *MakeObjects(1).front();
    engine::Tween::Move(t, {1.f, 0.f, 0.f}, kPlaySeconds).Kill();
    world.Step();
    const std::int64_t before = bench::HeapCounter::allocations();
    for (auto _ : state) {
        engine::Tween::Move(t, {1.f, 0.f, 0.f}, kPlaySeconds).SetEase(engine::Ease::OutQuad).Kill();
        world.Step();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_MoveTweenCreateAndKill);

}  // namespace

BENCHMARK_MAIN();
