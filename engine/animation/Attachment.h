#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/Affine2.h"

namespace engine {

/// What a skin puts into a slot.
enum class AttachmentType {
    Shape,   ///< a filled, optionally outlined shape, tessellated when the skeleton loads ("none": no triangles)
    Sprite,  ///< a picture drawn by name from the sprite registry
};

/// One vertex of a shape mesh, in the space of the slot's bone.
struct ShapeVertex {
    glm::vec2 position{0.f};
    glm::vec4 color{1.f};
};

/// A shape ready to draw: triangles (three indices each) over its vertices, outline ring first,
/// then the fill. Vertex colours already hold the fill, outline and gradient colours.
struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// A named piece of a skin, immutable once loaded.
struct Attachment {
    std::string name;
    AttachmentType type = AttachmentType::Shape;
    /// Shapes: the tessellated geometry in bone space (the authored offset is baked in).
    ShapeMesh mesh;
    /// Sprites: the sprite's name in the registry.
    std::string sprite;
    /// Sprites: maps the unit square centred on the origin onto the sprite's place in bone space.
    Affine2 spriteQuad;
    /// Sprites: tint multiplied with the picture.
    glm::vec4 spriteColor{1.f};
};

}  // namespace engine
