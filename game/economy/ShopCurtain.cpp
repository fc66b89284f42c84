/*
 * Passes curtain calls from the shop screens to the global loading view, looking it up afresh on
 * each call.
 */
#include "game/economy/ShopCurtain.h"

#include <utility>

#include "engine/core/World.h"
#include "game/core/GlobalGUI.h"
#include "game/core/LoadUIView.h"

namespace {

LoadUIView* Curtain() {
    GlobalGUI* gui = GlobalGUI::IsInstanceValid() ? GlobalGUI::I() : engine::FindObjectOfType<GlobalGUI>();
    return gui ? gui->loadUIView.Get() : nullptr;
}

}  // namespace

void ShopCurtain::Raise(std::function<void()> callback) {
    if (LoadUIView* curtain = Curtain()) {
        // The curtain takes over the callback here; without one, it runs below before Raise
        // returns.
        curtain->StartoadView(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void ShopCurtain::Lower() {
    if (LoadUIView* curtain = Curtain()) curtain->EndLoadView();
}
