/*
 * Keeps the enabled cameras in one list, in the order they were enabled, and converts between
 * world units and pixels. OnEnable and OnDisable maintain the list that main() picks from; it
 * holds plain pointers, so a camera stays in it until OnDisable runs. The conversions share one
 * scale, the height in pixels over twice the orthographic size, and therefore rely on
 * SetOrthographicSize keeping that size above zero.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    const auto& cams = EnabledCameras();
    for (Camera* c : cams) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::SetOrthographicSize(float size) {
    // The negated comparison also refuses NaN, for which `size > 0` is false.
    if (!(size > 0.f)) {
        Log::Errorf("camera \"{}\": orthographic size {} must be above 0", gameObject().name(), size);
        return;
    }
    orthographicSize_ = size;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

glm::mat4 Camera::WorldToViewMatrix(float viewWidth, float viewHeight) const {
    const float pixelsPerUnit = viewHeight / (2.f * orthographicSize_);
    const glm::vec3 eye = transform().position();
    // These calls reach a point in reverse order: shift by the eye, scale with y flipped, then
    // move to the view's centre. For a 1280x720 view and size 5 the scale is 72, so a point one
    // unit right of and above the eye lands at (712, 288).
    glm::mat4 m = glm::translate(glm::mat4(1.f), glm::vec3(viewWidth * 0.5f, viewHeight * 0.5f, 0.f));
    m = glm::scale(m, glm::vec3(pixelsPerUnit, -pixelsPerUnit, 1.f));
    return glm::translate(m, glm::vec3(-eye.x, -eye.y, 0.f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const auto h = static_cast<float>(Screen::height());
    const auto w = static_cast<float>(Screen::width());
    const float pixelsPerUnit = h / (2.f * orthographicSize_);
    const glm::vec3 eye = transform().position();
    return {(world.x - eye.x) * pixelsPerUnit + w * 0.5f, (world.y - eye.y) * pixelsPerUnit + h * 0.5f, world.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const auto h = static_cast<float>(Screen::height());
    const auto w = static_cast<float>(Screen::width());
    const float unitsPerPixel = (2.f * orthographicSize_) / h;
    const glm::vec3 eye = transform().position();
    return {eye.x + (screen.x - w * 0.5f) * unitsPerPixel, eye.y + (screen.y - h * 0.5f) * unitsPerPixel, screen.z};
}

}  // namespace engine
