#include "game/effects/CameraFxHandle.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/effects/CameraShake.h"
#include "game/core/MapInfo.h"

CameraFxHandle* CameraFxHandle::Current() {
    if (IsInstanceValid()) return I();
    return engine::FindObjectOfType<CameraFxHandle>() ? I() : nullptr;
}

void CameraFxHandle::SetP(engine::Transform* p1, engine::Transform* p2) {
    mapInfo = MapInfo::Find();
    _trans = &transform();
    targetPosition = transform().position();
    targetOrthographicSize = kRestSize;
    mainCamera = engine::Camera::main();
    shake = gameObject().GetComponentInChildren<CameraShake>();
    playerP1 = p1;
    npcP2 = p2;
    showOnlyP1 = false;
    showOnlyP2 = false;
    minCamHeight = 2.0f * kRestSize;
    minCamWidth = minCamHeight * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    isInitDone = true;
}

void CameraFxHandle::ResetShow() {
    showOnlyP1 = false;
    showOnlyP2 = false;
}

void CameraFxHandle::ShowP1() {
    showOnlyP1 = true;
    showOnlyP2 = false;
}

void CameraFxHandle::ShowP2() {
    showOnlyP1 = false;
    showOnlyP2 = true;
}

void CameraFxHandle::ShakeNormal() {
    if (CameraShake* s = shake.Get()) {
        s->shakeDuration = CameraShake::kShakeDuration;
        s->shakeAmount = s->maxShakeAmount;
    }
}

void CameraFxHandle::ShakeShort() {
    if (CameraShake* s = shake.Get()) {
        s->shakeDuration = CameraShake::kShortShakeDuration;
        s->shakeAmount = s->maxShakeAmount * 0.5f;
    }
}

namespace {

// The fighters' padded extent: what the view must show of them.
struct Extent {
    glm::vec2 lo;
    glm::vec2 hi;
};

Extent FightersExtent(glm::vec2 a, glm::vec2 b) {
    return {{std::min(a.x, b.x) - CameraFxHandle::kSideRoom,
             std::min(a.y, b.y) - CameraFxHandle::kFeetBelow - CameraFxHandle::kFloorShown},
            {std::max(a.x, b.x) + CameraFxHandle::kSideRoom, std::max(a.y, b.y) + CameraFxHandle::kHeadAbove}};
}

// Of the height left over above the fighters, this share goes below them.
constexpr float kSpareBelow = 0.3f;

}  // namespace

float CameraFxHandle::SizeFor(glm::vec2 a, glm::vec2 b, float aspect) {
    const Extent e = FightersExtent(a, b);
    const float forWidth = (e.hi.x - e.lo.x) * 0.5f / std::max(aspect, 0.1f);
    const float forHeight = (e.hi.y - e.lo.y) * 0.5f / (1.0f - kHudTopShare);
    return glm::clamp(std::max(forWidth, forHeight), kRestSize, kZoomedOutSize);
}

glm::vec2 CameraFxHandle::CentreFor(glm::vec2 a, glm::vec2 b, float size, float aspect, const MapInfo* map) {
    const Extent e = FightersExtent(a, b);
    const float halfWidth = size * aspect;
    float x = (e.lo.x + e.hi.x) * 0.5f;
    // The free area is the view minus the HUD's band at its top; spare height is shared out
    // above and below the fighters. When even the widest view is too short, the higher one stays
    // clear of the bars and the floor goes out of the picture first.
    const float freeHeight = 2.0f * size * (1.0f - kHudTopShare);
    const float spare = freeHeight - (e.hi.y - e.lo.y);
    const float bottom = spare > 0.0f ? e.lo.y - spare * kSpareBelow : e.hi.y - freeHeight;
    float y = bottom + size;
    if (map) {
        // Each axis on its own: first the lower-left corner, then the upper-right (which wins
        // when the view is larger than the arena).
        if (x - halfWidth < map->left - kArenaMarginSide) x = map->left - kArenaMarginSide + halfWidth;
        if (y - size < map->ground - kArenaMarginGround) y = map->ground - kArenaMarginGround + size;
        if (x + halfWidth > map->right + kArenaMarginSide) x = map->right + kArenaMarginSide - halfWidth;
        if (y + size > map->sky + kArenaMarginSky) y = map->sky + kArenaMarginSky - size;
    }
    return {x, y};
}

CameraFraming CameraFxHandle::Frame(glm::vec2 a, glm::vec2 b, float aspect, const MapInfo* map) {
    const float size = SizeFor(a, b, aspect);
    return {CentreFor(a, b, size, aspect, map), size};
}

void CameraFxHandle::LateUpdate() {
    if (!isInitDone) return;
    engine::Transform* rig = _trans.Get();
    engine::Camera* camera = mainCamera.Get();
    const engine::Transform* p1 = playerP1.Get();
    const engine::Transform* p2 = npcP2.Get();
    if (!rig || !camera || !p1 || !p2) return;

    glm::vec2 a = glm::vec2(p1->position());
    glm::vec2 b = glm::vec2(p2->position());
    if (showOnlyP1) b = a;
    if (showOnlyP2) a = b;

    const float aspect = camera->aspect();
    targetOrthographicSize = SizeFor(a, b, aspect);
    // The camera keeps game time: it holds still in a pause and in a hit pause.
    const float dt = engine::Time::deltaTime();
    const float h = camera->orthographicSize();
    const float rate = targetOrthographicSize > h ? kZoomOutRate : kZoomInRate;
    const float size = h + (targetOrthographicSize - h) * glm::clamp(dt * rate, 0.0f, 1.0f);
    camera->SetOrthographicSize(size);

    // Placed for the size it shows now, so the fighters stay clear of the HUD while it eases.
    const glm::vec2 centre = CentreFor(a, b, size, aspect, mapInfo.Get());
    targetPosition = glm::vec3(centre, kCameraZ);
    const glm::vec3 cam = rig->position();
    const float maxStep = kMaxStep * dt / engine::Time::fixedStep();
    const glm::vec3 step = targetPosition - cam;
    const float distance = glm::length(step);
    rig->SetPosition(distance > maxStep ? cam + step / distance * maxStep : targetPosition);
}
