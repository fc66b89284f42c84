#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/content/maps/ArenaMesh.h"

namespace engine {
class GameObject;
}

namespace content {

// Assembles one arena: the root object tagged "MAP" with its MapInfo bounds and the two spawn
// points, and the layers of its backdrop, each one mesh drawn behind the fighters.
class ArenaBuilder {
public:
    // Drawing orders of the backdrop, far to near; the fighters and effects draw above 0.
    static constexpr int kSkyOrder = -1000;
    static constexpr int kCelestialOrder = -900;
    static constexpr int kFarOrder = -800;
    static constexpr int kMidOrder = -700;
    static constexpr int kNearOrder = -600;
    static constexpr int kGroundOrder = -500;
    static constexpr int kGroundDetailOrder = -490;

    // One backdrop layer: its name, drawing order, how much it trails the camera and its art.
    // An arena's layers depend on nothing but its seed, so each arena makes them once and every
    // arena built after the first (a fight each) copies them.
    struct LayerArt {
        std::string name;
        int sortingOrder;
        glm::vec2 factor;
        ArenaMesh mesh;
    };

    explicit ArenaBuilder(std::string name);

    // Adds a backdrop layer that trails the camera by `factor` (0 stays in the world).
    void Layer(std::string name, int sortingOrder, glm::vec2 factor, const ArenaMesh& mesh);
    // Adds these layers, in order.
    void Layers(const std::vector<LayerArt>& layers);
    // The finished arena, detached; the builder is spent.
    std::unique_ptr<engine::GameObject> Finish();

private:
    std::unique_ptr<engine::GameObject> root_;
};

}  // namespace content
