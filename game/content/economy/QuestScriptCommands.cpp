/*
 * Installs three script commands on an input source. Each handler checks its arguments first and,
 * on a bad call, writes a message to error and returns false before changing anything. The
 * handlers capture nothing and act on shared state, so gift-online needs its prefab registered and
 * a view showing beforehand.
 */
#include "game/content/economy/QuestScriptCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/resources/Resources.h"
#include "game/content/economy/QuestDialogPrefabs.h"
#include "game/core/DateTime.h"
#include "game/core/DateTimeHelper.h"
#include "game/economy/DailyTaskMenu.h"
#include "game/ui/ViewManager.h"

namespace content {
namespace {

using Args = std::vector<std::string>;

// Writes error on failure alone, so a handler can return false straight away.
bool OneArgument(const Args& args, const char* command, std::string& error) {
    if (args.size() == 1) return true;
    error = std::string(command) + " takes one argument";
    return false;
}

}  // namespace

void QuestScriptCommands::Register(engine::ScriptedInputSource& script) {
    script.SetCommandHandler("now", [](const Args& args, std::string& error) {
        if (!OneArgument(args, "now", error)) return false;
        const std::optional<DateTime> at = DateTime::ParseIso8601(args[0]);
        if (!at) {
            error = "now: \"" + args[0] + "\" is not a date and time like 2024-03-09T10:00:00";
            return false;
        }
        // Reached with a parsed time, so a bad date leaves the clock as it was.
        DateTimeHelper::SetNow(*at);
        return true;
    });
    script.SetCommandHandler("menu-visit", [](const Args& args, std::string& error) {
        if (!args.empty()) {
            error = "menu-visit takes no arguments";
            return false;
        }
        // The save store is prepared before the login offer, the order the menu follows.
        DailyTaskMenu::PrepareSaveStore();
        DailyTaskMenu::OfferLoginReward();
        return true;
    });
    script.SetCommandHandler("gift-online", [](const Args& args, std::string& error) {
        if (!args.empty()) {
            error = "gift-online takes no arguments";
            return false;
        }
        // The manager may not exist yet, so a missing one counts as no view.
        View* view = ViewManager::Instance ? ViewManager::Instance->currentView() : nullptr;
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(QuestDialogPrefabs::kGiftOnlinePrefab);
        if (!view || !prefab) {
            error = "gift-online: no view is on screen to place the gift on";
            return false;
        }
        // Parented to the view's transform, so the widget belongs to that view.
        engine::Instantiate(*prefab, &view->transform());
        return true;
    });
}

}  // namespace content
