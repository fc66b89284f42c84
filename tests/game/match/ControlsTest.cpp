#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/content/battle/BattleHudPrefab.h"
#include "game/match/OnScreenControls.h"
#include "game/match/VirtualStick.h"
#include "support/TestGame.h"

namespace {

using engine::VirtualInput;

class OnScreenControlsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::EventSystem::Reset(); }
    void TearDown() override { engine::EventSystem::Reset(); }

    void BuildHud() {
        content::BattleHudPrefab::Parts parts = content::BattleHudPrefab::Build();
        controls = parts.controls;
        game.world().Adopt(std::move(parts.root));
        game.Frames(1);
    }

    // The screen point at the centre of the element at this path, plus an offset in canvas units.
    static glm::vec2 ScreenAt(const char* path, glm::vec2 canvasOffset = glm::vec2(0.0f)) {
        engine::GameObject* element = engine::UiTestDriver::FindByPath(path);
        EXPECT_NE(element, nullptr) << path;
        const glm::vec3 centre = static_cast<engine::RectTransform&>(element->transform()).worldCenter();
        return engine::Canvas::CanvasToScreen(glm::vec2(centre.x, centre.y) + canvasOffset);
    }

    testing_support::TestGame game;
    OnScreenControls* controls = nullptr;
};

TEST_F(OnScreenControlsTest, EachButtonHoldsItsControlWhileAFingerIsOnIt) {
    BuildHud();
    const char* kButtons[] = {"ATK", "BLOCK", "KI", "CHARGE", "TELEPORT", "PUNCH", "DASK", "VORTHA"};
    for (const char* control : kButtons) {
        const std::string path = std::string("InGameGUI/OnScreenControls/Btn_") + control;
        const glm::vec2 at = ScreenAt(path.c_str());
        engine::EventSystem::PointerDown(1, at);
        game.Frames(1);
        EXPECT_TRUE(VirtualInput::GetButton(control)) << control;
        EXPECT_TRUE(VirtualInput::GetButtonDown(control)) << control;
        EXPECT_EQ(VirtualInput::lastSource(), engine::InputSource::Pointer);
        engine::EventSystem::PointerUp(1, at);
        game.Frames(1);
        EXPECT_FALSE(VirtualInput::GetButton(control)) << control;
    }
}

TEST_F(OnScreenControlsTest, TwoFingersOnOneButtonLetGoWithTheLast) {
    BuildHud();
    const glm::vec2 atk = ScreenAt("InGameGUI/OnScreenControls/Btn_ATK");
    engine::EventSystem::PointerDown(0, atk);
    engine::EventSystem::PointerDown(1, atk + glm::vec2(5.0f));
    engine::EventSystem::PointerUp(0, atk);
    game.Frames(1);
    EXPECT_TRUE(VirtualInput::GetButton("ATK"));
    engine::EventSystem::PointerUp(1, atk + glm::vec2(5.0f));
    game.Frames(1);
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
}

TEST_F(OnScreenControlsTest, ATapOnEmptyScreenIsTheStrugglePush) {
    BuildHud();
    engine::EventSystem::ClickAt(engine::Canvas::CanvasToScreen({640.0f, 300.0f}));
    game.Frames(1);
    EXPECT_TRUE(VirtualInput::GetButtonDown("SCREEN_TAB"));
}

TEST_F(OnScreenControlsTest, TheStickGivesADirectionOutsideItsDeadZone) {
    BuildHud();
    const char* kStick = "InGameGUI/OnScreenControls/Stick";
    const glm::vec2 centre = ScreenAt(kStick);
    const float travel = VirtualStick::kDefaultTravel;
    engine::EventSystem::PointerDown(2, centre);
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {travel * 0.5f, travel * 0.5f}));
    game.Frames(1);
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 0.5f, 0.02f);
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.5f, 0.02f);
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {-3.0f * travel, 0.0f}));  // past the rim: full left
    game.Frames(1);
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), -1.0f, 0.02f);
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {travel * 0.1f, 0.0f}));  // inside the dead zone
    game.Frames(1);
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {0.0f, -travel}));
    engine::EventSystem::PointerUp(2, ScreenAt(kStick, {0.0f, -travel}));
    game.Frames(1);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(OnScreenControlsTest, TheControlsFollowTheHandsInUse) {
    BuildHud();
    engine::CanvasGroup* group = controls->group.Get();
    ASSERT_NE(group, nullptr);
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", true);
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", false);
    game.Seconds(OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 0.0f);
    // Hidden controls still take a touch, and the touch brings them back.
    const glm::vec2 atk = ScreenAt("InGameGUI/OnScreenControls/Btn_ATK");
    engine::EventSystem::ClickAt(atk);
    game.Frames(1);
    EXPECT_TRUE(VirtualInput::GetButtonDown("ATK"));
    game.Seconds(OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 1.0f);
    VirtualInput::SetButton(engine::InputSource::Controller, "BLOCK", true);
    game.Seconds(OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(OnScreenControlsTest, TheSettingKeepsThemOnOrOff) {
    engine::PlayerPrefs::SetInt(OnScreenControls::kSettingKey, OnScreenControls::AlwaysOn);
    BuildHud();
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", true);
    game.Seconds(0.5f);
    EXPECT_EQ(controls->group->alpha(), 1.0f);
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", false);

    engine::PlayerPrefs::SetInt(OnScreenControls::kSettingKey, OnScreenControls::AlwaysOff);
    controls->gameObject().SetActive(false);
    controls->gameObject().SetActive(true);
    engine::EventSystem::ClickAt(ScreenAt("InGameGUI/OnScreenControls/Btn_ATK"));
    game.Seconds(0.5f);
    EXPECT_EQ(controls->group->alpha(), 0.0f);
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    EXPECT_FALSE(controls->group->blocksRaycasts());  // the tap went through to the screen's tap area
}

}  // namespace
