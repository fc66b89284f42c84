/*
 * Turns stick, key and button input into moves of a focus ring over the level map. Update reads
 * the input and calls Step, Press or Back, and these go to the open fight panel first, or else to
 * the map or the scene's controller. The focused level lives only in focus_; it becomes the stored
 * current level when Press passes it to StoryList.
 */
#include "game/match/story/StoryMapNavigation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/RectTransform.h"
#include "game/match/story/DialogEnemyStory.h"
#include "game/match/story/StoryController.h"
#include "game/match/story/StoryLevels.h"
#include "game/match/story/StoryList.h"

namespace {

bool DialogOpen(const engine::Ref<DialogEnemyStory>& dialog) {
    return dialog && dialog->gameObject().activeInHierarchy();
}

}  // namespace

void StoryMapNavigation::OnEnable() {
    // Starts on the level chosen last, pulled down to the newest open one if it is higher: stored
    // 12 with newest 9 focuses 9.
    focus_ = std::clamp(StoryLevels::CurrentLevel(), 0, StoryLevels::NewestLevel());
    heldDirection_ = 0;
    shownFrame_ = static_cast<std::int64_t>(engine::Time::frameCount());
    PlaceRing();
}

void StoryMapNavigation::Step(int delta) {
    if (DialogOpen(dialog)) return;
    // The second limit keeps the focus at 35 or below even if the stored progress is higher.
    const int newest = std::min(StoryLevels::NewestLevel(), StoryLevels::kLevelCount - 1);
    focus_ = std::clamp(focus_ + delta, 0, newest);
    if (StoryList* list = map.Get()) list->ScrollToChapterOf(focus_);
    PlaceRing();
}

void StoryMapNavigation::Press() {
    if (DialogOpen(dialog)) {
        dialog->OnNext();
        return;
    }
    if (StoryList* list = map.Get()) list->ChooseStoryLevel(focus_);
}

void StoryMapNavigation::Back() {
    if (DialogOpen(dialog)) {
        if (StoryList* list = map.Get()) list->CloseDialog();
        return;
    }
    if (StoryController* controller = StoryController::Instance.Get()) controller->OnBack();
}

void StoryMapNavigation::PlaceRing() {
    engine::RectTransform* ring = focusRing.Get();
    StoryList* list = map.Get();
    if (!ring || !list || focus_ >= static_cast<int>(list->ListLevel.size())) return;
    engine::GameObject* button = list->ListLevel[static_cast<size_t>(focus_)].Get();
    if (!button) return;
    // The parent has to change first, since the zero position set next is relative to the button.
    ring->SetParent(&button->transform(), false);
    ring->SetAnchoredPosition({0.0f, 0.0f});
    ring->gameObject().SetActive(true);
}

void StoryMapNavigation::Update() {
    // The key that brought the map back (the fighter list's back key, say) was that screen's.
    if (static_cast<std::int64_t>(engine::Time::frameCount()) == shownFrame_) return;
    const float x = engine::VirtualInput::GetAxis("Horizontal");
    const int direction = x > kStickThreshold ? 1 : (x < -kStickThreshold ? -1 : 0);
    // One push gives one step: holding right for ten frames moves once. Swinging from right
    // straight to left moves at once, as the direction differs from the held one.
    if (direction != 0 && direction != heldDirection_) Step(direction);
    heldDirection_ = direction;
    if (engine::VirtualInput::GetButtonDown("SCREEN_TAB") || engine::VirtualInput::GetButtonDown("ATK")) Press();
    if (engine::VirtualInput::GetButtonDown(engine::KeyBindings::kBackButton) ||
        engine::VirtualInput::GetButtonDown("BLOCK")) {
        Back();
    }
}
