#pragma once

namespace engine {

/// A bone's transform relative to its parent: position, rotation (degrees, counter-clockwise)
/// and scale, applied as translate * rotate * scale.
struct BoneTransform {
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
};

}  // namespace engine
