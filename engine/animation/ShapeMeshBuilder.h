#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/Attachment.h"

namespace engine {

/// How a shape is coloured: a fill, an optional outline ring outside the edge, and an optional
/// two-colour gradient (linear across the shape, or radial from a centre point for shading).
struct ShapeStyle {
    enum class Gradient { None, Linear, Radial };

    glm::vec4 fill{1.f};
    glm::vec4 outline{0.f, 0.f, 0.f, 1.f};
    float outlineWidth = 0.f;  // world units at scale 1; 0 means no outline
    Gradient gradient = Gradient::None;
    /// Linear: the colour at the far end (fill at the near end). Radial: the colour at the centre
    /// (fill at the edge).
    glm::vec4 gradientColor{1.f};
    /// Linear: direction from the fill end to the far end, degrees counter-clockwise from +x.
    float gradientAngle = 0.f;
    /// Radial: the centre, in the same space as the outline points.
    glm::vec2 gradientCentre{0.f};
};

/// Result of tessellating a shape: the mesh, or an error saying what is wrong with the shape.
struct ShapeMeshResult {
    ShapeMesh mesh;
    std::string error;  // empty on success
};

/// Turns outlines into triangle meshes once, when a skeleton loads, so drawing a pose only
/// transforms ready-made vertices.
class ShapeMeshBuilder {
public:
    /// Points of an ellipse with these diameters, centred on the origin, counter-clockwise; the
    /// segment count grows with the size so that small and large shapes both look round.
    static std::vector<glm::vec2> EllipseOutline(float width, float height);
    /// Points of a rectangle centred on the origin with corners rounded by radius (0 gives four
    /// points; radius = half the smaller side gives a capsule), counter-clockwise.
    static std::vector<glm::vec2> RoundedRectOutline(float width, float height, float radius);
    /// Fills the outline (convex: a fan from the centre; concave: ear clipping) and rings it with
    /// the outline. Fails for fewer than three distinct points, a self-crossing outline, or
    /// radial shading on a concave outline or with its centre outside the shape.
    static ShapeMeshResult Build(std::span<const glm::vec2> outline, const ShapeStyle& style);
};

}  // namespace engine
