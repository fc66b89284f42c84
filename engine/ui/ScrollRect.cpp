/*
 * Slides a content rectangle by one clamped offset and hides the children that stick out of the
 * view. Every move ends in SetOffset, which places the content, writes the bar and only then
 * refreshes visibility, since that reads the new world positions. The bar's listener comes back in
 * through SetNormalizedPosition. LateUpdate repeats SetOffset with the stored offset, so changed
 * sizes and newly added children are picked up too.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

constexpr float kSlack = 0.5f;  // canvas units a child may stick out and still count as inside

struct Span {
    float bottom = 0.f;
    float top = 0.f;
};

Span VerticalSpan(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    Span s{corners[0].y, corners[0].y};
    for (const auto& c : corners) {
        s.bottom = std::min(s.bottom, c.y);
        s.top = std::max(s.top, c.y);
    }
    return s;
}

const RectTransform* OwnRect(const Component& c) { return dynamic_cast<const RectTransform*>(&c.transform()); }

}  // namespace

void ScrollRect::SetScrollbar(Scrollbar* bar) {
    scrollbar_ = bar;
    if (!bar) return;
    Ref<ScrollRect> self(this);
    // The listener holds a Ref and checks it on each call, so it does nothing once the Ref comes
    // back null. The value is flipped because the bar reads 1 at the top while the position reads
    // 0 there.
    bar->onValueChanged().AddListener([self](float value) {
        ScrollRect* s = self.Get();
        if (!s || s->syncing_) return;
        s->SetNormalizedPosition(1.f - value);
    });
}

float ScrollRect::scrollRange() const {
    const RectTransform* view = OwnRect(*this);
    const RectTransform* content = content_.Get();
    if (!view || !content) return 0.f;
    // Content 500 high in a view of 300 can slide 200; shorter content gives 0, never a negative
    // range.
    return std::max(0.f, content->rect().height - view->rect().height);
}

float ScrollRect::normalizedPosition() const {
    const float range = scrollRange();
    return range > 0.f ? offset_ / range : 0.f;
}

void ScrollRect::SetNormalizedPosition(float position) { SetOffset(std::clamp(position, 0.f, 1.f) * scrollRange()); }

void ScrollRect::SetOffset(float offset) {
    offset_ = std::clamp(offset, 0.f, scrollRange());
    if (RectTransform* content = content_.Get()) {
        glm::vec2 p = content->anchoredPosition();
        p.y = offset_;
        content->SetAnchoredPosition(p);
    }
    if (Scrollbar* bar = scrollbar_.Get()) {
        syncing_ = true;
        // Written without notifying: a stepped bar may round the value, and hearing that back
        // would pull the content to the rounded place.
        bar->SetValueWithoutNotify(1.f - normalizedPosition());
        syncing_ = false;
    }
    UpdateVisibility();
}

void ScrollRect::ScrollIntoView(const RectTransform& item) {
    const RectTransform* view = OwnRect(*this);
    if (!view || !content_) return;
    const Span v = VerticalSpan(*view);
    const Span i = VerticalSpan(item);
    // The top is checked first, so an item taller than the view is lined up by its top when that
    // is hidden. For an item from -40 to 10 in a view from 0 to 300, the offset grows by 40.
    if (i.top > v.top) {
        SetOffset(offset_ - (i.top - v.top));
    } else if (i.bottom < v.bottom) {
        SetOffset(offset_ + (v.bottom - i.bottom));
    }
}

void ScrollRect::UpdateVisibility() {
    const RectTransform* view = OwnRect(*this);
    RectTransform* content = content_.Get();
    if (!view || !content) return;
    const Span v = VerticalSpan(*view);
    for (const auto& owned : content->gameObject().children()) {
        GameObject& child = *owned;
        const auto* rect = dynamic_cast<const RectTransform*>(&child.transform());
        if (!rect) continue;
        const Span s = VerticalSpan(*rect);
        const bool inside = s.bottom >= v.bottom - kSlack && s.top <= v.top + kSlack;
        CanvasGroup* group = child.GetComponent<CanvasGroup>();
        if (!group) group = child.AddComponent<CanvasGroup>();
        // Alpha is overwritten on every pass, so a child that needs its own fade must carry it on
        // another object below.
        group->SetAlpha(inside ? 1.f : 0.f);
        group->SetBlocksRaycasts(inside);
    }
}

void ScrollRect::LateUpdate() { SetOffset(offset_); }

}  // namespace engine
