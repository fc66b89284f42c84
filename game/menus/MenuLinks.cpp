/*
 * Turns a menu button's target into a view switch or a dialog. OpenView and OpenDialog first ask
 * the manager whether the index is registered; if not, they log it, show the message and return
 * false without running the follow-up. A view switch goes through Curtain and may happen after
 * OpenView has returned, while a dialog's follow-up runs before OpenDialog returns.
 */
#include "game/menus/MenuLinks.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/GlobalGUI.h"
#include "game/core/LoadUIView.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/ViewManager.h"

std::string MenuLinks::ComingSoonText(const std::string& what) { return what + " is coming soon."; }

void MenuLinks::Curtain(std::function<void()> callback) {
    // With no curtain to raise, the callback runs at once, so the switch still happens.
    if (LoadUIView* curtain = GlobalGUI::I()->loadUIView.Get()) {
        curtain->StartoadView(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void MenuLinks::LowerCurtain() {
    if (LoadUIView* curtain = GlobalGUI::I()->loadUIView.Get()) curtain->EndLoadView(nullptr);
}

bool MenuLinks::OpenView(ViewIndex view, const std::string& what, std::function<void()> afterSwitch) {
    if (!ViewManager::HasView(view)) {
        engine::Log::Infof("[Menus] {} has no screen yet", ViewIndexName(view));
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(ComingSoonText(what)));
        return false;
    }
    Curtain([view, afterSwitch = std::move(afterSwitch)] {
        ViewManager::SwitchView(view);
        if (afterSwitch) afterSwitch();
    });
    return true;
}

bool MenuLinks::OpenDialog(DialogIndex dialog, const std::string& what, std::function<void()> afterShow) {
    if (!DialogManager::HasDialog(dialog)) {
        engine::Log::Infof("[Menus] {} has no screen yet", DialogIndexName(dialog));
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(ComingSoonText(what)));
        return false;
    }
    DialogManager::Show(dialog);
    if (afterShow) afterShow();
    return true;
}
