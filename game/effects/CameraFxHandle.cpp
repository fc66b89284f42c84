#include "game/effects/CameraFxHandle.h"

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
    minCamHeight = minCamWidth * static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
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

void CameraFxHandle::LateUpdate() {
    if (!isInitDone) return;
    engine::Transform* rig = _trans.Get();
    engine::Camera* camera = mainCamera.Get();
    const engine::Transform* p1 = playerP1.Get();
    const engine::Transform* p2 = npcP2.Get();
    if (!rig || !camera || !p1 || !p2) return;

    glm::vec3 a = p1->position();
    glm::vec3 b = p2->position();
    if (showOnlyP1) b = a;
    if (showOnlyP2) a = b;

    targetOrthographicSize =
        (std::fabs(a.y - b.y) > minCamHeight || std::fabs(a.x - b.x) > minCamWidth) ? kZoomedOutSize : kRestSize;

    const float h = camera->orthographicSize();
    const float w = h * camera->aspect();
    const glm::vec3 cam = rig->position();
    float x = (a.x + b.x) * 0.5f;
    if (std::fabs(b.x - cam.x) > w) x = a.x > b.x ? a.x - w + kEdgeInsetX : a.x + w - kEdgeInsetX;
    float y = (a.y + b.y) * 0.5f;
    if (std::fabs(b.y - cam.y) > h) y = a.y > b.y ? a.y - h + kEdgeInsetY : a.y + h - kEdgeInsetY;

    if (const MapInfo* map = mapInfo.Get()) {
        if (x - w < map->left - kArenaMarginSide) x = map->left - kArenaMarginSide + w;
        if (y - h < map->ground - kArenaMarginGround) y = map->ground - kArenaMarginGround + h;
        if (x + w > map->right + kArenaMarginSide) x = map->right + kArenaMarginSide - w;
        if (y + h > map->sky + kArenaMarginSky) y = map->sky + kArenaMarginSky - h;
    }
    targetPosition = glm::vec3(x, y, kCameraZ);

    const float dt = engine::Time::deltaTime();
    camera->SetOrthographicSize(h + (targetOrthographicSize - h) * glm::clamp(dt * kZoomRate, 0.0f, 1.0f));
    const glm::vec3 step = targetPosition - cam;
    const float distance = glm::length(step);
    rig->SetPosition(distance > kMaxStep ? cam + step / distance * kMaxStep : targetPosition);
}
