#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// A vertical scroll list without clipping: the object's own rectangle is the viewport, `content`
/// (a child rectangle, its pivot and anchors at the top) slides up and down inside it, and every
/// direct child of the content that does not lie wholly inside the viewport is hidden (its
/// CanvasGroup, added when missing, gets alpha 0 and lets the pointer through). Lay rows out so
/// that whole rows fit the viewport. An optional scroll bar follows the position and moves it.
class ScrollRect : public Component {
public:
    /// The sliding child. Its height is the list's height.
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    /// The bar that shows and sets the position (value 1 = top, as a vertical bar reads).
    void SetScrollbar(Scrollbar* bar);

    /// 0 at the top of the list, 1 at the bottom.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// How far the content can slide, in canvas units (0 when it fits).
    float scrollRange() const;
    /// Slides the least distance that shows this descendant of the content whole.
    void ScrollIntoView(const RectTransform& item);
    /// Shows and hides the content's children for the current position.
    void UpdateVisibility();

    void LateUpdate() override;

private:
    void SetOffset(float offset);

    Ref<RectTransform> content_;
    Ref<Scrollbar> scrollbar_;
    float offset_ = 0.f;  // canvas units the content is slid up
    bool syncing_ = false;
};

}  // namespace engine
