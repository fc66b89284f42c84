#pragma once

#include "engine/render/Color.h"

namespace engine {

class RenderList;

/// What a frame needs besides its triangles.
struct FrameInfo {
    Color background = Color::Black();  // the main camera's background colour
    bool hasCamera = false;
};

/// Builds one frame's render list: the world pass through the main camera (sprites, shapes,
/// skeletons, by sorting layer and order), then every root canvas in sorting order, each drawn
/// in hierarchy order with canvas-group alpha applied. Back-ends draw the list as it comes.
class FrameRenderer {
public:
    /// Fills `list` for a view of this size in pixels and returns the frame's background.
    static FrameInfo Build(RenderList& list, float viewWidth, float viewHeight);
};

}  // namespace engine
