#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

namespace content {

// A triangle mesh of procedural light: positions in world units around the object, a colour per
// position (the alpha fades light into nothing at its edges), three indices per triangle.
struct FxMesh {
    std::vector<glm::vec2> positions;
    std::vector<engine::Color> colors;
    std::vector<std::uint16_t> indices;

    // A soft disc: the centre colour fading to the edge colour, stretched to these radii.
    static FxMesh Glow(glm::vec2 radii, engine::Color centre, engine::Color edge, int segments = 28);
    // A band of light between two radii, brightest in its middle, clear at both edges.
    static FxMesh Ring(float inner, float outer, engine::Color colour, int segments = 40);
    // Spikes of light from a bright centre, alternate ones shorter; `seed` varies the lengths.
    static FxMesh Star(int spikes, float innerRadius, float outerRadius, engine::Color centre, engine::Color tip,
                       std::uint32_t seed);
    // A tapering streak along +x from its head (at the origin) back to its tail.
    static FxMesh Streak(float length, float width, engine::Color head, engine::Color tail);
    // A flame-shaped glow standing on its base: tongues of light rising to `height`.
    static FxMesh Flame(float width, float height, int tongues, engine::Color base, engine::Color tip, std::uint32_t seed);

    // Adds another mesh to this one.
    void Append(const FxMesh& other);
};

// How an effect's mesh meets the picture: light adds itself (glows, flames, sparks), matter such
// as dust, smoke and shadows is laid over it.
enum class FxBlend : std::uint8_t { Light, Matter };

// A child object drawing the mesh at this sorting order, painted once as a picture; its
// renderer is returned.
engine::ShapeRenderer* AddFxShape(engine::GameObject& parent, std::string name, const FxMesh& mesh, int sortingOrder,
                                  FxBlend blend = FxBlend::Light);

}  // namespace content
