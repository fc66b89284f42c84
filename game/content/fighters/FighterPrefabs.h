#pragma once

namespace content {

// The two fighter templates, "Characters/PLAYER" and "Characters/AI": a root with the movement
// controller, the animation bridge, the effect spawner, the sound player and the fighter (and,
// for the computer, its brain); under it "BODY" with the body box and hurt box, the after-image
// trail, "SPRITE" holding the skeleton, "SHADOW" and the melee hit box "ATK_COLLIDER". Layers
// keep each side's hit boxes, lunges and projectiles aimed at the other side only.
class FighterPrefabs {
public:
    static constexpr const char* kPlayerPath = "Characters/PLAYER";
    static constexpr const char* kNpcPath = "Characters/AI";
    static constexpr const char* kSkeletonPath = "skeletons/humanoid";

    // Physics layers of the fighters' bodies and of the melee hit boxes (which nothing looks for).
    static constexpr int kPlayerLayer = 8;
    static constexpr int kEnemyLayer = 9;
    static constexpr int kAttackBoxLayer = 11;
    static constexpr const char* kPlayerLayerName = "Player";
    static constexpr const char* kEnemyLayerName = "Enemy";
    static constexpr const char* kAttackBoxLayerName = "AttackBox";

    // The body, world units: the root is its centre, the feet are half its height below.
    static constexpr float kBodyWidth = 28.0f;
    static constexpr float kBodyHeight = 68.0f;
    // The melee hit box: in front of the chest, as far as a fist or a foot reaches.
    static constexpr float kStrikeReach = 22.0f;
    static constexpr float kStrikeHeight = 6.0f;
    static constexpr float kStrikeBoxWidth = 30.0f;
    static constexpr float kStrikeBoxHeight = 34.0f;
    // Draw orders of the two skeletons (the player's in front).
    static constexpr int kPlayerOrder = 12;
    static constexpr int kNpcOrder = 11;

    // Names the layers and registers both templates and every fighter effect.
    static void Register();
};

}  // namespace content
