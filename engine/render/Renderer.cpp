#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> list;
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
