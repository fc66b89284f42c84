// One frame of a scene with 1,000 updating components: the cost of the frame loop itself.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineSystems.h"

namespace {

// A component with a little real work: it bobs its object up and down.
class Bobber : public engine::Component {
public:
    void Update() override {
        phase_ += engine::Time::deltaTime();
        glm::vec3 p = transform().localPosition();
        p.y = std::sin(phase_) * 10.f;
        transform().SetLocalPosition(p);
    }

private:
    float phase_ = 0.f;
};

void BM_FrameWithThousandComponents(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::World world;
    engine::InstallEngineSystems(world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 10; ++i) {
        engine::GameObject* parent = engine::GameObject::Create("group");
        for (int k = 0; k < 10; ++k) parent->AddChild("item")->AddComponent<Bobber>();
    }
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_FrameWithThousandComponents)->Arg(1000);
BENCHMARK_MAIN();
