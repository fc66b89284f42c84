#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Scrollbar;
class GameObject;
class Image;
}  // namespace engine

namespace content {

// The house style of the menus and the few calls that lay them out: rectangles in canvas units
// (1280 x 720, y up) placed from the centre of their parent, pictures, labels and buttons.
class UiBuild {
public:
    static constexpr engine::Color kBackdrop = engine::Color::FromBytes(12, 16, 32);
    static constexpr engine::Color kPanel = engine::Color::FromBytes(28, 34, 58);
    static constexpr engine::Color kPanelEdge = engine::Color::FromBytes(92, 108, 168);
    static constexpr engine::Color kDim = engine::Color::FromBytes(0, 0, 0, 160);
    static constexpr engine::Color kAccent = engine::Color::FromBytes(255, 196, 64);
    static constexpr engine::Color kButton = engine::Color::FromBytes(64, 84, 150);
    static constexpr engine::Color kButtonQuiet = engine::Color::FromBytes(70, 74, 92);
    static constexpr engine::Color kText = engine::Color::FromBytes(240, 242, 250);
    static constexpr engine::Color kTextQuiet = engine::Color::FromBytes(168, 176, 204);
    static constexpr int kTitleSize = 64;                   // canvas units
    static constexpr int kHeadingSize = 32;                 // canvas units
    static constexpr int kBodySize = 24;                    // canvas units
    static constexpr glm::vec2 kButtonSize{220.0f, 64.0f};  // canvas units

    // A detached root that fills its parent.
    static std::unique_ptr<engine::GameObject> StretchedRoot(std::string name);
    // A child that fills its parent.
    static engine::GameObject& Stretched(engine::GameObject& parent, std::string name);
    // A child placed by one anchor point of the parent and its own pivot, as HUD parts hug the
    // corners of the screen.
    static engine::GameObject& Anchored(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot,
                                        glm::vec2 position, glm::vec2 size);
    // A child of this size whose centre sits `offset` from the parent's centre.
    static engine::GameObject& Centered(engine::GameObject& parent, std::string name, glm::vec2 size, glm::vec2 offset);
    // A plain-colour picture on the object.
    static engine::Image& Fill(engine::GameObject& object, engine::Color color);
    // A label filling a centred rectangle.
    static engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                               glm::vec2 size, glm::vec2 offset, engine::Color color = kText,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // The bar beside a scrolling list: a panel-coloured track with an edge-coloured handle,
    // running bottom to top, its handle this share of the track.
    static engine::Scrollbar& ListScrollbar(engine::GameObject& parent, std::string name, glm::vec2 size,
                                            glm::vec2 offset, float handleShare);
    // A framed panel: an edge picture with the panel colour inset by a few units.
    static engine::GameObject& Panel(engine::GameObject& parent, std::string name, glm::vec2 size, glm::vec2 offset);
    // A button of any size with a caption of this font size; clicks run onClick.
    static engine::Button& SizedButton(engine::GameObject& parent, std::string name, std::string caption,
                                       glm::vec2 size, glm::vec2 offset, engine::Color color, int fontSize,
                                       std::function<void()> onClick);
    // A button with a caption; clicks run onClick.
    static engine::Button& ButtonWithCaption(engine::GameObject& parent, std::string name, std::string caption,
                                             glm::vec2 offset, engine::Color color, std::function<void()> onClick);
};

}  // namespace content
