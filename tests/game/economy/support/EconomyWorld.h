#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/core/GlobalGUI.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/economy/ShopFighterInfo.h"
#include "game/match/support/BattleWorld.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/ViewManager.h"

namespace economy_test {

// The whole game booted headless to the main scene, with a helper per screen: switch to a view,
// tap by path, read a label, and read back what reached the disk.
class EconomyWorld : public ::testing::Test {
protected:
    static constexpr const char* kShop = "MenuCanvas/ViewManager/ShopView/";
    static constexpr const char* kExchange = "MenuCanvas/ViewManager/IAPShopView/";
    static constexpr const char* kDialogs = "MenuCanvas/DialogManager/";

    void SetUp() override {
        ASSERT_TRUE(world.BootToMainScene());
        // The main scene's loading screen takes every tap until it has gone.
        ASSERT_TRUE(world.game().RunUntil([] {
            const LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get();
            return !loading || !loading->gameObject().activeInHierarchy();
        }));
        // The main menu's first visit of the day offers the login reward over every screen; the
        // shop's tests start with it closed.
        for (int i = 0; i < 4 && DialogManager::TopDialog(); ++i) {
            DialogManager::Hide();
            world.game().Frames(2);
        }
    }

    // Switches to the view and runs until it has walked in.
    void Open(ViewIndex index) {
        ViewManager::SwitchView(index);
        ASSERT_TRUE(world.game().RunUntil([index] { return match_test::BattleWorld::CurrentView() == index; }, 300));
        world.game().Frames(20);
    }

    // Taps the element at this path and runs one frame.
    void Tap(const std::string& path) {
        const engine::UiPathClick click = engine::UiTestDriver::ClickPath(path);
        ASSERT_TRUE(click.ok) << path << ": " << click.error;
        world.game().Frames(1);
    }

    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = engine::UiTestDriver::FindByPath(path);
        if (!object) return "<missing " + path + ">";
        const auto* text = object->GetComponent<engine::Text>();
        return text ? text->text() : "<no text at " + path + ">";
    }

    static bool Shown(const std::string& path) { return engine::UiTestDriver::FindByPath(path) != nullptr; }

    static bool Pressable(const std::string& path) {
        engine::GameObject* object = engine::UiTestDriver::FindByPath(path);
        const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }

    // The message of the message dialog on top, or "" when none is open.
    static std::string OpenMessage() {
        auto* dialog = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
        if (!dialog || !dialog->gameObject().activeInHierarchy() || !dialog->msg) return "";
        return dialog->msg->text();
    }

    static void SetBalances(int zeni, int diamonds) {
        DataManager::I()->saveData.SetZeni(zeni);
        DataManager::I()->saveData.SetDiamond(diamonds);
        DataManager::I()->SaveGameData();
    }

    static bool Owns(int slot) {
        const ConfigFighterRecord* record = ShopFighterInfo::Record(slot);
        return record && DataManager::I()->IsUnlockCharacter(record->name);
    }

    // The preferences file as it is on disk now.
    nlohmann::json OnDisk() {
        std::ifstream in(world.game().dataDir() / engine::PlayerPrefs::kFileName);
        return nlohmann::json::parse(in);
    }

    // The profile stored on disk now.
    nlohmann::json ProfileOnDisk() {
        return nlohmann::json::parse(OnDisk()["strings"][DataManager::kSaveKey].get<std::string>());
    }

    // Forgets everything in memory and reads the preferences and the profile back, as a restart
    // after the process was killed would.
    static void Restart() {
        engine::PlayerPrefs::Load();
        DataManager::I()->LoadSaveGameData();
    }

    match_test::BattleWorld world;
};

}  // namespace economy_test
