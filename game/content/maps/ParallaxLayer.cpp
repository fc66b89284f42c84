#include "game/content/maps/ParallaxLayer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/content/UnseenPictures.h"

namespace content {

void ParallaxLayer::Awake() {
    authored_ = transform().localPosition();
    // Where a layer sits matters only to what is seen: a run that shows nothing leaves it put.
    if (UnseenPictures::on()) SetEnabled(false);
}

void ParallaxLayer::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec2 shift = (glm::vec2(eye.x, eye.y) - cameraRest) * factor;
    transform().SetLocalPosition(authored_ + glm::vec3(shift, 0.0f));
}

}  // namespace content
