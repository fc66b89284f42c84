#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/HeadlessAdvertService.h"
#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "game/core/DateTime.h"
#include "game/core/DateTimeHelper.h"
#include "game/core/GlobalGUI.h"
#include "game/core/LoadMainMenu.h"
#include "game/core/SceneIndex.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "support/TestGame.h"

namespace menu_test {

// The whole game, headless, on a fixed clock, up to the main menu.
class MenuWorld {
public:
    explicit MenuWorld(DateTime now = *DateTime::FromParts(2026, 12, 24, 10, 0, 0), std::uint64_t seed = 4242)
        : game_(seed) {
        DateTimeHelper::SetNow(now);
        engine::Services::SetAdverts(std::make_unique<engine::HeadlessAdvertService>());
        content::InstallGame(game_.world());
    }
    ~MenuWorld() {
        DateTimeHelper::UseDeviceClock();
        engine::Services::ResetToDefaults();
    }

    testing_support::TestGame& game() { return game_; }

    // Boot until the main menu has walked in and the loading screen is gone.
    bool Boot() {
        return game_.RunUntil([] {
            const LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get();
            return engine::World::Current()->scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene &&
                   Current() == ViewIndex::MenuView && loading && !loading->gameObject().activeSelf();
        });
    }
    // The view on screen, or None.
    static ViewIndex Current() {
        const ::View* view = ViewManager::IsInstanceValid() ? ViewManager::I()->currentView() : nullptr;
        return view ? view->viewID : ViewIndex::None;
    }
    template <class T>
    static T* Shown() {
        return ViewManager::I()->currentView() ? dynamic_cast<T*>(ViewManager::I()->currentView()) : nullptr;
    }
    // Runs until this view is on screen (and the curtain is down).
    bool RunUntilView(ViewIndex index, int frames = 300) {
        return game_.RunUntil([index] { return Current() == index; }, frames) && (game_.Frames(15), true);
    }
    // The open dialogs, the top one last, by index.
    static std::vector<DialogIndex> Dialogs() {
        std::vector<DialogIndex> out;
        for (const auto& d : DialogManager::I()->dialogStack()) {
            if (d) out.push_back(d->dialogID);
        }
        return out;
    }
    // Closes every open dialog.
    static void CloseDialogs() {
        while (DialogManager::TopDialog()) DialogManager::Hide(DialogManager::TopDialog());
    }

private:
    testing_support::TestGame game_;
};

}  // namespace menu_test
