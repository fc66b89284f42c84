#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Room for a battle's fighters, HUD, and every pooled effect shown at once, so showing one in a
// fight does not grow the list.
constexpr std::size_t kExpectedRenderers = 2048;

std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> list = [] {
        std::vector<Renderer*> made;
        made.reserve(kExpectedRenderers);
        return made;
    }();
    return list;
}

}  // namespace

const std::vector<Renderer*>& Renderer::Enabled() { return EnabledList(); }

void Renderer::OnEnable() { EnabledList().push_back(this); }

void Renderer::OnDisable() {
    // Kept in order (not swapped) so equal sort keys keep drawing in the same order.
    auto& list = EnabledList();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
}

}  // namespace engine
