/*
 * Makes the economy screens reachable: one call registers their prefabs and installs the menu
 * hooks, the other gives the scripted input two words that open screens by name. Both words search
 * an enum for a matching index name and hand that index to ViewManager or DialogManager. A handler
 * that can't use its arguments fills error and returns false.
 */
#include "game/content/economy/EconomyContent.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.h"
#include "game/content/economy/ExchangePrefabs.h"
#include "game/content/economy/ShopPrefabs.h"
#include "game/data/DialogIndex.h"
#include "game/economy/EconomyMenuHooks.h"
#include "game/ui/DialogManager.h"
#include "game/data/ViewIndex.h"
#include "game/ui/ViewManager.h"

namespace content {
namespace {

// Inclusive ends of the name searches below. An enumerator added after Reborn or MoveList stays
// out of a script's reach until these constants move with it.
constexpr int kLastViewIndex = static_cast<int>(ViewIndex::Reborn);
constexpr int kLastDialogIndex = static_cast<int>(DialogIndex::MoveList);

}  // namespace

void EconomyContent::Register() {
    ShopPrefabs::Register();
    ExchangePrefabs::Register();
    EconomyMenuHooks::Install();
}

void EconomyContent::RegisterScriptCommands(engine::ScriptedInputSource& script) {
    script.SetCommandHandler("view", [](const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "view takes one view name, e.g. ShopView";
            return false;
        }
        for (int i = 0; i <= kLastViewIndex; ++i) {
            const auto index = static_cast<ViewIndex>(i);
            // The comparison is exact, so case matters, and the first match ends the search.
            if (ViewIndexName(index) == args[0]) {
                ViewManager::SwitchView(index);
                return true;
            }
        }
        error = "no view is named \"" + args[0] + "\"";
        return false;
    });
    script.SetCommandHandler("dialog", [](const std::vector<std::string>& args, std::string& error) {
        if (args.empty() || args.size() > 2) {
            error = "dialog takes a dialog name, e.g. BoosterDialog, and for BuyACharacterDialog the slot";
            return false;
        }
        for (int i = 0; i <= kLastDialogIndex; ++i) {
            const auto index = static_cast<DialogIndex>(i);
            if (DialogIndexName(index) != args[0]) continue;
            // With the name alone this block is skipped, and the slot stored earlier stays as it
            // was.
            if (args.size() == 2) {
                // The unlock dialog shows the locked slot a selection screen stores before opening it.
                int slot = -1;
                const auto [end, problem] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), slot);
                // from_chars stops at the first character it can't use, so "3x" leaves end short
                // of the argument's end and is refused, as are "-1" and an empty string.
                if (index != DialogIndex::BuyACharacterDialog || problem != std::errc() ||
                    end != args[1].data() + args[1].size() || slot < 0) {
                    error = "only BuyACharacterDialog takes a second argument, a roster slot";
                    return false;
                }
                ViewManager::Setlockchar(slot);
            }
            DialogManager::Show(index);
            return true;
        }
        error = "no dialog is named \"" + args[0] + "\"";
        return false;
    });
}

}  // namespace content
