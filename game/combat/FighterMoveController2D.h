#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/CharacterCollisionState2D.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine
class MapInfo;

// Moves a fighter inside the arena: moves are clamped so the body box stays between the walls,
// the ground and the sky, attack lunges stop at the opponent's body, and the contacts with the
// four edges are refreshed once per frame. Also picks where a teleport lands.
class FighterMoveController2D : public engine::Component {
public:
    // Distance at which a body edge counts as touching an arena edge, world units.
    static constexpr float checkMapValue = 2.0f;
    // How far from the opponent a teleport lands, world units.
    static constexpr float kDashDistance = 20.0f;

    engine::Ref<MapInfo> mapInfo;
    engine::LayerMask EnemyMask;  // the opponent's body, where lunges stop
    glm::vec2 colliderSize{0.0f}; // full size of the body box for the edge contacts
    engine::Ref<engine::BoxCollider2D> bodyBoxCollider;  // on "BODY"; its live size clamps moves
    engine::Ref<engine::Transform> shadowObj;            // "SHADOW" under "BODY"
    engine::Ref<engine::Transform> _mTrans;
    CharacterCollisionState2D collisionState;
    glm::vec2 velocity{0.0f};  // last move divided by that frame's time

    // Finds the map, the body box and the shadow.
    void Awake() override;
    // Refreshes the edge contacts from the position at this moment.
    void Update() override;

    // Ordinary movement (walking, flying, knock-back, falling), clamped by the arena.
    void move(glm::vec2 deltaMovement);
    // An attack lunge: like move, but it stops with the body's edge at the opponent's body.
    void moveATK(glm::vec2 deltaMovement);
    // Where a teleport lands relative to the opponent: a random direction, 20 units long.
    glm::vec2 CalDashPosition(glm::vec2 opPos) const;
    // Puts the fighter at a point (a teleport landing), pushed back so the body box stays
    // between the walls, the ground and the sky; keeps its own z.
    void PlaceInsideArena(glm::vec2 point);

    bool isGrounded() const { return collisionState.below; }
    bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
    bool wasGroundedLastFrame() const { return collisionState.wasGroundedLastFrame; }
    bool hitWall() const { return collisionState.left || collisionState.right; }
    bool hitSky() const { return collisionState.above; }

    // The contact refresh of Update, for callers that place a fighter by hand.
    void RefreshContacts();

private:
    glm::vec2 ClampToArena(glm::vec2 delta) const;
    glm::vec2 StopAtOpponent(glm::vec2 delta) const;
    void Translate(glm::vec2 delta);
    glm::vec2 BodyHalfSize() const;
    MapInfo* Map();
};
