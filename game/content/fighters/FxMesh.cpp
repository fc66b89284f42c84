/*
 * Builds small coloured triangle meshes for effects and hangs them on game objects as drawable
 * children. Glow, Ring, Star and Flame pack their parameters into a key, and the matching Make
 * function runs the first time that key is seen; later calls copy the stored mesh. Streak is just
 * four vertices, so it is built directly on each call. The returned mesh belongs to the caller,
 * who can join several with Append before AddFxShape hands the arrays to a renderer.
 */
#include "game/content/fighters/FxMesh.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace content {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// A small repeatable hash in 0..1, so the art is the same on every run.
float Hash(std::uint32_t seed, std::uint32_t i) {
    // Unsigned overflow wraps by definition, and the mixing relies on it. The final + 1 keeps seed
    // 0 with index 0 from starting at zero, which the xor and multiply steps below would leave at
    // zero.
    std::uint32_t h = seed * 747796405u + i * 2891336453u + 1u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// Blends each channel in a straight line, alpha included, and does not clamp t: 0 gives a, 1 gives
// b.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void FxMesh::Append(const FxMesh& other) {
    // Taken before the insert, because the other mesh's indices count from its own first vertex:
    // with 4 vertices already here, its triangle 0, 1, 2 becomes 4, 5, 6.
    const auto base = static_cast<std::uint16_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    for (std::uint16_t i : other.indices) indices.push_back(static_cast<std::uint16_t>(base + i));
}

namespace {

FxMesh MakeGlow(glm::vec2 radii, engine::Color centre, engine::Color edge, int segments) {
    FxMesh m;
    // Two rings: a bright core that falls off quickly, then the soft halo.
    m.positions.push_back({0.0f, 0.0f});
    m.colors.push_back(centre);
    // The blended alpha is thrown away and replaced by 45% of the centre's, so the drop in
    // brightness at the inner ring does not depend on the edge colour's alpha.
    const engine::Color middle = Mix(centre, edge, 0.55f).WithAlpha(centre.a * 0.45f);
    for (int ring = 0; ring < 2; ++ring) {
        const float r = ring == 0 ? 0.45f : 1.0f;
        for (int i = 0; i < segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            m.positions.push_back({std::cos(a) * radii.x * r, std::sin(a) * radii.y * r});
            m.colors.push_back(ring == 0 ? middle : edge);
        }
    }
    const auto n = static_cast<std::uint16_t>(segments);
    for (std::uint16_t i = 0; i < n; ++i) {
        // The modulo joins the last segment to the first, so no vertex is repeated at the seam:
        // with 28 segments, i = 27 gives j = 0.
        const auto j = static_cast<std::uint16_t>((i + 1) % n);
        m.indices.insert(m.indices.end(), {0, static_cast<std::uint16_t>(1 + i), static_cast<std::uint16_t>(1 + j)});
        const auto a0 = static_cast<std::uint16_t>(1 + i), a1 = static_cast<std::uint16_t>(1 + j);
        // Vertex 0 is the centre, 1 to n the inner ring and n + 1 to 2n the outer one. Each
        // segment makes one triangle in the core and two in the halo, so 28 segments give 57
        // vertices and 84 triangles.
        const auto b0 = static_cast<std::uint16_t>(1 + n + i), b1 = static_cast<std::uint16_t>(1 + n + j);
        m.indices.insert(m.indices.end(), {a0, b0, b1, a0, b1, a1});
    }
    return m;
}

FxMesh MakeRing(float inner, float outer, engine::Color colour, int segments) {
    FxMesh m;
    const float mid = (inner + outer) * 0.5f;
    const float radii[3] = {inner, mid, outer};
    for (int ring = 0; ring < 3; ++ring) {
        for (int i = 0; i < segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            m.positions.push_back({std::cos(a) * radii[ring], std::sin(a) * radii[ring]});
            // The edge circles keep the colour's red, green and blue and lose just their alpha, so
            // the band fades without changing hue.
            m.colors.push_back(ring == 1 ? colour : colour.WithAlpha(0.0f));
        }
    }
    const auto n = static_cast<std::uint16_t>(segments);
    for (std::uint16_t band = 0; band < 2; ++band) {
        for (std::uint16_t i = 0; i < n; ++i) {
            const auto j = static_cast<std::uint16_t>((i + 1) % n);
            // There is no centre vertex here, so circle k starts at k * n. Band 0 joins the inner
            // circle to the middle one, and band 1 the middle to the outer.
            const auto a0 = static_cast<std::uint16_t>(band * n + i), a1 = static_cast<std::uint16_t>(band * n + j);
            const auto b0 = static_cast<std::uint16_t>((band + 1) * n + i), b1 = static_cast<std::uint16_t>((band + 1) * n + j);
            m.indices.insert(m.indices.end(), {a0, b0, b1, a0, b1, a1});
        }
    }
    return m;
}

FxMesh MakeStar(int spikes, float innerRadius, float outerRadius, engine::Color centre, engine::Color tip,
                    std::uint32_t seed) {
    FxMesh m;
    m.positions.push_back({0.0f, 0.0f});
    m.colors.push_back(centre);
    const int points = spikes * 2;
    for (int i = 0; i < points; ++i) {
        // Each point moves forward by at most 0.3 of a step, so neighbours stay at least 0.7 of a
        // step apart and in order. A larger shift than a whole step could fold the fan over
        // itself.
        const float a = kTwoPi * (static_cast<float>(i) + 0.3f * Hash(seed, static_cast<std::uint32_t>(i))) /
                        static_cast<float>(points);
        const bool spike = i % 2 == 0;
        // Even points are spikes and odd points the notches between them. Every second spike is
        // cut to 0.6, then the hash scales it by 0.75 to 1: an outer radius of 100 gives long
        // spikes of 75 to 100 and short ones of 45 to 60.
        const float length = spike ? outerRadius * ((i / 2) % 2 == 0 ? 1.0f : 0.6f) * (0.75f + 0.25f * Hash(seed, 99u + static_cast<std::uint32_t>(i)))
                                   : innerRadius;
        m.positions.push_back({std::cos(a) * length, std::sin(a) * length});
        m.colors.push_back(spike ? tip : Mix(centre, tip, 0.35f));
    }
    const auto n = static_cast<std::uint16_t>(points);
    for (std::uint16_t i = 0; i < n; ++i) {
        m.indices.insert(m.indices.end(),
                         {0, static_cast<std::uint16_t>(1 + i), static_cast<std::uint16_t>(1 + (i + 1) % n)});
    }
    return m;
}

}  // namespace

FxMesh FxMesh::Streak(float length, float width, engine::Color head, engine::Color tail) {
    FxMesh m;
    const float w = width * 0.5f;
    // Head, two shoulders 15% of the way back, then the tail: length 100 and width 10 put the
    // shoulders at (-15, 5) and (-15, -5) and the tail at (-100, 0).
    m.positions = {{0.0f, 0.0f}, {-length * 0.15f, w}, {-length * 0.15f, -w}, {-length, 0.0f}};
    m.colors = {head, Mix(head, tail, 0.3f), Mix(head, tail, 0.3f), tail};
    m.indices = {0, 1, 2, 1, 3, 2};
    return m;
}

namespace {

FxMesh MakeFlame(float width, float height, int tongues, engine::Color base, engine::Color tip, std::uint32_t seed) {
    FxMesh m;
    // A fan from a point low in the body: the lower rim follows an ellipse, the upper rim rises
    // into tongues of uneven height.
    const glm::vec2 origin{0.0f, height * 0.18f};
    m.positions.push_back(origin);
    m.colors.push_back(base);
    const int rim = tongues * 2 + 14;
    // Runs to rim inclusive, so the last point falls on the first at the bottom and closes the fan
    // without a modulo.
    for (int i = 0; i <= rim; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rim);
        const float a = kTwoPi * t - kTwoPi * 0.25f;  // start at the bottom
        // For a height of 100 this ellipse spans y = -5 to 65; points above 35 are then lifted.
        glm::vec2 p{std::cos(a) * width * 0.5f, std::sin(a) * height * 0.35f + height * 0.3f};
        if (p.y > height * 0.35f) {
            const int k = i % 2;
            const float lift = k == 0 ? (0.55f + 0.45f * Hash(seed, static_cast<std::uint32_t>(i))) : 0.15f;
            // The last factor grows from 0 at the threshold to about 1 at the ellipse's top, so
            // the tongues leave the body smoothly. At height 100, a point at y = 65 rises to
            // between 84 and 100 if even, and to about 70 if odd. The 1e-3 keeps a zero height
            // from dividing by zero.
            p.y += (height - p.y) * lift * (p.y - height * 0.35f) / (height * 0.3f + 1e-3f);
            p.x *= k == 0 ? 0.8f : 1.0f;
        }
        m.positions.push_back(p);
        // Tested after the lift, so a raised point takes the tip colour while the low rim fades
        // out.
        m.colors.push_back(p.y > height * 0.5f ? tip : base.WithAlpha(0.0f));
    }
    for (int i = 0; i < rim; ++i) {
        m.indices.insert(m.indices.end(), {0, static_cast<std::uint16_t>(1 + i), static_cast<std::uint16_t>(2 + i)});
    }
    return m;
}

// Each shape is made once per run for its parameters and copied after: the pools build many
// copies of every effect, and the sim builds them again for every fight.
template <class... Args>
std::string KeyOf(char kind, const Args&... args) {
    // The key holds the raw bytes of the arguments, so floats match bit for bit. Pass plain values
    // without padding or pointers.
    std::string key(1, kind);
    (key.append(reinterpret_cast<const char*>(&args), sizeof(Args)), ...);
    return key;
}

template <class Make>
const FxMesh& Kept(std::string key, Make&& make) {
    // Each lambda type instantiates its own map. Entries are not removed, and an unordered_map
    // does not move its elements when it grows, so the returned reference stays valid.
    static std::unordered_map<std::string, FxMesh> kept;
    auto it = kept.find(key);
    if (it == kept.end()) it = kept.emplace(std::move(key), make()).first;
    return it->second;
}

}  // namespace

FxMesh FxMesh::Glow(glm::vec2 radii, engine::Color centre, engine::Color edge, int segments) {
    // Every parameter that affects the mesh must also be in the key, or a call would get a mesh
    // made for other values.
    return Kept(KeyOf('g', radii.x, radii.y, centre, edge, segments), [&] { return MakeGlow(radii, centre, edge, segments); });
}

FxMesh FxMesh::Ring(float inner, float outer, engine::Color colour, int segments) {
    return Kept(KeyOf('r', inner, outer, colour, segments), [&] { return MakeRing(inner, outer, colour, segments); });
}

FxMesh FxMesh::Star(int spikes, float innerRadius, float outerRadius, engine::Color centre, engine::Color tip,
                    std::uint32_t seed) {
    return Kept(KeyOf('s', spikes, innerRadius, outerRadius, centre, tip, seed),
                [&] { return MakeStar(spikes, innerRadius, outerRadius, centre, tip, seed); });
}

FxMesh FxMesh::Flame(float width, float height, int tongues, engine::Color base, engine::Color tip, std::uint32_t seed) {
    return Kept(KeyOf('f', width, height, tongues, base, tip, seed),
                [&] { return MakeFlame(width, height, tongues, base, tip, seed); });
}

engine::ShapeRenderer* AddFxShape(engine::GameObject& parent, std::string name, const FxMesh& mesh, int sortingOrder,
                                  FxBlend blend) {
    engine::GameObject* child = parent.AddChild(std::move(name));
    auto* shape = child->AddComponent<engine::ShapeRenderer>();
    shape->SetMesh(mesh.positions, mesh.colors, mesh.indices);
    shape->SetSortingOrder(sortingOrder);
    shape->SetBlend(blend == FxBlend::Light ? engine::RenderBlend::Additive : engine::RenderBlend::Normal);
    // Effects scale and fade but never change shape: one soft picture, shared by every copy.
    shape->DrawAsPicture();
    return shape;
}

}  // namespace content
