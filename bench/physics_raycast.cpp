// Physics query cost: 10,000 casts or overlaps against 50 rotated boxes spread over an arena,
// the scale of a busy fight (two fighters, their hit boxes and a screen full of projectiles).
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace {

constexpr int kBoxCount = 50;
constexpr int kQueryCount = 10000;
constexpr int kLayerCount = 4;            // boxes are spread over layers 0-3
constexpr float kArenaHalfWidth = 1000.f;  // world units
constexpr float kArenaHalfHeight = 500.f;  // world units
constexpr float kRayLength = 600.f;        // world units
constexpr std::uint32_t kSeed = 20240611u;

// One set of arguments for all the benchmarks: ray casts read origin and direction, overlaps read
// origin, size and angle, and box casts read all four.
struct Query {
    glm::vec2 origin;
    glm::vec2 direction;
    glm::vec2 size;
    float angle;
};

// A world holding the boxes, and the queries to run against it.
class Arena {
public:
    // Draws everything from one seeded generator, first the boxes and then the queries. Adding,
    // dropping or moving a draw shifts the ones after it and changes the layout being timed, so
    // earlier figures no longer compare.
    Arena() : random_(kSeed) {
        std::uniform_real_distribution<float> x(-kArenaHalfWidth, kArenaHalfWidth);
        std::uniform_real_distribution<float> y(-kArenaHalfHeight, kArenaHalfHeight);
        std::uniform_real_distribution<float> extent(20.f, 120.f);
        std::uniform_real_distribution<float> angle(0.f, 360.f);
        std::uniform_int_distribution<int> layer(0, kLayerCount - 1);
        for (int i = 0; i < kBoxCount; ++i) {
            engine::GameObject* o = engine::GameObject::Create("box");
            o->SetLayer(layer(random_));
            o->transform().SetPosition({x(random_), y(random_), 0.f});
            o->transform().SetEulerAngles({0.f, 0.f, angle(random_)});
            o->AddComponent<engine::BoxCollider2D>(glm::vec2(extent(random_), extent(random_)));
            objects_.push_back(o);
        }
        std::uniform_real_distribution<float> turn(0.f, 6.2831853f);
        std::uniform_real_distribution<float> querySize(20.f, 200.f);
        // Origins share the ranges of the box centres, so each query starts inside the arena, but
        // a ray may leave it: from x = 900 heading right it ends at 1500, past the last possible
        // centre at 1000.
        for (int i = 0; i < kQueryCount; ++i) {
            // In radians, for cos and sin, which give a direction of length 1; the box angles are
            // drawn from 0 to 360 instead.
            const float a = turn(random_);
            queries_.push_back({{x(random_), y(random_)},
                                {std::cos(a), std::sin(a)},
                                {querySize(random_), querySize(random_)},
                                angle(random_)});
        }
    }

    const std::vector<Query>& queries() const { return queries_; }

    // Nudges every box, so each one's world box is rebuilt by the next query.
    void MoveAll(float step) {
        for (engine::GameObject* o : objects_) {
            glm::vec3 p = o->transform().position();
            p.x += step;
            o->transform().SetPosition(p);
        }
    }

private:
    // Declared first so that it exists before the constructor creates objects, and is destroyed
    // after the vectors.
    engine::World world_;
    std::mt19937 random_;
    std::vector<engine::GameObject*> objects_;
    std::vector<Query> queries_;
};

// Built on the first call and then shared. The benchmarks ask for it before their timed loops, so
// building it is not counted, but boxes moved by one benchmark stay moved for those that run
// later.
Arena& TheArena() {
    static Arena arena;
    return arena;
}

void BM_Raycast10kAgainst50Boxes(benchmark::State& state) {
    Arena& arena = TheArena();
    const engine::LayerMask mask = engine::LayerMask::Everything();
    for (auto _ : state) {
        int hits = 0;
        // The sum takes in the hit field of every cast, and DoNotOptimize then keeps the compiler
        // from dropping the work as unused.
        for (const Query& q : arena.queries()) hits += engine::Physics2D::Raycast(q.origin, q.direction, kRayLength, mask).hit;
        benchmark::DoNotOptimize(hits);
    }
    // Gives the report a rate in queries: an iteration of 2,500 microseconds shows as 4 million
    // per second.
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_Raycast10kAgainst50Boxes)->Unit(benchmark::kMicrosecond);

void BM_Raycast10kAgainst50MovingBoxes(benchmark::State& state) {
    Arena& arena = TheArena();
    const engine::LayerMask mask = engine::LayerMask::Everything();
    float step = 0.5f;
    for (auto _ : state) {
        // Inside the timed loop, so moving the 50 boxes counts along with the casts.
        arena.MoveAll(step);
        // Alternating +0.5 and -0.5 stops the boxes drifting; a constant step would carry them 500
        // units away in 1,000 iterations. An odd number of iterations leaves them half a unit
        // further right.
        step = -step;
        int hits = 0;
        for (const Query& q : arena.queries()) hits += engine::Physics2D::Raycast(q.origin, q.direction, kRayLength, mask).hit;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_Raycast10kAgainst50MovingBoxes)->Unit(benchmark::kMicrosecond);

void BM_Raycast10kOneLayer(benchmark::State& state) {
    Arena& arena = TheArena();
    // Layer 1 is one of the four the boxes are spread over, so about a quarter of them, some 12 of
    // 50, can match.
    const engine::LayerMask mask = engine::LayerMask::GetMask({1});
    for (auto _ : state) {
        int hits = 0;
        for (const Query& q : arena.queries()) hits += engine::Physics2D::Raycast(q.origin, q.direction, kRayLength, mask).hit;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_Raycast10kOneLayer)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll10kAgainst50Boxes(benchmark::State& state) {
    Arena& arena = TheArena();
    const engine::LayerMask mask = engine::LayerMask::Everything();
    // Kept outside the loops so that one vector serves every query instead of a new one being made
    // for each.
    std::vector<engine::RaycastHit2D> results;
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const Query& q : arena.queries()) {
            hits += engine::Physics2D::RaycastAll(q.origin, q.direction, kRayLength, mask, results);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_RaycastAll10kAgainst50Boxes)->Unit(benchmark::kMicrosecond);

void BM_OverlapBoxAll10kAgainst50Boxes(benchmark::State& state) {
    Arena& arena = TheArena();
    const engine::LayerMask mask = engine::LayerMask::Everything();
    std::vector<engine::RaycastHit2D> results;
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const Query& q : arena.queries()) {
            hits += engine::Physics2D::OverlapBoxAll(q.origin, q.size, q.angle, mask, results);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_OverlapBoxAll10kAgainst50Boxes)->Unit(benchmark::kMicrosecond);

void BM_BoxCast10kAgainst50Boxes(benchmark::State& state) {
    Arena& arena = TheArena();
    const engine::LayerMask mask = engine::LayerMask::Everything();
    for (auto _ : state) {
        int hits = 0;
        for (const Query& q : arena.queries()) {
            // A quarter of the overlap size gives swept boxes 5 to 50 units a side, rather than 20
            // to 200.
            hits += engine::Physics2D::BoxCast(q.origin, q.size * 0.25f, q.angle, q.direction, kRayLength, mask).hit;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueryCount);
}
BENCHMARK(BM_BoxCast10kAgainst50Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
