#include "game/content/maps/ArenaBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"
#include "engine/render/ShapeRenderer.h"
#include "game/content/maps/ArenaLayout.h"
#include "game/content/maps/ParallaxLayer.h"
#include "game/core/MapInfo.h"
#include "game/effects/CameraFxHandle.h"

namespace content {
namespace {

constexpr float kAspect = 16.0f / 9.0f;  // the view is always letterboxed to it
constexpr float kShakeSlack = 8.0f;      // world units: a shaking camera looks a little further
// A layer of opaque specks (pebbles, rubble, boulders) is cheaper as its triangles than as a
// picture: a picture pays for every block of pixels a speck touches, blended, where triangles
// fill only the specks. Beyond this share of its area, or this many triangles, a picture pays.
constexpr float kSpeckCoverage = 0.25f;
constexpr size_t kMaxSpeckTriangles = 1000;

// The part of a layer that a fight's camera can ever show, in the layer's own units: the camera
// keeps its view inside the arena and its margins, and a layer trailing the camera by `factor`
// shows less of itself the more it follows.
engine::Rect VisibleArea(glm::vec2 factor) {
    const glm::vec2 restHalf{CameraFxHandle::kRestSize * kAspect, CameraFxHandle::kRestSize};
    const glm::vec2 widestHalf = glm::vec2(CameraFxHandle::kZoomedOutSize * kAspect, CameraFxHandle::kZoomedOutSize) +
                                 glm::vec2(kShakeSlack);
    const glm::vec2 viewMin{ArenaLayout::kLeft - CameraFxHandle::kArenaMarginSide,
                            ArenaLayout::kGround - CameraFxHandle::kArenaMarginGround};
    const glm::vec2 viewMax{ArenaLayout::kRight + CameraFxHandle::kArenaMarginSide,
                            ArenaLayout::kSky + CameraFxHandle::kArenaMarginSky};
    // Where the camera's centre can go: the smallest view reaches furthest.
    const glm::vec2 eyeMin = viewMin + restHalf;
    const glm::vec2 eyeMax = viewMax - restHalf;
    const glm::vec2 rest = ArenaLayout::kCameraRest;
    const glm::vec2 lo = eyeMin * (1.0f - factor) + rest * factor - widestHalf;
    const glm::vec2 hi = eyeMax * (1.0f - factor) + rest * factor + widestHalf;
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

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
    // A layer never changes shape: painted once, it is one quad a frame instead of its triangles,
    // unless it is only a few opaque specks.
    const engine::Rect visible = VisibleArea(factor);
    const bool specks = mesh.opaque() && mesh.triangleCount() <= kMaxSpeckTriangles &&
                        mesh.coveredArea() <= kSpeckCoverage * mesh.boundsAreaWithin(visible);
    if (!specks) shape->DrawAsPicture(visible, engine::ShapeRenderer::PictureDensity::AsFirstShown);
    if (factor != glm::vec2(0.0f)) {
        ParallaxLayer* parallax = layer->AddComponent<ParallaxLayer>();
        parallax->factor = factor;
        parallax->cameraRest = ArenaLayout::kCameraRest;
    }
}

void ArenaBuilder::Layers(const std::vector<LayerArt>& layers) {
    for (const LayerArt& layer : layers) Layer(layer.name, layer.sortingOrder, layer.factor, layer.mesh);
}

std::unique_ptr<engine::GameObject> ArenaBuilder::Finish() { return std::move(root_); }

}  // namespace content
