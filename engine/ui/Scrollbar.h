#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A bar whose handle slides along its track: value 0..1 places the handle, size is the
/// handle's share of the track. Dragging the handle, or pressing the track, changes the value
/// and tells the listeners. The track is the handle's parent rectangle.
class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    /// Clamped to 0..1 (and snapped to the steps); listeners hear a change.
    void SetValue(float v);
    /// The same without telling the listeners.
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    /// The handle's share of the track, 0..1.
    void SetSize(float s);
    /// 0 means continuous; otherwise the value moves in that many even steps.
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);
    /// Listeners get the new value.
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void DragTo(glm::vec2 screen);
    int axis() const;
    bool reversed() const;

    float value_ = 0.f;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
    float grabOffset_ = 0.f;  // pointer to handle centre along the axis, track units
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
