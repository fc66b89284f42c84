/*
 * Paints a desert canyon in code and assembles it into a tree of game objects. Each painter
 * returns the mesh of one part of the scene, and TheLayers calls them once, back to front, with a
 * shared seeded ArtNoise, so the order of those calls decides the shapes. Build passes the
 * finished list to an ArenaBuilder and returns its root with nothing further added.
 */
#include "game/content/maps/ScorchedCanyonArena.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/maps/ArenaBuilder.h"
#include "game/content/maps/ArenaLayout.h"
#include "game/content/maps/ArenaMesh.h"
#include "game/content/maps/ArtNoise.h"

namespace content {
namespace {

using engine::Color;
constexpr float kW = ArenaLayout::kArtHalfWidth;
constexpr float kSilhouetteBase = -160.0f;  // world units: hidden under the floor
// One generator runs through the mesas, walls, boulders, floor and pebbles; another seed reshapes
// them all.
constexpr std::uint32_t kSeed = 0xC4A1u;

ArenaMesh Sky() {
    ArenaMesh mesh;
    mesh.Bands(-kW, kW,
               {{ArenaLayout::kArtBottom, Color::FromBytes(255, 190, 116)},
                {20.0f, Color::FromBytes(255, 152, 82)},
                {150.0f, Color::FromBytes(214, 94, 66)},
                {300.0f, Color::FromBytes(122, 42, 64)},
                {480.0f, Color::FromBytes(50, 18, 48)},
                {ArenaLayout::kArtTop, Color::FromBytes(22, 10, 30)}});
    return mesh;
}

ArenaMesh Sun() {
    ArenaMesh mesh;
    // The glow and the disc share one centre. The glow goes in first so that the disc lies over
    // it.
    mesh.Ellipse({160.0f, 112.0f}, {150.0f, 150.0f}, Color::FromBytes(255, 206, 130, 120),
                 Color::FromBytes(255, 160, 96, 0), 48);
    mesh.Ellipse({160.0f, 112.0f}, {46.0f, 46.0f}, Color::FromBytes(255, 244, 200), Color::FromBytes(255, 206, 128),
                 48);
    return mesh;
}

// Walks from left to right and collects the skyline as one line of points. A mesa at x = 0 with
// width 200, slope 20 and height 100 gives shoulders at 20 and 180 and a foot at 200; the next
// foot follows after a gap of 20 to 80.
ArenaMesh Mesas(ArtNoise& noise) {
    ArenaMesh mesh;
    std::vector<glm::vec2> profile;
    float x = -kW;
    profile.push_back({x, noise.Range(20.0f, 40.0f)});
    while (x < kW) {
        const float width = noise.Range(120.0f, 260.0f);
        const float height = noise.Range(70.0f, 150.0f);
        // Two slopes take at most 68 of a width of at least 120, so the flat top keeps 52 units or
        // more and the points run on to the right.
        const float slope = noise.Range(18.0f, 34.0f);
        profile.push_back({x + slope, height});
        profile.push_back({x + width - slope, height + noise.Range(-6.0f, 6.0f)});
        profile.push_back({x + width, noise.Range(18.0f, 42.0f)});
        // x moves past both the mesa and the gap, and the loop ends once it has reached kW, so the
        // skyline covers the right edge.
        x += width + noise.Range(20.0f, 80.0f);
        profile.push_back({x, noise.Range(18.0f, 42.0f)});
    }
    mesh.Ridge(profile, kSilhouetteBase, Color::FromBytes(150, 72, 62), Color::FromBytes(192, 100, 78));
    // Heat haze over the desert floor, in front of the mesas' feet.
    mesh.Quad({-kW, -20.0f}, {kW, 80.0f}, Color::FromBytes(255, 190, 130, 170), Color::FromBytes(255, 190, 130, 0));
    return mesh;
}

ArenaMesh CanyonWalls(ArtNoise& noise) {
    ArenaMesh mesh;
    std::vector<glm::vec2> profile;
    // The loop runs 60 units beyond kW because the last point can fall almost a full step, up to
    // 62, short of its limit.
    for (float x = -kW; x <= kW + 60.0f; x += noise.Range(28.0f, 62.0f)) {
        // About one point in ten is a spire. Its range starts at 76, well above the 52 where
        // ordinary points end, so spires stand clear of the wall.
        const bool spire = noise.Chance(0.1f);
        profile.push_back({x, spire ? noise.Range(76.0f, 100.0f) : noise.Range(18.0f, 52.0f)});
    }
    mesh.Ridge(profile, kSilhouetteBase, Color::FromBytes(104, 44, 40), Color::FromBytes(160, 74, 56));
    return mesh;
}

ArenaMesh Boulders(ArtNoise& noise) {
    ArenaMesh mesh;
    // Flat slabs of fallen rock, lit from the sun on their tops.
    for (int i = 0; i < 14; ++i) {
        const float x = noise.Range(-kW, kW);
        const float width = noise.Range(18.0f, 44.0f);
        const float height = noise.Range(6.0f, 16.0f);
        const float lean = noise.Range(-6.0f, 6.0f);
        // The foot is sunk 2 units below the ground line. For width 40, height 10 and no lean, the
        // top runs from (x + 10, 11) to (x + 32, 10).
        mesh.Polygon({{x, -2.0f}, {x + width, -2.0f}, {x + width * 0.8f + lean, height}, {x + width * 0.25f + lean, height * 1.1f}},
                     Color::FromBytes(86, 38, 30));
        // A light strip 2.5 units deep along that same top edge. The lowest boulder is 6 high, so
        // the strip stays on the rock.
        mesh.Polygon({{x + width * 0.25f + lean, height * 1.1f}, {x + width * 0.8f + lean, height},
                      {x + width * 0.75f + lean, height - 2.5f}, {x + width * 0.3f + lean, height * 1.1f - 2.5f}},
                     Color::FromBytes(170, 92, 62));
    }
    return mesh;
}

ArenaMesh Floor(ArtNoise& noise) {
    ArenaMesh mesh;
    mesh.Quad({-kW, ArenaLayout::kArtBottom}, {kW, 0.0f}, Color::FromBytes(70, 34, 24), Color::FromBytes(168, 94, 56));
    // Layers of rock in the cliff face below the floor.
    for (const float y : {-26.0f, -58.0f, -104.0f}) {
        mesh.Quad({-kW, y - 5.0f}, {kW, y}, Color::FromBytes(110, 56, 36, 160), Color::FromBytes(110, 56, 36, 60));
    }
    for (int i = 0; i < 48; ++i) {
        const float x = noise.Range(-kW, kW);
        const float lean = noise.Range(-8.0f, 8.0f);
        const float depth = noise.Range(10.0f, 28.0f);
        // A crack is 2 wide at the top and 1 at the bottom, where the lean pushes it sideways.
        // With x = 100, lean 4 and depth 20 it runs from 100..102 at -5 to 104..105 at -20.
        mesh.Polygon({{x, -5.0f}, {x + 2.0f, -5.0f}, {x + 1.0f + lean, -depth}, {x + lean, -depth}},
                     Color::FromBytes(92, 44, 28, 180));
    }
    // The lit rim of the floor: where the fighters stand.
    mesh.Quad({-kW, -6.0f}, {kW, 0.0f}, Color::FromBytes(210, 134, 84), Color::FromBytes(250, 194, 128));
    return mesh;
}

ArenaMesh Pebbles(ArtNoise& noise) {
    ArenaMesh mesh;
    for (int i = 0; i < 60; ++i) {
        const glm::vec2 centre{noise.Range(-kW, kW), noise.Range(-1.0f, 2.0f)};
        const float size = noise.Range(2.0f, 6.0f);
        // Pebbles are flattened to 60% and centred close to y = 0, so they straddle the line the
        // fighters stand on.
        mesh.Ellipse(centre, {size, size * 0.6f}, Color::FromBytes(150, 84, 52), Color::FromBytes(104, 54, 36), 12);
    }
    return mesh;
}

using LayerArt = ArenaBuilder::LayerArt;

// Painted on the first call and kept until the program ends; later arenas share the same list.
const std::vector<LayerArt>& TheLayers() {
    static const std::vector<LayerArt> layers = [] {
        ArtNoise noise(kSeed);
        // The sky is the same all along x, so it trails the camera with the sun as one picture:
        // one opaque copy a frame instead of a full screen blended over another.
        ArenaMesh sky = Sky();
        // The sun is appended to the sky, so it lies over the bands and follows the camera exactly
        // as they do.
        sky.Append(Sun());
        std::vector<LayerArt> made;
        made.push_back({"Sky", ArenaBuilder::kSkyOrder, {0.92f, 0.8f}, std::move(sky)});
        made.push_back({"Mesas", ArenaBuilder::kFarOrder, {0.7f, 0.35f}, Mesas(noise)});
        made.push_back({"CanyonWalls", ArenaBuilder::kMidOrder, {0.45f, 0.2f}, CanyonWalls(noise)});
        made.push_back({"Boulders", ArenaBuilder::kNearOrder, {0.2f, 0.1f}, Boulders(noise)});
        made.push_back({"Floor", ArenaBuilder::kGroundOrder, {0.0f, 0.0f}, Floor(noise)});
        // The same zero factor as the floor, or the pebbles would slide across it when the camera
        // moves.
        made.push_back({"Pebbles", ArenaBuilder::kGroundDetailOrder, {0.0f, 0.0f}, Pebbles(noise)});
        return made;
    }();
    return layers;
}

}  // namespace

std::unique_ptr<engine::GameObject> ScorchedCanyonArena::Build() {
    ArenaBuilder arena(kPrefab);
    arena.Layers(TheLayers());
    return arena.Finish();
}

}  // namespace content
