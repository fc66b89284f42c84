#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/core/SingletonMono.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class CameraShake;
class MapInfo;

// Where the camera should stand and how much it should show: the centre of the view and its
// orthographic size (half the view height), both in world units.
struct CameraFraming {
    glm::vec2 centre{0.0f};
    float size = 0.0f;
};

// The battle camera: frames both fighters as close as their distance allows, inside the part of
// the picture the HUD's top bars leave free, stays inside the arena, can focus on one fighter at
// the end of a fight, and starts screen shakes.
class CameraFxHandle : public SingletonMono<CameraFxHandle> {
public:
    // Closest and widest framing: two fighters toe to toe fill about a third of the height; the
    // widest view keeps a fighter high in the sky and one on the floor both clear of the HUD.
    static constexpr float kRestSize = 95.0f;        // orthographic size, world units
    static constexpr float kZoomedOutSize = 250.0f;  // orthographic size, world units
    static constexpr float kCameraZ = -30.0f;
    static constexpr float kZoomOutRate = 12.0f;     // lerp factor per second: quick to keep both in view
    static constexpr float kZoomInRate = 3.0f;       // lerp factor per second: a gentle push in
    static constexpr float kMaxStep = 10.0f;         // most the rig moves in one 1/30 s step, world units
    // The top bars (portraits, names, HP and KI) cover this share of the picture's height.
    static constexpr float kHudTopShare = 130.0f / 720.0f;
    // A fighter's root is the centre of its body: how far its feet reach below and its hair (and
    // the player's marker) above, and how much room is kept around them in the view.
    static constexpr float kFeetBelow = 36.0f;       // world units
    static constexpr float kHeadAbove = 62.0f;       // world units, the marker included
    static constexpr float kFloorShown = 34.0f;      // world units of ground shown under the lowest feet
    static constexpr float kSideRoom = 60.0f;        // world units beside each fighter (fists, blasts)
    static constexpr float kArenaMarginSide = 20.0f;  // the view may pass the walls by this
    static constexpr float kArenaMarginGround = 60.0f;
    // Above the arena's top the view may show the band the HUD covers at the widest view, so a
    // fighter at the ceiling still stands clear of the bars.
    static constexpr float kArenaMarginSky = 20.0f + 2.0f * kZoomedOutSize * kHudTopShare;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraShake> shake;
    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Transform> playerP1;
    engine::Ref<engine::Transform> npcP2;
    bool isInitDone = false;
    float verticalSize = 0.0f;
    float horizontalSize = 0.0f;
    // The closest view's height and width in world units (set by SetP from the screen's shape).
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

    // The framing rule: the closest view that shows both fighters (at a and b, their roots)
    // with their room inside the area under the HUD, no closer than kRestSize and no wider than
    // kZoomedOutSize, kept inside the arena when one is given. `aspect` is width over height.
    static CameraFraming Frame(glm::vec2 a, glm::vec2 b, float aspect, const MapInfo* map);
    // The orthographic size the framing rule asks for.
    static float SizeFor(glm::vec2 a, glm::vec2 b, float aspect);
    // Where a view of this size stands to show both fighters under the HUD, inside the arena.
    static glm::vec2 CentreFor(glm::vec2 a, glm::vec2 b, float size, float aspect, const MapInfo* map);
};
