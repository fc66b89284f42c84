/*
 * Fits root canvases to the reference rectangle, converts between screen pixels and canvas units,
 * and lists the roots for drawing and pointer tests. Enabling and disabling maintain one shared
 * list, which RootCanvasesInOrder filters and sorts afresh on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

}  // namespace

void Canvas::Awake() {
    // The rectangle has to exist first: FitToReference returns without doing anything on a plain
    // transform.
    if (!dynamic_cast<RectTransform*>(&gameObject().transform())) gameObject().AddComponent<RectTransform>();
    FitToReference();
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    FitToReference();
}

void Canvas::OnDisable() {
    auto& list = EnabledCanvases();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
}

RectTransform& Canvas::rectTransform() const { return static_cast<RectTransform&>(transform()); }

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so a canvas does not count as its own ancestor.
    const GameObject* p = gameObject().parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

void Canvas::FitToReference() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || !isRootCanvas()) return;
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetSizeDelta({kReferenceWidth, kReferenceHeight});
    // With a centred pivot, (640, 360) puts the rectangle's bottom-left corner on the origin.
    const glm::vec3 centre(kReferenceWidth * 0.5f, kReferenceHeight * 0.5f, 0.f);
    if (rt->localPosition() != centre) rt->SetLocalPosition(centre);
}

// Only the height counts: a screen 1080 pixels high gives 1.5, so screen x 960 is canvas x 640.
float Canvas::ScaleFactor() { return static_cast<float>(Screen::height()) / kReferenceHeight; }

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) { return screen / ScaleFactor(); }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) { return canvas * ScaleFactor(); }

const std::vector<Canvas*>& Canvas::RootCanvasesInOrder() {
    static std::vector<Canvas*> roots;  // reused, so drawing and pointer tests do not allocate
    roots.clear();
    for (Canvas* c : EnabledCanvases()) {
        if (c->isRootCanvas()) roots.push_back(c);
    }
    // Insertion sort: stable, and there are only a few canvases.
    for (size_t i = 1; i < roots.size(); ++i) {
        for (size_t j = i; j > 0 && roots[j - 1]->sortingOrder() > roots[j]->sortingOrder(); --j) {
            std::swap(roots[j - 1], roots[j]);
        }
    }
    return roots;
}

}  // namespace engine
