#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The small "P1" tag with a chevron pointing down at the player's fighter, in the player's
// colour with a dark rim so it reads on the dark sky and the bright canyon alike. It hangs over
// the fighter's head, inside the room the battle camera keeps clear of the HUD, and grows a
// little as the camera widens so it stays legible.
class PlayerMarker : public engine::Component {
public:
    // Where the chevron's tip hangs over the fighter's root (the centre of its body).
    static constexpr float kLift = 36.0f;          // world units
    // Height of the whole tag at its own size, chevron tip to the top of the letters' rim.
    static constexpr float kHeight = 17.0f;        // world units
    static constexpr float kMaxGrowth = 1.5f;      // times its own size, at the widest view
    static constexpr const char* kName = "PlayerMarker";

    // The marker object of a battle scene.
    static std::unique_ptr<engine::GameObject> Build();

    // Follows the player's fighter after it has moved; hidden while there is none.
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> shapes_;
};

}  // namespace content
