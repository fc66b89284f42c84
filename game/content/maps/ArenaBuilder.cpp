#include "game/content/maps/ArenaBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "game/content/maps/ArenaLayout.h"
#include "game/content/maps/ParallaxLayer.h"
#include "game/core/MapInfo.h"

namespace content {

ArenaBuilder::ArenaBuilder(std::string name) : root_(std::make_unique<engine::GameObject>(std::move(name))) {
    root_->SetTag(MapInfo::kTag);
    MapInfo* info = root_->AddComponent<MapInfo>();
    info->left = ArenaLayout::kLeft;
    info->right = ArenaLayout::kRight;
    info->sky = ArenaLayout::kSky;
    info->ground = ArenaLayout::kGround;
    engine::GameObject* p1 = root_->AddChild("P1SpawnPoint");
    p1->transform().SetLocalPosition({-ArenaLayout::kSpawnX, ArenaLayout::kGround + ArenaLayout::kSpawnHeight, 0.0f});
    engine::GameObject* p2 = root_->AddChild("P2SpawnPoint");
    p2->transform().SetLocalPosition({ArenaLayout::kSpawnX, ArenaLayout::kGround + ArenaLayout::kSpawnHeight, 0.0f});
    info->p1SpawmPoint = &p1->transform();
    info->p2SpawmPoint = &p2->transform();
}

void ArenaBuilder::Layer(std::string name, int sortingOrder, glm::vec2 factor, const ArenaMesh& mesh) {
    engine::GameObject* layer = root_->AddChild(std::move(name));
    engine::ShapeRenderer* shape = layer->AddComponent<engine::ShapeRenderer>();
    mesh.ApplyTo(*shape);
    shape->SetSortingOrder(sortingOrder);
    if (factor != glm::vec2(0.0f)) {
        ParallaxLayer* parallax = layer->AddComponent<ParallaxLayer>();
        parallax->factor = factor;
        parallax->cameraRest = ArenaLayout::kCameraRest;
    }
}

std::unique_ptr<engine::GameObject> ArenaBuilder::Finish() { return std::move(root_); }

}  // namespace content
