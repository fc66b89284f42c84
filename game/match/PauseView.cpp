/*
 * Stops the fight by setting the global time scale to zero as the view comes in, and sends each
 * button its own way from there. Resuming and leaving set the scale back to one themselves; the
 * help and move list buttons leave it at zero.
 */
#include "game/match/PauseView.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/audio/AudioManager.h"
#include "game/core/GlobalGUI.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/match/InGameManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"

// The battle hears of the pause before the clock stops; OnResume starts the clock before telling
// the battle.
bool PauseView::PreWalkIn() {
    if (InGameManager* battle = InGameManager::Current()) battle->OnPause();
    engine::Time::SetTimeScale(0.0f);
    return true;
}

void PauseView::OnResume() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    engine::Time::SetTimeScale(1.0f);
    if (InGameManager* battle = InGameManager::Current()) battle->OnResume();
    ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, nullptr);
}

void PauseView::OnHelp() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, nullptr);
    DialogManager::Show(DialogIndex::Help);
}

// Unlike OnHelp, this does not send the view away, so the pause screen is still there under the
// dialog.
void PauseView::OnMoveList() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::MoveList);
}

void PauseView::OnExit() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    // The scale is global, so leaving it at zero would carry the standstill out of the fight.
    engine::Time::SetTimeScale(1.0f);
    engine::IAdvertService& adverts = engine::Services::Adverts();
    if (adverts.IsInterstitialReady()) adverts.ShowInterstitial();
    if (GameManager::I()->gameMode == GameMode::ARCADE) {
        engine::World::Current()->scenes().LoadScene(SceneIndex::kLevelStory);
        engine::PlayerPrefs::SetInt(kLevelStoryKey, 1);
    } else {
        GameManager::I()->ClearToMenu();
        ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, [] {
            if (LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get()) loading->ShowBackground(SceneIndex::MainScene);
        });
    }
    AudioManager::I()->StopMusic();
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
}
