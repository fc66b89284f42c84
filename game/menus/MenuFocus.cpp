/*
 * Decides which screen holds the focus and what the back key and the pause button do there.
 * Install registers Scope and BackFallback with the focus navigator and adds an input-phase system
 * that watches the pause button. BackFallback handles an open dialog itself and passes other cases
 * to TogglePause, which the pause button calls directly.
 */
#include "game/menus/MenuFocus.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "game/match/InGameGUI.h"
#include "game/match/PauseView.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ModalPanel.h"
#include "game/ui/View.h"
#include "game/ui/ViewManager.h"

namespace {

engine::GameObject* ShownPopup(engine::GameObject& under) {
    std::vector<ModalPanel*> popups;
    under.GetComponentsInChildren<ModalPanel>(popups);
    // Searched from the end, so of several active pop-ups the last one found wins; inactive ones
    // are passed over.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if ((*it)->isActiveAndEnabled()) return &(*it)->gameObject();
    }
    return nullptr;
}

}  // namespace

engine::GameObject* MenuFocus::Scope() {
    if (!DialogManager::IsInstanceValid()) return nullptr;
    if (BaseDialog* dialog = DialogManager::TopDialog()) return &dialog->gameObject();
    if (!ViewManager::Instance) return nullptr;
    View* view = ViewManager::Instance->currentView();
    if (!view) return nullptr;
    // A pop-up shown inside the view, else on a canvas of the scene (the story's panels), takes
    // the focus while it is open (the last one shown on top).
    if (engine::GameObject* popup = ShownPopup(view->gameObject())) return popup;
    if (engine::World* world = engine::World::Current()) {
        for (const auto& root : world->scenes().GetActiveScene().roots()) {
            if (!root->activeInHierarchy() || !root->GetComponent<engine::Canvas>()) continue;
            // Canvases are tried in the order of the scene's roots, and the first with an open
            // pop-up wins.
            if (engine::GameObject* popup = ShownPopup(*root)) return popup;
        }
    }
    return &view->gameObject();
}

bool MenuFocus::TogglePause() {
    if (!ViewManager::Instance) return false;
    View* view = ViewManager::Instance->currentView();
    // Checked before the HUD conditions below, because the pause screen is itself a current view
    // and would fail the EmptyView test.
    if (auto* pause = dynamic_cast<PauseView*>(view)) {
        pause->OnResume();
        return true;
    }
    InGameGUI* hud = InGameGUI::Current();
    if (!hud || (DialogManager::IsInstanceValid() && DialogManager::TopDialog())) return false;
    // A fight can be paused only while no other view lies over it.
    if (view && view->viewID != ViewIndex::EmptyView) return false;
    engine::GameObject* menu = hud->menuBtn.Get();
    engine::Button* button = menu ? menu->GetComponent<engine::Button>() : nullptr;
    // Pausing goes through the HUD's own menu button, so the result is whatever that press
    // reports, and a missing button gives false.
    return button && button->Press();
}

void MenuFocus::BackFallback(engine::GameObject* scope) {
    if (BaseDialog* dialog = DialogManager::IsInstanceValid() ? DialogManager::TopDialog() : nullptr; dialog && scope == &dialog->gameObject()) {
        std::vector<engine::Button*> buttons;
        scope->GetComponentsInChildren<engine::Button>(buttons);
        // Hidden or disabled buttons do not count: a dialog with two buttons, one of them
        // disabled, is treated as having one.
        std::erase_if(buttons, [](engine::Button* b) { return !b->isActiveAndEnabled() || !b->IsInteractable(); });
        if (buttons.size() == 1) {
            buttons.front()->Press();
        } else {
            DialogManager::Hide(dialog);
        }
        // Ends here so that one press of the back key cannot close the dialog and then pause the
        // fight as well.
        return;
    }
    TogglePause();
}

void MenuFocus::Install(engine::World& world) {
    engine::FocusNavigator::SetScopeProvider([] { return Scope(); });
    engine::FocusNavigator::SetBackFallback([](engine::GameObject* scope) { BackFallback(scope); });
    world.AddSystem(engine::FramePhase::Input, [] {
        // Looked up once: names stay registered for the whole run.
        static const engine::InputId pause = engine::VirtualInput::Id(kPauseButton);
        if (engine::VirtualInput::GetButtonDown(pause)) TogglePause();
    });
}
