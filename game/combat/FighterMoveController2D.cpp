/*
 * Moves a fighter by requested steps and keeps its contact flags with the arena edges. A step is
 * first cut back by ClampToArena, a lunge is then shortened by StopAtOpponent, and Translate
 * applies what is left and derives the velocity from it. Contacts are not touched by a move: they
 * change in RefreshContacts, which Update calls, so between a move and the next refresh the flags
 * describe the earlier position.
 */
#include "game/combat/FighterMoveController2D.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/MapInfo.h"

void FighterMoveController2D::Awake() {
    _mTrans = &transform();
    mapInfo = MapInfo::Find();
    if (engine::Transform* body = transform().Find("BODY")) {
        bodyBoxCollider = body->gameObject().GetComponent<engine::BoxCollider2D>();
        shadowObj = body->Find("SHADOW");
    }
}

MapInfo* FighterMoveController2D::Map() {
    // A fighter may be built before its arena (tests, tools): look again until one shows up.
    if (!mapInfo) mapInfo = MapInfo::Find();
    return mapInfo.Get();
}

void FighterMoveController2D::Update() { RefreshContacts(); }

void FighterMoveController2D::RefreshContacts() {
    // The old ground contact is saved before the flags are reset, because the landing test below
    // compares the two. Without an arena no edge is tested.
    collisionState.wasGroundedLastFrame = collisionState.below;
    collisionState.reset();
    if (const MapInfo* map = Map()) {
        const glm::vec2 h = colliderSize * 0.5f;
        const glm::vec3 p = transform().position();
        // The gap from body edge to arena edge is compared with sign, so a body slightly past the
        // edge still touches. With ground 0, height 10 and centre y 6.5 the gap is 1.5, below 2,
        // and the fighter is grounded.
        collisionState.below = (p.y - h.y) - map->ground < checkMapValue;
        collisionState.above = map->sky - (p.y + h.y) < checkMapValue;
        collisionState.left = (p.x - h.x) - map->left < checkMapValue;
        collisionState.right = map->right - (p.x + h.x) < checkMapValue;
    }
    collisionState.becameGroundedThisFrame = collisionState.below && !collisionState.wasGroundedLastFrame;
    if (engine::Transform* shadow = shadowObj.Get()) {
        if (shadow->gameObject().activeSelf() != collisionState.below) shadow->gameObject().SetActive(collisionState.below);
        shadow->SetRight(glm::vec3(1.0f, 0.0f, 0.0f));
    }
}

glm::vec2 FighterMoveController2D::BodyHalfSize() const {
    const engine::BoxCollider2D* box = bodyBoxCollider.Get();
    if (!box) return colliderSize * 0.5f;
    const glm::vec3 scale = box->transform().lossyScale();
    // A mirrored body has a negative scale; abs keeps the half size positive, or the clamps would
    // measure from the wrong side.
    return glm::abs(box->size() * glm::vec2(scale.x, scale.y)) * 0.5f;
}

// Each axis is tested against the edge it moves toward. With the wall at 100, x 95, half width 3
// and a step of 5, the body would reach 103, so the step becomes 2. A body already past that edge
// gets a step back inside.
glm::vec2 FighterMoveController2D::ClampToArena(glm::vec2 delta) const {
    const MapInfo* map = mapInfo.Get();
    if (!map) return delta;
    const glm::vec2 half = BodyHalfSize();
    const glm::vec3 p = transform().position();
    if (delta.x > 0.0f) {
        if (p.x + half.x + delta.x > map->right) delta.x = map->right - (p.x + half.x);
    } else if (delta.x < 0.0f) {
        if (p.x - half.x + delta.x < map->left) delta.x = map->left - (p.x - half.x);
    }
    if (delta.y > 0.0f) {
        if (p.y + half.y + delta.y > map->sky) delta.y = map->sky - (p.y + half.y);
    } else if (delta.y < 0.0f) {
        if (p.y - half.y + delta.y < map->ground) delta.y = map->ground - (p.y - half.y);
    }
    return delta;
}

glm::vec2 FighterMoveController2D::StopAtOpponent(glm::vec2 delta) const {
    const float length = glm::length(delta);
    // A zero step has no direction, and dividing by its length would fail.
    if (length <= 0.0f) return delta;
    const float hw = BodyHalfSize().x;
    const glm::vec3 p = transform().position();
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(glm::vec2(p.x, p.y), delta / length, length + hw, EnemyMask);
    if (!hit) return delta;
    const float d = glm::length(hit.point - glm::vec2(p.x, p.y));
    // The ray starts at the body's centre, so half the width is taken off the hit distance. For a
    // step of 10, half width 2 and a hit at 7, half the step remains; a hit at 1.5 gives no step.
    return d > hw ? delta * ((d - hw) / length) : glm::vec2(0.0f);
}

void FighterMoveController2D::Translate(glm::vec2 delta) {
    transform().SetPosition(transform().position() + glm::vec3(delta, 0.0f));
    const float dt = engine::Time::deltaTime();
    // On a frame with zero time the previous velocity stays, which avoids a division by zero.
    if (dt > 0.0f) velocity = delta / dt;
}

void FighterMoveController2D::move(glm::vec2 deltaMovement) { Translate(ClampToArena(deltaMovement)); }

void FighterMoveController2D::moveATK(glm::vec2 deltaMovement) {
    glm::vec2 delta = ClampToArena(deltaMovement);
    if (delta != glm::vec2(0.0f)) delta = StopAtOpponent(delta);
    Translate(delta);
}

void FighterMoveController2D::PlaceInsideArena(glm::vec2 point) {
    if (const MapInfo* map = Map()) {
        // A body wider than the arena stays centred rather than flipping between the walls.
        const glm::vec2 half = BodyHalfSize();
        const auto keep = [](float v, float low, float high) {
            return low <= high ? std::fmin(std::fmax(v, low), high) : (low + high) * 0.5f;
        };
        point.x = keep(point.x, map->left + half.x, map->right - half.x);
        point.y = keep(point.y, map->ground + half.y, map->sky - half.y);
    }
    // This bypasses Translate, so a teleport does not show up as velocity.
    transform().SetPosition(glm::vec3(point, transform().position().z));
}

glm::vec2 FighterMoveController2D::CalDashPosition(glm::vec2 opPos) const {
    (void)opPos;
    // The draw is scaled to a fixed length, so only its direction matters; a draw of exactly zero
    // gives no offset.
    const glm::vec2 draw(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
    const float length = glm::length(draw);
    return length > 0.0f ? draw / length * kDashDistance : glm::vec2(0.0f);
}
