/*
 * Assembles small UI object trees out of rectangles, pictures, labels and buttons. The private
 * helpers create a child with a RectTransform; the placing calls stretch, anchor or centre it, and
 * the larger pieces are put together from those calls. The parent owns each new child, so the
 * references returned here are valid only while that child lives. StretchedRoot is the exception:
 * its caller receives ownership.
 */
#include "game/content/boot/UiBuild.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace content {
namespace {

constexpr float kPanelEdgeWidth = 3.0f;  // canvas units

engine::GameObject& NewChild(engine::GameObject& parent, std::string name) {
    engine::GameObject* child = parent.AddChild(std::make_unique<engine::GameObject>(std::move(name)));
    // Added at once, because RectOf relies on the object's transform being a RectTransform.
    child->AddComponent<engine::RectTransform>();
    return *child;
}

// The cast is unchecked: call it only for objects that were given a RectTransform, as NewChild
// does.
engine::RectTransform& RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

}  // namespace

std::unique_ptr<engine::GameObject> UiBuild::StretchedRoot(std::string name) {
    auto root = std::make_unique<engine::GameObject>(std::move(name));
    root->AddComponent<engine::RectTransform>()->Stretch();
    return root;
}

// The track carries the Scrollbar and the handle is its child. handleShare is a fraction of the
// track, so 0.25 gives a handle a quarter as long as the bar.
engine::Scrollbar& UiBuild::ListScrollbar(engine::GameObject& parent, std::string name, glm::vec2 size,
                                          glm::vec2 offset, float handleShare) {
    engine::GameObject& track = Centered(parent, std::move(name), size, offset);
    Fill(track, kPanel);
    engine::GameObject& handle = Stretched(track, "Handle");
    Fill(handle, kPanelEdge);
    auto* bar = track.AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    bar->SetHandleRect(&static_cast<engine::RectTransform&>(handle.transform()));
    bar->SetSize(handleShare);
    return *bar;
}

engine::GameObject& UiBuild::Stretched(engine::GameObject& parent, std::string name) {
    engine::GameObject& child = NewChild(parent, std::move(name));
    RectOf(child).Stretch();
    return child;
}

engine::GameObject& UiBuild::Anchored(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot,
                                      glm::vec2 position, glm::vec2 size) {
    engine::GameObject* child = parent.AddChild(std::make_unique<engine::GameObject>(std::move(name)));
    engine::RectTransform* rect = child->AddComponent<engine::RectTransform>();
    // With both anchors on the same point the rectangle does not stretch with its parent, and the
    // size delta is its actual size. For example, anchor and pivot {1, 1} with position {-20, -20}
    // put the child's top right corner 20 units in from the parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *child;
}

// Sets neither anchors nor pivot, so it depends on a new RectTransform having both at the centre.
engine::GameObject& UiBuild::Centered(engine::GameObject& parent, std::string name, glm::vec2 size, glm::vec2 offset) {
    engine::GameObject& child = NewChild(parent, std::move(name));
    engine::RectTransform& rect = RectOf(child);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return child;
}

// The picture is returned so that callers can adjust it, for instance to stop it from catching the
// pointer.
engine::Image& UiBuild::Fill(engine::GameObject& object, engine::Color color) {
    engine::Image* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    return *image;
}

engine::Text& UiBuild::Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                             glm::vec2 size, glm::vec2 offset, engine::Color color, engine::TextAnchor alignment) {
    engine::GameObject& object = Centered(parent, std::move(name), size, offset);
    engine::Text* label = object.AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels never catch the pointer: clicks go to the buttons beneath them.
    label->SetRaycastTarget(false);
    return *label;
}

// The frame is the outer picture showing around a smaller one laid over it. The outer object is
// returned, so content added to it later comes after "Inner" and is drawn on top of the panel
// colour.
engine::GameObject& UiBuild::Panel(engine::GameObject& parent, std::string name, glm::vec2 size, glm::vec2 offset) {
    engine::GameObject& edge = Centered(parent, std::move(name), size, offset);
    Fill(edge, kPanelEdge);
    engine::GameObject& inner = Stretched(edge, "Inner");
    // The minimum corner moves in by a positive offset and the maximum corner by a negative one. A
    // panel of 1040 x 460 gets an inner picture of 1034 x 454, with 3 units of edge on each side.
    RectOf(inner).SetOffsetMin(glm::vec2(kPanelEdgeWidth));
    RectOf(inner).SetOffsetMax(glm::vec2(-kPanelEdgeWidth));
    Fill(inner, kPanel);
    return edge;
}

engine::Button& UiBuild::SizedButton(engine::GameObject& parent, std::string name, std::string caption, glm::vec2 size,
                                     glm::vec2 offset, engine::Color color, int fontSize,
                                     std::function<void()> onClick) {
    engine::GameObject& object = Centered(parent, std::move(name), size, offset);
    // The face comes first because the button takes it as its target graphic.
    engine::Image& face = Fill(object, color);
    engine::Button* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(&face);
    button->onClick().AddListener(std::move(onClick));
    // The caption's box is as large as the button, so its centred text sits in the middle of the
    // face.
    engine::Text& label = Label(object, "Caption", std::move(caption), fontSize, size, glm::vec2(0.0f));
    label.SetFontStyle(engine::FontStyle::Bold);
    return *button;
}

// Builds the same tree as SizedButton with the house size and body font, but does not call it: a
// change to how buttons are put together belongs in both.
engine::Button& UiBuild::ButtonWithCaption(engine::GameObject& parent, std::string name, std::string caption,
                                           glm::vec2 offset, engine::Color color, std::function<void()> onClick) {
    engine::GameObject& object = Centered(parent, std::move(name), kButtonSize, offset);
    engine::Image& face = Fill(object, color);
    engine::Button* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(&face);
    button->onClick().AddListener(std::move(onClick));
    engine::Text& label = Label(object, "Caption", std::move(caption), kBodySize, kButtonSize, glm::vec2(0.0f));
    label.SetFontStyle(engine::FontStyle::Bold);
    return *button;
}

}  // namespace content
