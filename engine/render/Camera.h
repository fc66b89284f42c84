#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

/// An orthographic camera looking down the z axis at the 2D world. Its view is centred on its
/// object's position and spans 2 x orthographicSize world units vertically; the width follows
/// the screen's 16:9 shape. The world pass draws through the main camera.
class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5.f;  // world units, half the view height

    /// The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* main();

    /// Half the view height in world units.
    float orthographicSize() const { return orthographicSize_; }
    /// Sizes of zero or less are refused (one error) and the old size stays.
    void SetOrthographicSize(float size);
    /// Fills the view before the world is drawn.
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    /// Width over height of the view.
    float aspect() const;

    /// A world point to screen pixels (origin bottom-left, y up; z is kept).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// Screen pixels (origin bottom-left) to a world point at the given z of the screen point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// World units to view pixels for a view of this size (origin top-left, y down).
    glm::mat4 WorldToViewMatrix(float viewWidth, float viewHeight) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Color background_ = Color::Black();
};

}  // namespace engine
