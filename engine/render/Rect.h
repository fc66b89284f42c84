#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    /// True when the point lies inside or on the edge.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
