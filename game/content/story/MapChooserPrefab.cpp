/*
 * Builds the arena chooser as a tree of UI objects and connects it to a changeMap component. The
 * cards lie side by side on one strip, which changeMap receives as Content, so moving the strip
 * moves them together. The two buttons call back into the component, which also gets the label for
 * the arena's name. The root stays inactive until these pointers are set.
 */
#include "game/content/story/MapChooserPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"
#include "game/match/story/changeMap.h"

namespace content {
namespace {

using engine::Color;

constexpr Color kCardColors[changeMap::kMaps] = {Color::FromBytes(170, 92, 48), Color::FromBytes(60, 40, 120),
                                                 Color::FromBytes(84, 90, 104)};
constexpr float kCardStep[changeMap::kMaps] = {0.0f, 250.0f, 502.0f};  // canvas units along the strip

}  // namespace

changeMap& MapChooserPrefab::Build(engine::GameObject& parent, glm::vec2 offset) {
    engine::GameObject& root = UiBuild::Centered(parent, "changeMap", {kCardSize.x + 140.0f, kCardSize.y + 60.0f}, offset);
    root.SetActive(false);  // wired before it wakes
    changeMap* chooser = root.AddComponent<changeMap>();
    engine::GameObject& frame = UiBuild::Centered(root, "Frame", kCardSize + glm::vec2(8.0f), {0.0f, 14.0f});
    UiBuild::Fill(frame, UiBuild::kAccent).SetRaycastTarget(false);
    engine::GameObject& strip = UiBuild::Centered(root, "Content", kCardSize, {0.0f, 14.0f});
    for (int i = 0; i < changeMap::kMaps; ++i) {
        // A card is 240 units wide, so steps of 250 and 502 leave gaps of 10 and 12 units between
        // neighbours.
        engine::GameObject& card = UiBuild::Centered(strip, "Map" + std::to_string(i), kCardSize, {kCardStep[i], 0.0f});
        UiBuild::Fill(card, kCardColors[i]).SetRaycastTarget(false);
        UiBuild::Label(card, "Name", changeMap::kMapNames[i], 18, kCardSize, {0.0f, 0.0f});
    }
    chooser->Content = &strip.transform();
    // The handlers hold this Ref and test it at each press, so a press does nothing once it is
    // empty.
    engine::Ref<changeMap> target(chooser);
    // Half a card plus 40 puts the button's centre 160 units left of the middle, level with the
    // strip.
    engine::Button& previous = UiBuild::ButtonWithCaption(root, "BtnPrevious", "<", {-(kCardSize.x / 2.0f + 40.0f), 14.0f},
                                                          UiBuild::kButton, [target] {
                                                              if (target) target->NextLeft();
                                                          });
    static_cast<engine::RectTransform&>(previous.gameObject().transform()).SetSizeDelta({56.0f, 56.0f});
    engine::Button& next = UiBuild::ButtonWithCaption(root, "BtnNext", ">", {kCardSize.x / 2.0f + 40.0f, 14.0f},
                                                      UiBuild::kButton, [target] {
                                                          if (target) target->NextRight();
                                                      });
    static_cast<engine::RectTransform&>(next.gameObject().transform()).SetSizeDelta({56.0f, 56.0f});
    // The order is previous, then next.
    chooser->btnNext = {&previous.gameObject(), &next.gameObject()};
    chooser->NameMap = &UiBuild::Label(root, "NameMap", "", UiBuild::kBodySize, {360.0f, 36.0f},
                                       {0.0f, -kCardSize.y / 2.0f - 18.0f}, UiBuild::kAccent);
    // Content, btnNext and NameMap are all set by now, so changeMap wakes with its parts in place.
    root.SetActive(true);
    return *chooser;
}

}  // namespace content
