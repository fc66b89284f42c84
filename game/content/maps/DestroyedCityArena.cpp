/*
 * Paints a burning, ruined city as a stack of meshes and returns it as a finished arena object.
 * TheLayers runs the layer functions once and keeps their meshes; each Build call gives that list
 * to a new ArenaBuilder. The layers with random detail share one noise source, so an extra draw in
 * one of them changes the rest of that layer and the layers made after it.
 */
#include "game/content/maps/DestroyedCityArena.h"

#include <algorithm>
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
constexpr std::uint32_t kSeed = 0xD1E5u;
constexpr float kLaneDash = 110.0f;  // world units between the road's lane marks

ArenaMesh Sky() {
    ArenaMesh mesh;
    mesh.Bands(-kW, kW,
               {{ArenaLayout::kArtBottom, Color::FromBytes(214, 122, 74)},
                {0.0f, Color::FromBytes(206, 118, 78)},
                {120.0f, Color::FromBytes(150, 92, 86)},
                {260.0f, Color::FromBytes(88, 70, 86)},
                {460.0f, Color::FromBytes(42, 40, 56)},
                {ArenaLayout::kArtTop, Color::FromBytes(20, 20, 30)}});
    return mesh;
}

ArenaMesh Glow() {
    ArenaMesh mesh;
    mesh.Ellipse({-200.0f, 70.0f}, {300.0f, 170.0f}, Color::FromBytes(255, 160, 90, 110),
                 Color::FromBytes(255, 140, 80, 0), 48);
    // Added after the wide halo so that it lies over it. Its rim still has alpha 160, so the disc
    // keeps a visible edge while the halo fades to nothing.
    mesh.Ellipse({-200.0f, 96.0f}, {30.0f, 30.0f}, Color::FromBytes(255, 222, 170, 220),
                 Color::FromBytes(255, 190, 130, 160), 32);
    return mesh;
}

// A grid of windows on a building front; most are dark, a few still burn.
void Windows(ArenaMesh& mesh, ArtNoise& noise, float x0, float x1, float top, float litChance, Color dark) {
    constexpr float kColumn = 14.0f;  // world units
    constexpr float kRow = 18.0f;     // world units
    // The limits leave room for a whole window of 6 by 9, at least 5 units under the top and 4
    // from the right wall. A front 60 wide and 50 high gets rows at 10 and 28 and four columns, so
    // 8 places.
    for (float y = 10.0f; y < top - 14.0f; y += kRow) {
        for (float x = x0 + 6.0f; x < x1 - 10.0f; x += kColumn) {
            // A skipped place uses one draw, a dark window two and a lit one three, so changing
            // either chance also shifts the art that follows.
            if (noise.Chance(0.25f)) continue;  // blown out or boarded up
            const Color color = noise.Chance(litChance)
                                    ? Color::FromBytes(255, 192, 104, static_cast<int>(noise.Range(150.0f, 240.0f)))
                                    : dark;
            mesh.Quad({x, y}, {x + 6.0f, y + 9.0f}, color, color);
        }
    }
}

void Smoke(ArenaMesh& mesh, ArtNoise& noise, int plumes, Color color) {
    for (int plume = 0; plume < plumes; ++plume) {
        glm::vec2 at{noise.Range(-kW, kW), noise.Range(40.0f, 100.0f)};
        float radius = noise.Range(20.0f, 30.0f);
        for (int puff = 0; puff < 9; ++puff) {
            mesh.Ellipse(at, {radius, radius * 0.8f}, color, color.WithAlpha(0.0f), 20);
            // The rise uses the radius before it grows. From a radius of 25 the next puff sits
            // 17.5 higher and is 29 wide at the half; the ninth is about 82. Each rise is less
            // than the puff's own half height, so the puffs overlap into one column.
            at += glm::vec2(noise.Range(8.0f, 22.0f), radius * 0.7f);
            radius *= 1.16f;
        }
    }
}

// Filled by position in the brace lists below, so the order of these fields matters.
struct Buildings {
    float minWidth, maxWidth, minHeight, maxHeight, brokenChance, litChance, minGap, maxGap;
    Color bottom, top, dark;
};

// A row of buildings: a silhouette with broken roofs, then their windows over it.
ArenaMesh Row(ArtNoise& noise, const Buildings& style) {
    ArenaMesh silhouettes;
    // Kept apart because the silhouette is built only once the whole profile is known; appending
    // the windows afterwards puts them on top.
    ArenaMesh windows;
    std::vector<glm::vec2> profile;
    // The body advances x by a width and then a gap, so the last building may reach past the right
    // edge.
    for (float x = -kW; x < kW;) {
        const float width = noise.Range(style.minWidth, style.maxWidth);
        const float height = noise.Range(style.minHeight, style.maxHeight);
        const bool broken = noise.Chance(style.brokenChance);
        profile.push_back({x, height});
        if (broken) {
            // A roof torn open: a jagged bite out of one side.
            profile.push_back({x + width * 0.35f, height - noise.Range(10.0f, 40.0f)});
            profile.push_back({x + width * 0.6f, height + noise.Range(-20.0f, 10.0f)});
        }
        const float rightHeight = broken ? height - noise.Range(20.0f, 60.0f) : height;
        profile.push_back({x + width, rightHeight});
        // The lower end of the roof limits the window rows: a broken building of height 100 has
        // its right end at 40 to 80, and the rows stop below that.
        Windows(windows, noise, x, x + width, std::min(height, rightHeight), style.litChance, style.dark);
        x += width;
        const float gap = noise.Range(style.minGap, style.maxGap);
        const float rubble = noise.Range(6.0f, 26.0f);
        // Shares its x with the roof's last point, so the ridge drops straight down as a wall. The
        // next building rises the same way from the end of the gap.
        profile.push_back({x, rubble});
        profile.push_back({x + gap, rubble + noise.Range(-4.0f, 4.0f)});
        x += gap;
    }
    silhouettes.Ridge(profile, kSilhouetteBase, style.bottom, style.top);
    silhouettes.Append(windows);
    return silhouettes;
}

ArenaMesh FarSkyline(ArtNoise& noise) {
    ArenaMesh mesh;
    // Smoke goes in first, so the buildings stand in front of it.
    Smoke(mesh, noise, 6, Color::FromBytes(46, 40, 46, 120));
    mesh.Append(Row(noise, {40.0f, 92.0f, 60.0f, 200.0f, 0.35f, 0.06f, 4.0f, 30.0f, Color::FromBytes(60, 52, 62),
                            Color::FromBytes(88, 74, 84), Color::FromBytes(52, 46, 56)}));
    // Haze over the feet of the buildings, added last: alpha 120 at y = -20, gone by y = 60.
    mesh.Quad({-kW, -20.0f}, {kW, 60.0f}, Color::FromBytes(214, 130, 90, 120), Color::FromBytes(214, 130, 90, 0));
    return mesh;
}

ArenaMesh Ruins(ArtNoise& noise) {
    // The gaps of 60 to 200, against 4 to 30 in the far skyline, leave openings through which the
    // layers behind can be seen.
    return Row(noise, {60.0f, 120.0f, 50.0f, 160.0f, 0.6f, 0.1f, 60.0f, 200.0f, Color::FromBytes(36, 32, 40),
                       Color::FromBytes(60, 52, 60), Color::FromBytes(24, 22, 28)});
}

ArenaMesh StreetFires(ArtNoise& noise) {
    ArenaMesh mesh;
    for (int i = 0; i < 9; ++i) {
        const float x = noise.Range(-kW, kW);
        mesh.Polygon({{x - 50.0f, -4.0f}, {x + 56.0f, -4.0f}, {x + 30.0f, 18.0f}, {x - 24.0f, 22.0f}},
                     Color::FromBytes(46, 40, 46));
        // The heap is there in all nine places, but a fire burns on about six in ten. Glow, outer
        // flame and bright core are added in that order, and the flames start at y = 16, just
        // below the heap's top edge, so they seem to rise out of it.
        if (noise.Chance(0.6f)) {
            mesh.Ellipse({x, 14.0f}, {70.0f, 40.0f}, Color::FromBytes(255, 140, 50, 150), Color::FromBytes(255, 90, 30, 0),
                         28);
            mesh.Polygon({{x - 9.0f, 16.0f}, {x + 9.0f, 16.0f}, {x + 3.0f, 38.0f}, {x - 1.0f, 44.0f}},
                         Color::FromBytes(255, 150, 50, 230));
            mesh.Polygon({{x - 5.0f, 16.0f}, {x + 5.0f, 16.0f}, {x + 1.0f, 30.0f}}, Color::FromBytes(255, 236, 160));
        }
    }
    Smoke(mesh, noise, 3, Color::FromBytes(30, 28, 32, 90));
    return mesh;
}

ArenaMesh Road(ArtNoise& noise) {
    ArenaMesh mesh;
    mesh.Quad({-kW, ArenaLayout::kArtBottom}, {kW, 0.0f}, Color::FromBytes(22, 21, 26), Color::FromBytes(64, 62, 68));
    for (float x = -kW; x < kW; x += kLaneDash) {
        // Marks 44 long repeat every 110 units, leaving gaps of 66.
        mesh.Quad({x, -44.0f}, {x + 44.0f, -40.0f}, Color::FromBytes(196, 168, 70, 200), Color::FromBytes(196, 168, 70, 200));
    }
    for (int i = 0; i < 36; ++i) {
        const float x = noise.Range(-kW, kW);
        const float lean = noise.Range(-10.0f, 10.0f);
        const float depth = noise.Range(10.0f, 26.0f);
        // A thin crack from the kerb's lower edge at y = -7 down to between -10 and -26, its lower
        // end pushed sideways by the lean.
        mesh.Polygon({{x, -7.0f}, {x + 2.0f, -7.0f}, {x + 1.0f + lean, -depth}, {x + lean, -depth}},
                     Color::FromBytes(16, 16, 20, 200));
    }
    // The kerb: where the fighters stand.
    mesh.Quad({-kW, -7.0f}, {kW, 0.0f}, Color::FromBytes(132, 124, 118), Color::FromBytes(180, 170, 158));
    return mesh;
}

ArenaMesh Rubble(ArtNoise& noise) {
    ArenaMesh mesh;
    for (int i = 0; i < 70; ++i) {
        const float x = noise.Range(-kW, kW);
        const float size = noise.Range(2.0f, 7.0f);
        // Each stone starts 1 unit below the floor line, so it looks settled. Seventy of them make
        // 140 triangles, far under ArenaBuilder's limit for specks; an alpha below 1 would turn
        // the layer into a picture.
        mesh.Polygon({{x, -1.0f}, {x + size, -1.0f}, {x + size * 0.8f, size * 0.7f}, {x + size * 0.1f, size * 0.5f}},
                     Color::FromBytes(100, 94, 96));
    }
    return mesh;
}

using LayerArt = ArenaBuilder::LayerArt;

const std::vector<LayerArt>& TheLayers() {
    // A local static is filled on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const std::vector<LayerArt> layers = [] {
        ArtNoise noise(kSeed);
        // The sky is the same all along x, so it trails the camera with the glow as one picture:
        // one opaque copy a frame instead of a full screen blended over another.
        ArenaMesh sky = Sky();
        sky.Append(Glow());
        std::vector<LayerArt> made;
        made.push_back({"Sky", ArenaBuilder::kSkyOrder, {0.92f, 0.8f}, std::move(sky)});
        // Each layer is made in its own statement, which fixes the order of the noise draws.
        // Swapping two of these lines would change their art even though the sorting orders stay
        // the same.
        made.push_back({"FarSkyline", ArenaBuilder::kFarOrder, {0.7f, 0.35f}, FarSkyline(noise)});
        made.push_back({"Ruins", ArenaBuilder::kMidOrder, {0.4f, 0.2f}, Ruins(noise)});
        made.push_back({"StreetFires", ArenaBuilder::kNearOrder, {0.2f, 0.1f}, StreetFires(noise)});
        // A zero factor means no ParallaxLayer is added, so the road and its rubble stay fixed in
        // the world with the kerb's top at ground level.
        made.push_back({"Road", ArenaBuilder::kGroundOrder, {0.0f, 0.0f}, Road(noise)});
        made.push_back({"Rubble", ArenaBuilder::kGroundDetailOrder, {0.0f, 0.0f}, Rubble(noise)});
        return made;
    }();
    return layers;
}

}  // namespace

std::unique_ptr<engine::GameObject> DestroyedCityArena::Build() {
    // A new builder for each call, because Finish moves the root object out of it.
    ArenaBuilder arena(kPrefab);
    arena.Layers(TheLayers());
    return arena.Finish();
}

}  // namespace content
