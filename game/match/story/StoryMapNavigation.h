#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class StoryList;
class DialogEnemyStory;

// Keyboard and controller play of the level map: left and right move a visible focus between
// the open levels (the map scrolls to the focused one's chapter), Enter or A opens the focused
// level's fight panel and starts the fight from it, Escape or B closes the panel or leaves the
// campaign.
class StoryMapNavigation : public engine::Component {
public:
    static constexpr float kStickThreshold = 0.5f;

    engine::Ref<StoryList> map;
    engine::Ref<DialogEnemyStory> dialog;
    engine::Ref<engine::RectTransform> focusRing;  // moved onto the focused level button

    int focus() const { return focus_; }
    // Moves the focus by this many open levels (clamped to the open ones).
    void Step(int delta);
    void Press();
    void Back();

    void OnEnable() override;
    void Update() override;

private:
    void PlaceRing();

    int focus_ = 0;
    int heldDirection_ = 0;  // the stick's side last frame: a move needs a fresh push
    std::int64_t shownFrame_ = -1;  // the frame the map was last shown in
};
