#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/HeadlessAdvertService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "game/core/GlobalGUI.h"
#include "game/core/LoadMainMenu.h"
#include "game/core/SceneIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/match/BattleFlags.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "support/TestGame.h"

namespace match_test {

// The whole game booted headless to the main scene, with the battle's content installed and
// adverts under the test's control.
class BattleWorld {
public:
    explicit BattleWorld(std::uint64_t seed = 12345) : game_(seed) {
        auto adverts = std::make_unique<engine::HeadlessAdvertService>();
        adverts_ = adverts.get();
        engine::Services::SetAdverts(std::move(adverts));
        // The fight's shared flags start as a fresh run has them.
        BattleFlags::Reset();
        content::InstallGame(game_.world());
    }
    ~BattleWorld() { engine::Services::ResetToDefaults(); }

    testing_support::TestGame& game() { return game_; }
    engine::HeadlessAdvertService& adverts() { return *adverts_; }

    // Runs boot until the main scene is up, a view is on screen and the loading screen has gone
    // (the main scene's own switch has finished); false when it never came.
    // The main menu's first visit opens the day's login offer; it is closed, as a player would.
    bool BootToMainScene() {
        const bool booted = game_.RunUntil([] {
            const LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get();
            return engine::World::Current()->scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene &&
                   ViewManager::I()->currentView() != nullptr && loading && !loading->gameObject().activeSelf();
        });
        while (DialogManager::IsInstanceValid()) {
            BaseDialog* dialog = DialogManager::TopDialog();
            if (!dialog) break;
            DialogManager::Hide(dialog);
        }
        return booted;
    }

    // Loads the battle scene with the match rules as they are; true once its controller exists.
    // The menus give way to the blank view first, as the fight preparation does, so no menu
    // button keeps the keyboard focus under the fight.
    bool LoadBattle() {
        if (ViewManager::Instance) ViewManager::SwitchView(ViewIndex::EmptyView);
        engine::World::Current()->scenes().LoadScene(SceneIndex::Battle);
        return game_.RunUntil([] { return InGameManager::Current() != nullptr; }, 10);
    }

    // From a booted game straight into a versus fight, past the first-fight help and the opening;
    // false when the fight never started.
    bool StartVersusFight() {
        if (!BootToMainScene()) return false;
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        GameManager::I()->gameMode = GameMode::VERSUS;
        if (!LoadBattle()) return false;
        return game_.RunUntil([] { return InGameManager::Current()->fightStarted(); });
    }

    // Nobody takes damage from now on, so a test can decide the fight (or let the clock run)
    // without the computer's fighter deciding it first.
    static void Truce() {
        InGameManager* battle = InGameManager::Current();
        for (BaseCharacter* fighter : {battle->playerP1.Get(), battle->npcP2.Get()}) {
            if (fighter) fighter->trainingMode = true;
        }
    }

    // The index of the view on screen, or None.
    static ViewIndex CurrentView() {
        const View* view = ViewManager::I()->currentView();
        return view ? view->viewID : ViewIndex::None;
    }

private:
    testing_support::TestGame game_;
    engine::HeadlessAdvertService* adverts_ = nullptr;
};

}  // namespace match_test
