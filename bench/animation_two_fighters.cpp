// One battle frame of the fighters' skeletal animation: two fighters advanced by the game step,
// posed, and (in the second benchmark) turned into draw lists and one shared triangle buffer,
// the second fighter mirrored as when facing left; the third runs the same through the game's
// own objects: two SkeletonAnimation components in a world frame, drawn into the world pass of
// the render list. After warm-up the frame must not allocate.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonDrawList.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/animation/TriangleBuffer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/ui/FrameRenderer.h"

namespace {

constexpr float kStep = 1.f / 30.f;  // seconds per game frame
// Frames played before measuring: long enough for every pose (blinks, glows) to have been drawn,
// so the buffers have reached their largest size.
constexpr int kWarmUpFrames = 150;

struct Fighter {
    explicit Fighter(const std::shared_ptr<const engine::SkeletonData>& data, const char* animation, bool loop)
        : skeleton(data), state(data) {
        state.SetAnimation(animation, loop);
    }
    engine::Skeleton skeleton;
    engine::AnimationState state;
    engine::SkeletonDrawList list;
};

std::shared_ptr<const engine::SkeletonData> LoadHumanoid(benchmark::State& s) {
    const auto r = engine::SkeletonLoader::LoadFile(std::string(AURA_TEST_CONTENT_DIR) + "/skeletons/humanoid.json");
    if (!r.data) s.SkipWithError(r.error.c_str());
    return r.data;
}

// A looping idle and a long one-shot keep both fighters posing for the whole run.
void Evaluate(Fighter& f) {
    f.state.Update(kStep);
    f.state.Apply(f.skeleton);
}

void BM_EvaluateTwoFighters(benchmark::State& s) {
    const auto data = LoadHumanoid(s);
    if (!data) return;
    Fighter a(data, "idle_3_1", true), b(data, "buff_power_2_1_2", false);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        Evaluate(a);
        Evaluate(b);
    }
    const std::int64_t before = bench::HeapCounter::allocations();
    for (auto _ : s) {
        Evaluate(a);
        Evaluate(b);
        benchmark::DoNotOptimize(a.skeleton.boneWorld(1));
    }
    const std::int64_t allocations = bench::HeapCounter::allocations() - before;
    s.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(s.iterations());
    if (allocations != 0) s.SkipWithError("the animation frame allocated");
}
BENCHMARK(BM_EvaluateTwoFighters);

void BM_EvaluateAndTriangulateTwoFighters(benchmark::State& s) {
    const auto data = LoadHumanoid(s);
    if (!data) return;
    Fighter a(data, "idle_3_1", true), b(data, "buff_power_2_1_2", false);
    const engine::Affine2 left = engine::Affine2::FromTRS(-80.f, 0.f, 0.f, 1.f, 1.f);
    const engine::Affine2 right = engine::Affine2::FromTRS(80.f, 0.f, 0.f, -1.f, 1.f);
    engine::TriangleBuffer buffer;
    auto frame = [&] {
        Evaluate(a);
        Evaluate(b);
        a.list.Build(a.skeleton, left);
        b.list.Build(b.skeleton, right);
        buffer.Clear();
        buffer.Append(a.list);
        buffer.Append(b.list);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const std::int64_t before = bench::HeapCounter::allocations();
    for (auto _ : s) {
        frame();
        benchmark::DoNotOptimize(buffer.vertices().data());
    }
    const std::int64_t allocations = bench::HeapCounter::allocations() - before;
    s.counters["vertices"] = static_cast<double>(buffer.vertices().size());
    s.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(s.iterations());
    if (allocations != 0) s.SkipWithError("the animation frame allocated");
}
BENCHMARK(BM_EvaluateAndTriangulateTwoFighters);

// The richest skins: both fighters in their last form, one facing left through its body's scale.
void BM_TwoFightersInAWorldFrameDrawn(benchmark::State& s) {
    const auto data = LoadHumanoid(s);
    if (!data) return;
    engine::World world;
    auto cam = std::make_unique<engine::GameObject>("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(130.f);
    world.Adopt(std::move(cam));
    const struct {
        const char* skin;
        const char* animation;
        bool loop;
        float x, facing;
    } fighters[] = {{"TavrenHale_Zenith", "idle_3_1", true, -60.f, 1.f},
                    {"Vorhaal_Apex", "buff_power_2_1_2", false, 60.f, -1.f}};
    for (const auto& f : fighters) {
        auto body = std::make_unique<engine::GameObject>("BODY");
        body->transform().SetPosition({f.x, -40.f, 0.f});
        body->transform().SetLocalScale({f.facing, 1.f, 1.f});
        auto* anim = body->AddChild("SPRITE")->AddComponent<engine::SkeletonAnimation>(data);
        anim->SetSkin(f.skin);
        anim->SetSlotsToSetupPose();
        anim->SetAnimation(f.animation, f.loop);
        world.Adopt(std::move(body));
    }
    engine::RenderList list;
    auto frame = [&] {
        world.Step();
        engine::FrameRenderer::Build(list, 1280.f, 720.f);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const std::int64_t before = bench::HeapCounter::allocations();
    for (auto _ : s) {
        frame();
        benchmark::DoNotOptimize(list.vertices().data());
    }
    const std::int64_t allocations = bench::HeapCounter::allocations() - before;
    s.counters["vertices"] = static_cast<double>(list.vertices().size());
    s.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(s.iterations());
    if (allocations != 0) s.SkipWithError("the animation frame allocated");
}
BENCHMARK(BM_TwoFightersInAWorldFrameDrawn);

}  // namespace

BENCHMARK_MAIN();
