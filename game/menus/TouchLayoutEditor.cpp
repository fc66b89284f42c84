/*
 * Lets the player rearrange on-screen controls by editing a working copy, layout_, beside saved_,
 * which holds what was last loaded or written. Open fills both and has to run before anything else
 * here makes sense. Pointer gestures and key presses change layout_ and then call Show, which
 * pushes it to the pieces, the ring, the handle and the slider. Taking or dragging a control first
 * snapshots the layout in before_; PutDown keeps the result or restores that snapshot if the
 * control covers another. Nothing reaches storage until OnSave, and dirty() decides whether
 * leaving has to ask first.
 */
#include "game/menus/TouchLayoutEditor.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/match/OnScreenControlsPiece.h"
#include "game/menus/FighterWidget.h"

namespace {

using Layout = OnScreenControlsLayout;
using Control = OnScreenControlsLayout::Control;

constexpr engine::Color kChosen = engine::Color::FromBytes(255, 196, 64);
constexpr engine::Color kTaken = engine::Color::FromBytes(120, 230, 255);
constexpr engine::Color kBlocked = engine::Color::FromBytes(255, 70, 60);
// The comparison is strict on both sides, so a reading of exactly 0.5 or -0.5 is still no push.
constexpr float kAxisPush = 0.5f;  // axis value that counts as an arrow push

void Click() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

// Compares floats exactly: the smallest nudge counts as a change, and a control brought back to
// precisely its old values counts as unchanged.
bool Same(const Control& a, const Control& b) {
    return a.id == b.id && a.centre == b.centre && a.size == b.size && a.opacity == b.opacity;
}

// Pointer events arrive in screen points while centres, sizes and the handle are in canvas units,
// so each pointer position goes through here before it is compared or stored.
glm::vec2 CanvasPoint(const engine::PointerEventData& e) { return engine::Canvas::ScreenToCanvas(e.position); }

std::string Name(const Control& c) { return std::string(Layout::Caption(c.id)); }

// The slider's 0..1 for an opacity, and back.
float SliderOf(float opacity) { return (opacity - Layout::kMinOpacity) / (1.0f - Layout::kMinOpacity); }
// Slider 0 gives kMinOpacity and slider 1 gives 1.0. It undoes SliderOf, so both must change
// together or the slider would jump after each edit.
float OpacityOf(float slider) { return Layout::kMinOpacity + slider * (1.0f - Layout::kMinOpacity); }

}  // namespace

// Worked out by comparison rather than kept as a flag, so undoing an edit by hand makes the layout
// clean again. The order of the controls matters, since entries are compared index by index.
bool TouchLayoutEditor::dirty() const {
    if (layout_.size() != saved_.size()) return true;
    for (size_t i = 0; i < layout_.size(); ++i) {
        if (!Same(layout_[i], saved_[i])) return true;
    }
    return false;
}

bool TouchLayoutEditor::promptShown() const { return prompt && prompt->activeSelf(); }

void TouchLayoutEditor::Open() {
    deviceKey_ = Layout::CurrentDeviceKey();
    Layout::Loaded loaded = Layout::Load(deviceKey_);
    layout_ = loaded.controls;
    // Both copies start equal, so the screen opens with nothing to save, even when the default
    // layout stands in for one that could not be read.
    saved_ = loaded.controls;
    taken_ = false;
    drag_ = Drag::None;
    pointers_.clear();
    selected_ = std::clamp(selected_, 0, static_cast<int>(layout_.size()) - 1);
    gameObject().SetActive(true);
    for (size_t i = 0; i < fighters.size(); ++i) {
        if (FighterWidget* f = fighters[i].Get()) f->SetFighter(static_cast<int>(i));
    }
    if (engine::GameObject* p = prompt.Get()) p->SetActive(false);
    // Has to come after the prompt is hidden: Release reads promptShown() to decide whether the
    // buttons can be used. Its Show also draws the freshly loaded layout.
    Release();
    if (!loaded.problem.empty()) {
        Say("The saved layout could not be read, so the default one is shown (the file was kept aside).");
    } else {
        Say("Drag a control to move it, or its corner (or pinch) to resize it. Keys: Enter takes the chosen "
            "control, arrows move it, +/- resize it.");
    }
}

void TouchLayoutEditor::Say(const std::string& message) {
    if (engine::Text* t = info.Get()) t->SetText(message);
}

void TouchLayoutEditor::Show() {
    // Overlap is looked for only during a take or a drag, and here it merely turns the ring to
    // kBlocked. The refusal itself happens in PutDown.
    const bool blocked = (taken_ || drag_ != Drag::None) && selected_ >= 0 &&
                         Layout::CoveredBy(layout_, static_cast<size_t>(selected_)) >= 0;
    // parts and layout_ are matched by index, so both must keep the same order; the double bound
    // stops at the shorter one.
    for (size_t i = 0; i < parts.size() && i < layout_.size(); ++i) {
        Part& part = parts[i];
        if (OnScreenControlsPiece* piece = part.piece.Get()) piece->Place(layout_[i]);
        const bool chosenOne = static_cast<int>(i) == selected_;
        if (engine::Image* mark = part.mark.Get()) {
            mark->gameObject().SetActive(chosenOne);
            mark->SetColor(blocked ? kBlocked : (taken_ || drag_ != Drag::None) ? kTaken : kChosen);
        }
        // The resize square is hidden while a control is taken, because PointerDown ignores
        // pointers then and the square could not be grabbed.
        if (engine::GameObject* h = part.handle.Get()) h->SetActive(chosenOne && !taken_);
    }
    if (selected_ >= 0 && static_cast<size_t>(selected_) < layout_.size()) {
        const Control& c = layout_[static_cast<size_t>(selected_)];
        if (engine::Text* t = chosen.Get()) {
            t->SetText(fmt::format("{}  SIZE {}  OPACITY {}%", Name(c), static_cast<int>(std::lround(c.size)),
                                   static_cast<int>(std::lround(c.opacity * 100.0f))));
        }
        // Set without notifying, so that refreshing the slider is not reported back as a change
        // made by the player.
        if (engine::Scrollbar* s = opacity.Get()) s->SetValueWithoutNotify(SliderOf(c.opacity));
    }
}

void TouchLayoutEditor::Select(int index) {
    if (index < 0 || index >= static_cast<int>(layout_.size())) return;
    selected_ = index;
    Show();
}

// Expects a valid index, which OnControlPressed has checked: Select ignores a bad one, but the
// lines after it index layout_ directly.
void TouchLayoutEditor::Take(int index) {
    Select(index);
    taken_ = true;
    // The whole layout is copied, not just this control, so a cancel or a refused placement is
    // undone by one assignment, position and size together.
    before_ = layout_;
    // Only the taken control keeps the focus: the arrows now move it rather than the focus, and
    // the back key finds its own cancel button.
    if (engine::CanvasGroup* g = chrome.Get()) g->SetInteractable(false);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (engine::Button* b = parts[i].focus.Get()) b->SetInteractable(static_cast<int>(i) == index);
        if (engine::GameObject* c = parts[i].cancel.Get()) c->SetActive(static_cast<int>(i) == index);
    }
    Say(fmt::format("{} taken: arrows move it, +/- resize it, Enter puts it down, Escape puts it back.",
                    Name(layout_[static_cast<size_t>(index)])));
    // Select has already drawn once, but before taken_ was set; this second pass gives the ring
    // its taken colour and hides the resize square.
    Show();
}

// Ends the taken state and sets what can be pressed according to the prompt: everything when it is
// hidden, nothing on the chrome or the controls when it is up. OnBack relies on the second case to
// lock the screen behind the prompt. It does not touch the layout, so callers restore before_
// first if they need to.
void TouchLayoutEditor::Release() {
    taken_ = false;
    if (engine::CanvasGroup* g = chrome.Get()) g->SetInteractable(!promptShown());
    for (Part& part : parts) {
        if (engine::Button* b = part.focus.Get()) b->SetInteractable(!promptShown());
        if (engine::GameObject* c = part.cancel.Get()) c->SetActive(false);
    }
    Show();
}

// Shared ending for a keyboard take and a pointer drag. Both must have filled before_ beforehand,
// since that is what a refusal goes back to.
void TouchLayoutEditor::PutDown() {
    if (selected_ < 0) return;
    const size_t i = static_cast<size_t>(selected_);
    const int other = Layout::CoveredBy(layout_, i);
    if (other >= 0) {
        layout_ = before_;
        Say(fmt::format("REFUSED: {} would cover {}, so it went back. Leave a little room between controls.",
                        Name(layout_[i]), Name(layout_[static_cast<size_t>(other)])));
    } else if (!Same(layout_[i], before_[i])) {
        Say(fmt::format("{} placed.{}", Name(layout_[i]), dirty() ? " SAVE keeps the layout." : ""));
    }
    // Cleared before Release, whose Show would otherwise still colour the ring as if the control
    // were being dragged.
    drag_ = Drag::None;
    Release();
}

// While a control is taken, index is only range checked: the press puts down selected_, whichever
// button sent it, and focus returns to that control.
void TouchLayoutEditor::OnControlPressed(int index) {
    if (promptShown() || index < 0 || index >= static_cast<int>(layout_.size())) return;
    Click();
    if (taken_) {
        PutDown();
        if (engine::Button* b = parts[static_cast<size_t>(selected_)].focus.Get()) engine::FocusNavigator::Focus(b);
    } else {
        Take(index);
    }
}

void TouchLayoutEditor::OnTakenCancel() {
    if (!taken_) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    layout_ = before_;
    Say(Name(layout_[static_cast<size_t>(selected_)]) + " is back where it was.");
    Release();
    if (engine::Button* b = parts[static_cast<size_t>(selected_)].focus.Get()) engine::FocusNavigator::Focus(b);
}

// Has two paths. A taken control is resized freely within the size limits, as PutDown will check
// it later. Otherwise there is no later check, so Layout::Resize judges the change at once and its
// message is shown on a refusal.
void TouchLayoutEditor::ResizeBy(float delta) {
    if (promptShown() || selected_ < 0 || layout_.empty()) return;
    const size_t i = static_cast<size_t>(selected_);
    if (taken_) {
        // Taken: the control may pass over others on its way; it is checked when put down.
        layout_[i].size = std::clamp(layout_[i].size + delta, Layout::kMinSize, Layout::kMaxSize);
        // Runs after the size is set because a control near the edge may no longer fit there once
        // it has grown.
        layout_[i].centre = Layout::KeptInside(layout_[i].centre, layout_[i].size);
        Show();
        return;
    }
    const Layout::Verdict v = Layout::Resize(layout_, i, layout_[i].size + delta);
    Say(v.ok ? Name(layout_[i]) + " resized." : "REFUSED: " + v.message);
    Show();
}

void TouchLayoutEditor::OnBigger() { ResizeBy(kSizeStep); }
void TouchLayoutEditor::OnSmaller() { ResizeBy(-kSizeStep); }

void TouchLayoutEditor::OnOpacityChanged(float value) {
    if (selected_ < 0 || layout_.empty()) return;
    Layout::SetOpacity(layout_, static_cast<size_t>(selected_), OpacityOf(value));
    Show();
}

void TouchLayoutEditor::OnOpacityLess() {
    if (selected_ < 0 || layout_.empty()) return;
    Click();
    const size_t i = static_cast<size_t>(selected_);
    // The step is taken in opacity, not in slider travel, so 0.1 is ten points of the percentage
    // shown in the caption.
    Layout::SetOpacity(layout_, i, layout_[i].opacity - kOpacityStep);
    Show();
}

void TouchLayoutEditor::OnOpacityMore() {
    if (selected_ < 0 || layout_.empty()) return;
    Click();
    const size_t i = static_cast<size_t>(selected_);
    Layout::SetOpacity(layout_, i, layout_[i].opacity + kOpacityStep);
    Show();
}

// Replaces the working copy only; the saved layout stays until OnSave. If the saved layout already
// equals the defaults, dirty() is false and the second message is shown.
void TouchLayoutEditor::OnReset() {
    Click();
    layout_ = Layout::Defaults();
    Say(dirty() ? "Every control is back at its default place, size and opacity. SAVE keeps it."
                : "The layout is the default one.");
    Show();
}

void TouchLayoutEditor::OnSave() {
    Click();
    const engine::FileResult written = Layout::Save(deviceKey_, layout_);
    if (!written.ok) {
        engine::Log::Error("touch layout: not saved: " + written.error);
        Say("NOT SAVED: " + written.error);
        return;
    }
    // Updated only after a successful write. On failure dirty() therefore stays true, which is how
    // OnPromptSave knows it must not leave.
    saved_ = layout_;
    engine::Log::Info("touch layout: saved for " + deviceKey_);
    Say("Saved. The fight's controls use this layout on this screen (" + deviceKey_ + ").");
}

// Back undoes one level at a time: a taken control is put back first and the screen stays open,
// and a further press leaves or asks.
void TouchLayoutEditor::OnBack() {
    if (taken_) {
        OnTakenCancel();
        return;
    }
    if (!dirty()) {
        AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
        Leave();
        return;
    }
    Click();
    if (engine::GameObject* p = prompt.Get()) p->SetActive(true);
    // Called with the prompt already active, so this disables the chrome and the controls' focus
    // buttons instead of enabling them.
    Release();
}

void TouchLayoutEditor::OnPromptSave() {
    OnSave();
    if (dirty()) {  // the save failed and said why
        OnPromptStay();
        return;
    }
    Leave();
}

void TouchLayoutEditor::OnPromptDiscard() {
    Click();
    engine::Log::Info("touch layout: changes discarded");
    layout_ = saved_;
    Leave();
}

void TouchLayoutEditor::OnPromptStay() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    if (engine::GameObject* p = prompt.Get()) p->SetActive(false);
    // The edits stay in layout_; with the prompt hidden, this makes the screen usable again.
    Release();
}

// Drops any gesture in progress so that none carries over to the next visit. It neither saves nor
// restores the layout, so callers settle that before coming here.
void TouchLayoutEditor::Leave() {
    if (engine::GameObject* p = prompt.Get()) p->SetActive(false);
    taken_ = false;
    drag_ = Drag::None;
    pointers_.clear();
    gameObject().SetActive(false);
    if (engine::GameObject* back = returnTo.Get()) back->SetActive(true);
}

// Treats each control as a circle whose diameter is its size: a control of size 100 is hit up to
// 50 units from its centre. Returns -1 when no control is hit.
int TouchLayoutEditor::HitControl(glm::vec2 canvas) const {
    // The last one drawn is on top.
    for (int i = static_cast<int>(layout_.size()) - 1; i >= 0; --i) {
        const Control& c = layout_[static_cast<size_t>(i)];
        if (glm::length(canvas - c.centre) <= c.size * 0.5f) return i;
    }
    return -1;
}

// Tests the square centred on the chosen control's corner. With centre (200, 150) and size 100 the
// corner is (250, 200), and a kHandleSize of 34 accepts x from 233 to 267 and y from 183 to 217.
bool TouchLayoutEditor::HitHandle(glm::vec2 canvas) const {
    if (selected_ < 0 || static_cast<size_t>(selected_) >= layout_.size()) return false;
    const Control& c = layout_[static_cast<size_t>(selected_)];
    const glm::vec2 corner = c.centre + glm::vec2(c.size * 0.5f);
    return std::abs(canvas.x - corner.x) <= kHandleSize * 0.5f && std::abs(canvas.y - corner.y) <= kHandleSize * 0.5f;
}

void TouchLayoutEditor::PointerDown(const engine::PointerEventData& e) {
    if (promptShown() || taken_) return;
    const glm::vec2 p = CanvasPoint(e);
    // Stored before any hit test, since a pinch needs the first finger's latest point when the
    // second one lands.
    pointers_[e.pointerId] = p;
    if (drag_ == Drag::Move || drag_ == Drag::Resize) {
        // A second finger on the control being dragged pinches it.
        if (HitControl(p) == selected_ || HitHandle(p)) {
            const auto first = pointers_.find(dragPointer_);
            // Fingers that start almost on the same point are not taken as a pinch, because the
            // later scaling divides by this distance.
            if (first != pointers_.end() && glm::length(p - first->second) > 1.0f) {
                drag_ = Drag::Pinch;
                pinchPointer_ = e.pointerId;
                pinchStartDistance_ = glm::length(p - first->second);
                pinchStartSize_ = layout_[static_cast<size_t>(selected_)].size;
            }
        }
        // A further finger never starts a second drag; unless it turned this one into a pinch, the
        // drag goes on unchanged.
        return;
    }
    if (drag_ != Drag::None) return;
    // The handle is tested first because its square reaches into the control's circle; the other
    // order would turn some grabs of the corner into moves.
    if (HitHandle(p)) {
        drag_ = Drag::Resize;
    } else if (const int hit = HitControl(p); hit >= 0) {
        selected_ = hit;
        drag_ = Drag::Move;
        // Keeps the grabbed spot under the finger. Touching (310, 190) on a control centred at
        // (300, 200) gives the offset (-10, 10), so dragging to (350, 190) puts the centre at
        // (340, 200).
        dragOffset_ = layout_[static_cast<size_t>(hit)].centre - p;
        if (engine::Button* b = parts[static_cast<size_t>(hit)].focus.Get()) engine::FocusNavigator::Focus(b);
    } else {
        return;
    }
    dragPointer_ = e.pointerId;
    // Reached only when a control or the handle was hit; this is the state PutDown returns to if
    // the drop is refused.
    before_ = layout_;
    Show();
}

void TouchLayoutEditor::PointerDrag(const engine::PointerEventData& e) {
    if (drag_ == Drag::None || selected_ < 0) return;
    const glm::vec2 p = CanvasPoint(e);
    // Updated for whichever finger moved, as the pinch below measures between the stored points of
    // both.
    pointers_[e.pointerId] = p;
    Control& c = layout_[static_cast<size_t>(selected_)];
    switch (drag_) {
        case Drag::Move:
            if (e.pointerId != dragPointer_) return;
            c.centre = Layout::KeptInside(p + dragOffset_, c.size);
            break;
        // The larger of the two axis distances, doubled, becomes the size: with the centre at
        // (200, 150) and the pointer at (260, 190), max(60, 40) * 2 gives 120 before clamping.
        case Drag::Resize:
            if (e.pointerId != dragPointer_) return;
            // The square sits on the corner of the control's box, half a diagonal from its centre.
            c.size = std::clamp(std::max(std::abs(p.x - c.centre.x), std::abs(p.y - c.centre.y)) * 2.0f,
                                Layout::kMinSize, Layout::kMaxSize);
            c.centre = Layout::KeptInside(c.centre, c.size);
            break;
        case Drag::Pinch: {
            const auto a = pointers_.find(dragPointer_);
            const auto b = pointers_.find(pinchPointer_);
            if (a == pointers_.end() || b == pointers_.end()) return;
            const float distance = glm::length(a->second - b->second);
            // Scales from the size at the start of the pinch, not the current one, so rounding and
            // clamping do not build up. A size of 100 with fingers going from 80 to 120 units
            // apart gives 150 before clamping.
            c.size = std::clamp(pinchStartSize_ * distance / std::max(1.0f, pinchStartDistance_), Layout::kMinSize,
                                Layout::kMaxSize);
            c.centre = Layout::KeptInside(c.centre, c.size);
            break;
        }
        case Drag::None:
            return;
    }
    Show();
    // Only a warning while the drag lasts; the control may pass over others, and PutDown decides
    // when it is let go.
    if (const int other = Layout::CoveredBy(layout_, static_cast<size_t>(selected_)); other >= 0) {
        Say(fmt::format("{} is over {}: let go somewhere free, or it goes back.", Name(c),
                        Name(layout_[static_cast<size_t>(other)])));
    }
}

void TouchLayoutEditor::PointerUp(const engine::PointerEventData& e) {
    pointers_.erase(e.pointerId);
    if (drag_ == Drag::None) return;
    if (drag_ == Drag::Pinch && e.pointerId == pinchPointer_) {
        // One finger lifted: the other one goes on moving the control.
        drag_ = Drag::Move;
        const auto a = pointers_.find(dragPointer_);
        // Measured afresh from the remaining finger, because the old offset dates from before the
        // pinch and would make the control jump.
        if (a != pointers_.end()) dragOffset_ = layout_[static_cast<size_t>(selected_)].centre - a->second;
        Show();
        return;
    }
    // In a plain move or resize, other fingers lifting are ignored. In a pinch, lifting the first
    // finger ends the whole gesture, even if the second is still down.
    if (e.pointerId != dragPointer_ && drag_ != Drag::Pinch) return;
    PutDown();
}

void TouchLayoutEditor::Update() {
    // The focus names the chosen control, so the slider and the ring follow the keyboard.
    if (!taken_ && drag_ == Drag::None) {
        if (engine::Button* f = engine::FocusNavigator::focused()) {
            for (size_t i = 0; i < parts.size(); ++i) {
                if (parts[i].focus.Get() == f && static_cast<int>(i) != selected_) Select(static_cast<int>(i));
            }
        }
    }
    if (promptShown()) return;
    if (engine::VirtualInput::GetButtonDown(kBiggerButton)) OnBigger();
    if (engine::VirtualInput::GetButtonDown(kSmallerButton)) OnSmaller();
    if (!taken_) {
        // Forgetting the direction here means an arrow already held when a control is taken counts
        // as a new push and moves it at once.
        held_ = glm::ivec2(0);
        return;
    }
    const float h = engine::VirtualInput::GetAxis("Horizontal");
    const float v = engine::VirtualInput::GetAxis("Vertical");
    const glm::ivec2 d{h > kAxisPush ? 1 : h < -kAxisPush ? -1 : 0, v > kAxisPush ? 1 : v < -kAxisPush ? -1 : 0};
    bool step = false;
    // A new direction steps immediately and restarts both timers, so each change of direction
    // waits the full kRepeatDelay before repeating.
    if (d != held_) {
        held_ = d;
        heldFor_ = 0.0f;
        sinceRepeat_ = 0.0f;
        step = d != glm::ivec2(0);
    } else if (d != glm::ivec2(0)) {
        // Unscaled time keeps the repeat rate the same when game time is slowed or stopped.
        const float dt = engine::Time::unscaledDeltaTime();
        heldFor_ += dt;
        sinceRepeat_ += dt;
        // Both timers must be ripe: the first repeat comes after 0.4 seconds of holding, and later
        // ones at least 0.08 seconds apart, at most one per frame.
        if (heldFor_ >= kRepeatDelay && sinceRepeat_ >= kRepeatInterval) {
            sinceRepeat_ = 0.0f;
            step = true;
        }
    }
    if (!step) return;
    Control& c = layout_[static_cast<size_t>(selected_)];
    // A diagonal push moves 10 units on each axis. Only the screen bounds are applied here;
    // overlap is left to PutDown.
    c.centre = Layout::KeptInside(c.centre + glm::vec2(d) * kKeyStep, c.size);
    Show();
}
