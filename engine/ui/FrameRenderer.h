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
///
/// The logic advances in fixed steps, but a display may show more frames than that: a frame
/// built `between` two steps (0 < between < 1) places the camera and every world renderer that
/// way between where the last whole-step frame drew it and where it is now (and tells it how far
/// along, so a skeleton's pose moves on its way too). Only the drawing
/// moves: no object, transform or clock is touched, so the game plays the same however it is
/// shown. Renderers that were not drawn at the last step, that jump further than
/// kMaxInterpolatedStep or that turn around are shown where they are.
class FrameRenderer {
public:
    /// World units an object may move in one step and still be drawn on its way (a teleport or
    /// a respawn is shown at once).
    static constexpr float kMaxInterpolatedStep = 48.f;

    /// Fills `list` for a view of this size in pixels and returns the frame's background.
    /// `between` 1 (the default) is the current step itself.
    static FrameInfo Build(RenderList& list, float viewWidth, float viewHeight, float between = 1.f);
};

}  // namespace engine
