#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// Drives the story scene's two panels, the level map and the story fighter list, while the view
// manager shows the blank view. Loading the "LevelStory" scene in the story mode is all it takes
// to open the campaign: the controller shows the level map and clears the view on screen.
class StoryController : public engine::Component {
public:
    static constexpr float kLoadingSeconds = 1.0f;  // game time the loading overlay covers a change
    static constexpr float kFlashSeconds = 0.35f;   // game time of the panel-change fade

    // Set when the first controller of a scene wakes (and again after it is destroyed).
    static inline engine::Ref<StoryController> Instance;

    engine::Ref<engine::GameObject> StoryList;        // the level map panel
    engine::Ref<engine::GameObject> SelectCharacter;  // the story fighter list panel
    engine::Ref<engine::CanvasGroup> anim;            // faded in on every panel change
    engine::Ref<engine::GameObject> loading;          // covers the panels during a change

    // Shows the level map.
    void ShowStory();
    // Shows the fighter list.
    void ShowListCharacter();
    // The panel-change flourish: the fade, and the loading overlay for one second.
    void refect();
    // Leaves the campaign for the mode screen.
    void OnBack();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence HideLoadingLater();

    engine::SequenceHandle hideLoading_;
};
