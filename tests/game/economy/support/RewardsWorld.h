#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/HeadlessAdvertService.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/content/GameContent.h"
#include "game/core/DateTime.h"
#include "game/core/DateTimeHelper.h"
#include "game/core/GlobalGUI.h"
#include "game/core/LoadMainMenu.h"
#include "game/core/SceneIndex.h"
#include "game/economy/DialyRewardLadder.h"
#include "game/save/DataManager.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "support/TestGame.h"

namespace economy_test {

inline DateTime At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s);
}

// The whole game booted headless to the main scene on a fixed clock, adverts under the test's
// control (none ready until the test says so).
class RewardsWorld {
public:
    explicit RewardsWorld(DateTime now = At(2024, 3, 9), std::uint64_t seed = 12345) : game_(seed) {
        DateTimeHelper::SetNow(now);
        auto adverts = std::make_unique<engine::HeadlessAdvertService>();
        adverts_ = adverts.get();
        engine::Services::SetAdverts(std::move(adverts));
        content::InstallGame(game_.world());
        booted_ = game_.RunUntil([] {
            return engine::World::Current()->scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene &&
                   ViewManager::I()->currentView() != nullptr;
        });
        // The loading screen fades away before the menus take taps.
        booted_ = booted_ && game_.RunUntil([] {
            const LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get();
            return !loading || !loading->gameObject().activeInHierarchy();
        });
        ForgetTheFirstMenuVisit(now);
    }
    ~RewardsWorld() {
        engine::Services::ResetToDefaults();
        DateTimeHelper::UseDeviceClock();
    }

    // The main menu's first set-up offered the day's login reward: its dialog is closed and the
    // ladder is put back as it was before, so each test starts from a player who has not yet
    // visited the menu on any day.
    static void ForgetTheFirstMenuVisit(DateTime now) {
        while (BaseDialog* dialog = DialogManager::TopDialog()) DialogManager::Hide(dialog);
        engine::PlayerPrefs::DeleteKey(now.Date().ToMonthDayYear());
        engine::PlayerPrefs::DeleteKey(DialyRewardLadder::kLastDayKey);
        engine::PlayerPrefs::DeleteKey(DialyRewardLadder::kIndexKey);
        for (int day = 0; day < DialyRewardLadder::kDays; ++day) engine::PlayerPrefs::DeleteKey(DialyRewardLadder::kRewardKey + std::to_string(day));
    }

    bool booted() const { return booted_; }
    testing_support::TestGame& game() { return game_; }
    engine::HeadlessAdvertService& adverts() { return *adverts_; }
    DataManager& profile() { return *DataManager::I(); }

    // Shows a view and runs until it is on screen.
    bool ShowView(ViewIndex index) {
        ViewManager::SwitchView(index);
        return game_.RunUntil([index] {
            const View* view = ViewManager::I()->currentView();
            return view && view->viewID == index && !ViewManager::I()->nextView();
        });
    }
    // A tap on the element at this path under the menu canvas; the error when it missed.
    std::string Click(const std::string& path) {
        const engine::UiPathClick result = engine::UiTestDriver::ClickPath("MenuCanvas/" + path);
        game_.Frames(1);
        return result.ok ? std::string() : result.error;
    }
    // The open dialog on top, or nullptr.
    static BaseDialog* TopDialog() {
        const auto& stack = DialogManager::I()->dialogStack();
        return stack.empty() ? nullptr : stack.back().Get();
    }
    // The text of the label at this path, or "<missing>".
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = engine::UiTestDriver::FindByPath("MenuCanvas/" + path);
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }
    static bool ActiveAt(const std::string& path) {
        engine::GameObject* object = engine::UiTestDriver::FindByPath("MenuCanvas/" + path);
        return object && object->activeInHierarchy();
    }

private:
    testing_support::TestGame game_;
    engine::HeadlessAdvertService* adverts_ = nullptr;
    bool booted_ = false;
};

}  // namespace economy_test
