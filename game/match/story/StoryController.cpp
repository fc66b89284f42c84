#include "game/match/story/StoryController.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/AudioManager.h"
#include "game/core/GlobalGUI.h"
#include "game/core/LoadMainMenu.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/match/story/StoryLevels.h"
#include "game/ui/View.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

void StoryController::Awake() {
    if (!Instance) Instance = this;
}

void StoryController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void StoryController::Start() {
    if (GameManager::I()->gameMode != GameMode::ARCADE) return;
    refect();
    ShowStory();
    engine::PlayerPrefs::SetInt(StoryLevels::kLevelStoryKey, 1);
    // A replayed story match marks its return; the flag is spent here. Whatever the way back,
    // the view left on screen (the result of the fight) gives way to the blank view, or it would
    // stay in front of the map.
    if (engine::PlayerPrefs::GetInt(StoryLevels::kReplayKey, 0) == 1) {
        engine::PlayerPrefs::SetInt(StoryLevels::kReplayKey, 0);
    }
    // Coming straight from the menus, their loading screen lifts as the map appears.
    if (LoadMainMenu* screen = GlobalGUI::I()->loadMainMenu.Get(); screen && screen->gameObject().activeSelf()) {
        screen->HideBackground();
    }
    const View* shown = ViewManager::I()->currentView();
    if (!shown || shown->viewID != ViewIndex::EmptyView || ViewManager::I()->currentViewIndex != ViewIndex::EmptyView) {
        ViewManager::SwitchView(ViewIndex::EmptyView);
    }
}

void StoryController::refect() {
    if (engine::CanvasGroup* group = anim.Get()) {
        group->SetAlpha(0.0f);
        engine::Ref<engine::CanvasGroup> target(group);
        engine::Tween::To<float>(
            *group, [target] { return target ? target->alpha() : 1.0f; },
            [target](float a) {
                if (target) target->SetAlpha(a);
            },
            1.0f, kFlashSeconds);
    }
    Show(loading, true);
    StopSequence(hideLoading_);
    hideLoading_ = StartSequence(HideLoadingLater());
}

engine::Sequence StoryController::HideLoadingLater() {
    co_await engine::WaitSeconds(kLoadingSeconds);
    Show(loading, false);
}

void StoryController::ShowStory() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    Show(StoryList, true);
    Show(SelectCharacter, false);
}

void StoryController::ShowListCharacter() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    refect();
    Show(StoryList, false);
    Show(SelectCharacter, true);
}

void StoryController::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    engine::PlayerPrefs::SetInt(StoryLevels::kLevelStoryKey, 0);
    Show(StoryList, false);
    Show(SelectCharacter, false);
    // The main scene opens on the mode screen behind the loading screen.
    GameManager::I()->ClearToMenu();
    if (LoadMainMenu* screen = GlobalGUI::I()->loadMainMenu.Get()) {
        screen->ShowBackground(SceneIndex::MainScene);
    }
}
