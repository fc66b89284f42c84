#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/core/SingletonMono.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class CameraShake;
class MapInfo;

// The battle camera: keeps both fighters in frame, zooms out when they are far apart, stays
// inside the arena, can focus on one fighter at the end of a fight, and starts screen shakes.
class CameraFxHandle : public SingletonMono<CameraFxHandle> {
public:
    static constexpr float kRestSize = 130.0f;     // orthographic size at rest
    static constexpr float kZoomedOutSize = 175.0f;
    static constexpr float kCameraZ = -30.0f;
    static constexpr float kZoomRate = 7.0f;       // lerp factor per second
    static constexpr float kMaxStep = 10.0f;       // most the rig moves in one frame, units
    static constexpr float kEdgeInsetX = 5.0f;     // a fighter kept this far inside the view
    static constexpr float kEdgeInsetY = 20.0f;
    static constexpr float kArenaMarginSide = 20.0f;  // the view may pass the walls by this
    static constexpr float kArenaMarginGround = 60.0f;
    static constexpr float kArenaMarginSky = 20.0f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraShake> shake;
    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Transform> playerP1;
    engine::Ref<engine::Transform> npcP2;
    bool isInitDone = false;
    float verticalSize = 0.0f;
    float horizontalSize = 0.0f;
    float minCamHeight = 0.0f;
    float minCamWidth = 180.0f;
    engine::Ref<MapInfo> mapInfo;
    glm::vec3 targetPosition{0.0f};
    float targetOrthographicSize = kRestSize;
    bool showOnlyP1 = false;
    bool showOnlyP2 = false;

    // The camera of the running battle, or null outside a battle (never creates one).
    static CameraFxHandle* Current();

    // Starts following the two fighters.
    void SetP(engine::Transform* p1, engine::Transform* p2);
    void ResetShow();
    // Only the player in frame.
    void ShowP1();
    // Only the computer's fighter in frame.
    void ShowP2();
    void ShakeNormal();
    void ShakeShort();

    // Frames the fighters once both are known.
    void LateUpdate() override;
};
