/*
 * Paints a space arena in code and assembles it into a tree of game objects. Each painter function
 * returns one mesh, and TheLayers gathers the meshes once, giving each a name, a draw order and a
 * share of the camera's movement. A single seeded ArtNoise is passed by reference through the
 * painters that scatter things, so the order of those calls is part of the picture. Build hands
 * the list to an ArenaBuilder, then adds a MapStory to the finished root and gives it the skies,
 * which it looks up by layer name.
 */
#include "game/content/maps/OuterSpaceArena.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/maps/ArenaBuilder.h"
#include "game/content/maps/ArenaLayout.h"
#include "game/content/maps/ArenaMesh.h"
#include "game/content/maps/ArtNoise.h"
#include "game/match/story/MapStory.h"

namespace content {
namespace {

using engine::Color;
// The backdrop layers are painted from -kW to kW, with x = 0 in the middle.
constexpr float kW = ArenaLayout::kArtHalfWidth;
constexpr float kTwoPi = 6.28318530718f;
// Seeds the one generator behind the stars, asteroids and islands; another value rearranges all
// three.
constexpr std::uint32_t kSeed = 0x5A7Eu;
constexpr int kStarCount = 1600;
constexpr float kDeckPanel = 90.0f;  // world units between the deck's seams

ArenaMesh Sky() {
    ArenaMesh mesh;
    // The stops are a height and its colour, listed from the bottom up. The purple is strongest at
    // 260 and falls to near black at the top.
    mesh.Bands(-kW, kW,
               {{ArenaLayout::kArtBottom, Color::FromBytes(8, 10, 30)},
                {100.0f, Color::FromBytes(16, 16, 48)},
                {260.0f, Color::FromBytes(26, 18, 66)},
                {500.0f, Color::FromBytes(10, 8, 32)},
                {ArenaLayout::kArtTop, Color::FromBytes(4, 4, 12)}});
    return mesh;
}

// The story's chapter skies: the same bands in each chapter's colours (see MapStory).
ArenaMesh ChapterSky(Color low, Color mid, Color high) {
    // The top stop is the same near black as in Sky, so a chapter's three colours change the lower
    // and middle sky while the upper end stays alike.
    ArenaMesh mesh;
    mesh.Bands(-kW, kW,
               {{ArenaLayout::kArtBottom, low},
                {180.0f, mid},
                {420.0f, high},
                {ArenaLayout::kArtTop, Color::FromBytes(4, 4, 12)}});
    return mesh;
}

ArenaMesh Nebula() {
    ArenaMesh mesh;
    struct Cloud {
        glm::vec2 centre;
        glm::vec2 radii;
        Color color;
    };
    const Cloud clouds[] = {
        {{-380.0f, 220.0f}, {360.0f, 150.0f}, Color::FromBytes(150, 70, 220, 110)},
        {{260.0f, 300.0f}, {300.0f, 120.0f}, Color::FromBytes(40, 140, 230, 100)},
        {{60.0f, 140.0f}, {420.0f, 90.0f}, Color::FromBytes(200, 64, 150, 50)},
        {{640.0f, 160.0f}, {260.0f, 140.0f}, Color::FromBytes(90, 70, 220, 60)},
        {{-760.0f, 320.0f}, {280.0f, 120.0f}, Color::FromBytes(40, 150, 190, 60)},
    };
    // The rim takes the cloud's own colour at alpha 0, so a cloud thins out towards its edge
    // without shifting to another hue.
    for (const Cloud& cloud : clouds) mesh.Ellipse(cloud.centre, cloud.radii, cloud.color, cloud.color.WithAlpha(0.0f), 40);
    return mesh;
}

ArenaMesh Stars(ArtNoise& noise) {
    ArenaMesh mesh;
    const Color tints[] = {Color::FromBytes(255, 255, 255), Color::FromBytes(190, 210, 255),
                           Color::FromBytes(255, 236, 190)};
    for (int i = 0; i < kStarCount; ++i) {
        // Braces fix the order of the two draws, x before y. Parentheses would leave that order to
        // the compiler, and with it where the stars land.
        const glm::vec2 at{noise.Range(-kW, kW), noise.Range(-80.0f, ArenaLayout::kArtTop)};
        // There are three tints, so the index must stay within 0 to 2: the integer Range has to
        // leave out its upper bound.
        const Color tint = tints[noise.Range(0, 3)].WithAlpha(noise.Range(0.45f, 1.0f));
        // About 6 in 100 stars get a halo, roughly 96 of the 1600. Their core is a 3 unit square
        // centred on the point; the plain stars below start at the point as a corner.
        if (noise.Chance(0.06f)) {
            mesh.Ellipse(at, {6.0f, 6.0f}, tint.WithAlpha(0.35f), tint.WithAlpha(0.0f), 12);
            mesh.Quad(at - glm::vec2(1.5f), at + glm::vec2(1.5f), tint, tint);
        } else {
            const float size = noise.Range(0.8f, 2.2f);
            mesh.Quad(at, at + glm::vec2(size), tint, tint);
        }
    }
    return mesh;
}

ArenaMesh Planets() {
    ArenaMesh mesh;
    const glm::vec2 planet{-150.0f, 196.0f};
    mesh.Ellipse(planet, {120.0f, 120.0f}, Color::FromBytes(110, 160, 255, 60), Color::FromBytes(110, 160, 255, 0), 48);
    // The body is centred at (-164, 208), up and to the left of the halo's centre. The cloud bands
    // and the ring use the same shift and must move along with it.
    mesh.Ellipse(planet + glm::vec2(-14.0f, 12.0f), {82.0f, 82.0f}, Color::FromBytes(150, 196, 240),
                 Color::FromBytes(44, 64, 130), 56);
    for (const float band : {-34.0f, -8.0f, 22.0f, 44.0f}) {
        // Half the planet's width at this height, by Pythagoras, drawn in to 92% so the band ends
        // inside the disc. For band 44: sqrt(6724 - 1936) is about 69, times 0.92 gives about 64.
        // A band must stay within 82 of the centre or the root has no real value.
        const float half = std::sqrt(82.0f * 82.0f - band * band) * 0.92f;
        mesh.Ellipse(planet + glm::vec2(-14.0f, 12.0f + band), {half, 5.0f}, Color::FromBytes(210, 230, 255, 70),
                     Color::FromBytes(210, 230, 255, 0), 24);
    }
    // The ring crosses in front of the planet; its middle stays clear.
    mesh.Ellipse(planet + glm::vec2(-14.0f, 12.0f), {168.0f, 24.0f}, Color::FromBytes(220, 210, 255, 0),
                 Color::FromBytes(230, 220, 255, 150), 64);
    // A small moon to the right, clear of the ring: the ring ends at x = 4 and the moon begins at
    // 174.
    mesh.Ellipse({190.0f, 236.0f}, {16.0f, 16.0f}, Color::FromBytes(210, 206, 200), Color::FromBytes(104, 100, 110), 32);
    return mesh;
}

// Appends one rock to the mesh: a rough polygon, flattened to 80% of its height, with a soft light
// patch at its upper left. For radius 20 the corners lie 16 to 20 units out before flattening, and
// the patch is centred 5 left and 4.4 up.
void Rock(ArenaMesh& mesh, ArtNoise& noise, glm::vec2 centre, float radius, Color body, Color light) {
    std::vector<glm::vec2> outline;
    const int corners = noise.Range(7, 11);
    for (int i = 0; i < corners; ++i) {
        // Both counts are cast before the division; as integers, i / corners would be 0 for each
        // corner.
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(corners);
        const float r = radius * noise.Range(0.8f, 1.0f);
        outline.push_back(centre + glm::vec2(std::cos(angle) * r, std::sin(angle) * r * 0.8f));
    }
    mesh.Polygon(outline, body);
    mesh.Ellipse(centre + glm::vec2(-radius * 0.25f, radius * 0.22f), glm::vec2(radius * 0.45f, radius * 0.3f), light,
                 light.WithAlpha(0.0f), 16);
}

ArenaMesh Asteroids(ArtNoise& noise) {
    ArenaMesh mesh;
    for (int i = 0; i < 18; ++i) {
        const glm::vec2 centre{noise.Range(-kW, kW), noise.Range(70.0f, 420.0f)};
        Rock(mesh, noise, centre, noise.Range(7.0f, 26.0f), Color::FromBytes(70, 72, 98),
             Color::FromBytes(150, 150, 180, 120));
    }
    return mesh;
}

ArenaMesh FloatingIslands(ArtNoise& noise) {
    ArenaMesh mesh;
    // The step is drawn anew after each island and is at least 180, which keeps the loop moving
    // and the islands' centres apart.
    for (float x = -kW; x < kW; x += noise.Range(180.0f, 300.0f)) {
        Rock(mesh, noise, {x, noise.Range(-16.0f, 30.0f)}, noise.Range(20.0f, 40.0f), Color::FromBytes(42, 44, 66),
             Color::FromBytes(96, 110, 150, 110));
    }
    return mesh;
}

ArenaMesh Deck() {
    ArenaMesh mesh;
    mesh.Quad({-kW, ArenaLayout::kArtBottom}, {kW, 0.0f}, Color::FromBytes(22, 24, 40), Color::FromBytes(80, 90, 124));
    mesh.Quad({-kW, -26.0f}, {kW, -22.0f}, Color::FromBytes(40, 46, 70), Color::FromBytes(40, 46, 70));
    for (float x = -kW; x < kW; x += kDeckPanel) {
        mesh.Quad({x, -60.0f}, {x + 2.0f, -4.0f}, Color::FromBytes(34, 38, 60), Color::FromBytes(50, 56, 84));
        // Lamps sit halfway between two seams, 45 units after each one.
        const glm::vec2 lamp{x + kDeckPanel * 0.5f, -13.0f};
        mesh.Ellipse(lamp, {9.0f, 5.0f}, Color::FromBytes(120, 230, 255, 110), Color::FromBytes(120, 230, 255, 0), 16);
        mesh.Quad(lamp - glm::vec2(3.0f, 1.5f), lamp + glm::vec2(3.0f, 1.5f), Color::FromBytes(170, 245, 255),
                  Color::FromBytes(170, 245, 255));
    }
    // The deck's glowing edge: where the fighters stand.
    mesh.Quad({-kW, 0.0f}, {kW, 16.0f}, Color::FromBytes(120, 230, 255, 90), Color::FromBytes(120, 230, 255, 0));
    mesh.Quad({-kW, -5.0f}, {kW, 0.0f}, Color::FromBytes(90, 200, 240), Color::FromBytes(180, 250, 255));
    mesh.Quad({-kW, -9.0f}, {kW, -5.0f}, Color::FromBytes(60, 70, 100), Color::FromBytes(110, 130, 170));
    return mesh;
}

using LayerArt = ArenaBuilder::LayerArt;

// One sky per story chapter, the arena's own outside the story.
constexpr const char* kSkies[MapStory::kBackdrops] = {"Sky", "StorySky1", "StorySky2", "StorySky3", "StorySky4"};

// The list is painted on the first call and kept until the program ends, so later calls return the
// same meshes and the reference stays valid.
const std::vector<LayerArt>& TheLayers() {
    static const std::vector<LayerArt> layers = [] {
        // Stars, Asteroids and FloatingIslands draw from this in turn. An extra draw in one of
        // them changes what the later ones paint.
        ArtNoise noise(kSeed);
        // The nebula and the stars lie so far off that they trail the camera together, and the
        // sky behind them is the same all along x: each sky is painted with both into one opaque
        // picture, one copy a frame instead of three full screens blended over each other.
        ArenaMesh far = Nebula();
        far.Append(Stars(noise));
        ArenaMesh skies[MapStory::kBackdrops] = {
            Sky(),
            ChapterSky(Color::FromBytes(60, 30, 20), Color::FromBytes(70, 34, 44), Color::FromBytes(24, 12, 30)),
            ChapterSky(Color::FromBytes(10, 34, 60), Color::FromBytes(16, 40, 86), Color::FromBytes(8, 14, 40)),
            ChapterSky(Color::FromBytes(40, 14, 60), Color::FromBytes(60, 20, 90), Color::FromBytes(18, 8, 40)),
            ChapterSky(Color::FromBytes(70, 10, 14), Color::FromBytes(90, 16, 30), Color::FromBytes(30, 6, 14)),
        };
        std::vector<LayerArt> made;
        constexpr glm::vec2 kFarFactor{0.96f, 0.86f};
        for (int i = 0; i < MapStory::kBackdrops; ++i) {
            // The far picture is copied into each sky, so it must not be moved from here: the next
            // turn of the loop needs it whole.
            skies[i].Append(far);
            made.push_back({kSkies[i], ArenaBuilder::kSkyOrder, kFarFactor, std::move(skies[i])});
        }
        made.push_back({"Planets", ArenaBuilder::kCelestialOrder, {0.88f, 0.78f}, Planets()});
        // The pair is the share of the camera's movement that the layer follows in x and y. When
        // the camera goes 100 units right the asteroids follow by 60 and seem to slide back 40,
        // while the deck at 0 stays in the world.
        made.push_back({"Asteroids", ArenaBuilder::kFarOrder, {0.6f, 0.4f}, Asteroids(noise)});
        made.push_back({"FloatingIslands", ArenaBuilder::kMidOrder, {0.35f, 0.2f}, FloatingIslands(noise)});
        made.push_back({"Deck", ArenaBuilder::kGroundOrder, {0.0f, 0.0f}, Deck()});
        return made;
    }();
    return layers;
}

}  // namespace

std::unique_ptr<engine::GameObject> OuterSpaceArena::Build() {
    ArenaBuilder arena(kPrefab);
    arena.Layers(TheLayers());
    std::unique_ptr<engine::GameObject> root = arena.Finish();
    MapStory* story = root->AddComponent<MapStory>();
    for (int i = 0; i < MapStory::kBackdrops; ++i) {
        // The lookup relies on TheLayers having named the sky layers from the same kSkies table. A
        // sky that is not found leaves its MAP slot as it was.
        if (engine::Transform* sky = root->transform().Find(kSkies[i])) {
            story->MAP[static_cast<size_t>(i)] = &sky->gameObject();
            // Sky 0 stays active and the others start hidden, since the skies share one draw order
            // and are opaque.
            if (i > 0) sky->gameObject().SetActive(false);
        }
    }
    return root;
}

}  // namespace content
