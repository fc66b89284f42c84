#pragma once

#include <glm/vec2.hpp>

namespace content {

// The shape every arena shares: a floor at y = 0 and a rectangle a little over three camera
// widths wide, so a chase has room but the fighters are never lost. The camera frames the
// fighters with a view from 190 world units tall (both close together) to 500 (far apart; see
// CameraFxHandle), and at its lowest sits 60 units below the ground line.
struct ArenaLayout {
    static constexpr float kLeft = -720.0f;     // world units
    static constexpr float kRight = 720.0f;     // world units
    static constexpr float kGround = 0.0f;      // world units
    static constexpr float kSky = 440.0f;       // world units
    static constexpr float kSpawnX = 140.0f;    // world units either side of the centre
    // Height of a spawn point above the ground: a fighter's root is the centre of its body box, so
    // this is half a standing body.
    static constexpr float kSpawnHeight = 35.0f;  // world units
    static constexpr float kRestHalfHeight = 130.0f;  // camera half height at rest
    static constexpr float kGroundBelowView = 60.0f;  // how far below the ground the camera may look
    // Where the camera rests with both fighters on the floor at the centre.
    static constexpr glm::vec2 kCameraRest{0.0f, kGround - kGroundBelowView + kRestHalfHeight};
    // Backdrop extent: wide and tall enough for every camera position and zoom.
    static constexpr float kArtHalfWidth = 1100.0f;  // world units
    static constexpr float kArtBottom = -320.0f;     // world units
    static constexpr float kArtTop = 760.0f;         // world units
};

}  // namespace content
