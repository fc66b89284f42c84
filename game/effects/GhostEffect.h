#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class SpawnPool;
class ShapeRenderer;
class Transform;
}  // namespace engine

// The after-image trail of a fighter in a lunge, a dash or a throw: while running it leaves a
// fading glow of the form's ghost colour every other frame, the newest brightest. The parts are
// pooled glows shaped like the body, left where the body was.
class GhostEffect : public engine::Component {
public:
    // Frames between two trail parts, and how many frames a part lives.
    static constexpr int kSpawnInterval = 2;
    static constexpr int kDestroyFrame = 15;

    std::string ghostPrefabs;  // resource path of the trail part template
    engine::Ref<engine::SpawnPool> effectPool;
    engine::Color color = engine::Color::FromBytes(255, 255, 255, 100);
    bool isActive = false;
    std::vector<engine::Ref<engine::ShapeRenderer>> ghostList;  // the parts shown, newest last
    engine::Ref<engine::Transform> m_Trans;
    float alpha = 0.0f;
    int destroyFrame = kDestroyFrame;
    int frameSpawm = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Starts the trail in this colour (its alpha is the newest part's).
    void RunGhostFx(engine::Color c);
    void StopGhostFx();
    // Draw order of the trail parts: 0 behind the fighters, higher in front.
    void SetSprSortingOrder(int order);

private:
    struct Part {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::ShapeRenderer> shape;  // found once, when it is left behind
        int age = 0;                               // frames since it was left behind
    };
    void SpawnPart();
    void AgeParts();
    void Retint();
    void ReturnAll();

    std::vector<Part> parts_;
    int sortingOrder_ = 2;
};
