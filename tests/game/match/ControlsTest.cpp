/*
 * Presses the on-screen buttons and the stick with simulated fingers and checks what VirtualInput
 * then reports. Most tests build only the battle HUD: a touch enters engine::EventSystem at a
 * screen point worked out from the element's place on the canvas, a frame runs, and the control is
 * read. Other tests follow the alpha of the controls' group as input moves between touch, keyboard
 * and controller, or store a setting or layout before the HUD is built. One test loads a real
 * battle, since it needs the fight's camera to find the ground line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/render/Camera.h"
#include "game/combat/BaseCharacter.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"
#include "game/content/battle/BattleHudPrefab.h"
#include "game/match/OnScreenControls.h"
#include "game/match/OnScreenControlsLayout.h"
#include "game/match/VirtualStick.h"
#include "support/BattleWorld.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using engine::VirtualInput;
using testing_support::FightScene;

// Every on-screen button, by the control it holds.
const char* const kButtons[] = {"ATK", "BLOCK", "KI", "CHARGE", "TELEPORT", "PUNCH", "DASK", "VORTHA"};

class OnScreenControlsTest : public ::testing::Test {
protected:
    // The event system is shared by the whole process, so a finger left down by one test would
    // still be pressing in the next. It is reset on both sides of each test.
    void SetUp() override { engine::EventSystem::Reset(); }
    void TearDown() override { engine::EventSystem::Reset(); }

    // Tests call this themselves instead of SetUp, because some must first store a setting or a
    // layout that the controls pick up when they are built.
    void BuildHud() {
        content::BattleHudPrefab::Parts parts = content::BattleHudPrefab::Build();
        controls = parts.controls;
        // The world takes over the object tree here; controls is a plain pointer into that tree
        // and is valid only as long as the world keeps it.
        game.world().Adopt(std::move(parts.root));
        // One frame lets the new objects start before anything is pressed or measured.
        game.Frames(1);
    }

    // The screen point at the centre of the element at this path, plus an offset in canvas units.
    static glm::vec2 ScreenAt(const char* path, glm::vec2 canvasOffset = glm::vec2(0.0f)) {
        engine::GameObject* element = engine::UiTestDriver::FindByPath(path);
        EXPECT_NE(element, nullptr) << path;
        const glm::vec3 centre = static_cast<engine::RectTransform&>(element->transform()).worldCenter();
        // The offset is added before the conversion, so a distance such as the stick's travel
        // keeps its meaning at whatever scale the canvas is drawn.
        return engine::Canvas::CanvasToScreen(glm::vec2(centre.x, centre.y) + canvasOffset);
    }

    testing_support::TestGame game;
    // Null until BuildHud() has run.
    OnScreenControls* controls = nullptr;
};

TEST_F(OnScreenControlsTest, EachButtonHoldsItsControlWhileAFingerIsOnIt) {
    BuildHud();
    // The same finger presses each button in turn, so it must be lifted before the next one and
    // the control must be free again by then.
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

// The button has to keep track of its fingers: if the first release simply cleared the control,
// ATK would drop while finger 1 still rests on it.
TEST_F(OnScreenControlsTest, TwoFingersOnOneButtonLetGoWithTheLast) {
    BuildHud();
    const glm::vec2 atk = ScreenAt("InGameGUI/OnScreenControls/Btn_ATK");
    engine::EventSystem::PointerDown(0, atk);
    // This offset is in screen units, unlike that of ScreenAt, and small enough to stay on the
    // button.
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
    // The click goes down and up before the frame runs, yet the push must still be seen in that
    // frame.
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
    // Half the travel on both axes is about 0.71 of the travel from the centre, still inside the
    // rim, so neither axis is clamped and both read 0.5.
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {travel * 0.5f, travel * 0.5f}));
    game.Frames(1);
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 0.5f, 0.02f);
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.5f, 0.02f);
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {-3.0f * travel, 0.0f}));  // past the rim: full left
    game.Frames(1);
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), -1.0f, 0.02f);
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {travel * 0.1f, 0.0f}));  // inside the dead zone
    game.Frames(1);
    // Compared exactly: a push of 0.1 inside the dead zone must give a true zero, not a small
    // drift.
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.0f);
    // The finger is lifted at full downward push, so a stick that kept its last direction would
    // still read -1 here.
    engine::EventSystem::PointerMove(2, ScreenAt(kStick, {0.0f, -travel}));
    engine::EventSystem::PointerUp(2, ScreenAt(kStick, {0.0f, -travel}));
    game.Frames(1);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(OnScreenControlsTest, TheControlsFollowTheHandsInUse) {
    BuildHud();
    engine::CanvasGroup* group = controls->group.Get();
    ASSERT_NE(group, nullptr);
    // A press and release is enough: the controls go by the device used last, not by a key being
    // held.
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", true);
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", false);
    // The extra tenth of a second takes the clock past the end of the fade, so alpha can be
    // compared with an exact 0.
    game.Seconds(OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 0.0f);
    // Hidden controls still take a touch, and the touch brings them back.
    const glm::vec2 atk = ScreenAt("InGameGUI/OnScreenControls/Btn_ATK");
    // The controls are at alpha 0 here, and the same tap must both press ATK and start the fade
    // back in.
    engine::EventSystem::ClickAt(atk);
    game.Frames(1);
    EXPECT_TRUE(VirtualInput::GetButtonDown("ATK"));
    game.Seconds(OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 1.0f);
    // A controller hides the controls as the keyboard does, and holding its button down does not
    // bring them back.
    VirtualInput::SetButton(engine::InputSource::Controller, "BLOCK", true);
    game.Seconds(OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(OnScreenControlsTest, EveryCaptionFitsInsideItsCircle) {
    BuildHud();
    for (const char* control : kButtons) {
        const std::string path = std::string("InGameGUI/OnScreenControls/Btn_") + control;
        engine::GameObject* button = engine::UiTestDriver::FindByPath(path);
        ASSERT_NE(button, nullptr) << path;
        // The button is round, so the width of its rectangle serves as the diameter.
        const float diameter = static_cast<engine::RectTransform&>(button->transform()).rect().width;
        const auto* caption = engine::UiTestDriver::FindByPath(path + "/Caption")->GetComponent<engine::Text>();
        ASSERT_NE(caption, nullptr) << path;
        // The widest line of a round button is narrower than its diameter; leave a margin.
        EXPECT_LE(caption->preferredWidth(), 0.8f * diameter) << caption->text();
        // The two limits together keep the text box inside the circle: its corner lies at most 0.4
        // across and 0.25 up from the centre, about 0.47 of the diameter, and the rim is at 0.5.
        EXPECT_LE(caption->preferredHeight(), 0.5f * diameter) << caption->text();
        // Without a lower limit a caption could pass the two checks above just by being shrunk.
        EXPECT_GE(caption->fontSize(), 10) << caption->text() << " too small to read";
    }
}

// A desktop player who clicked once is not left with buttons over the fight: without a press
// for a few seconds they fade; a finger resting on the stick keeps them; a touch brings them back.
TEST_F(OnScreenControlsTest, TheyFadeAfterAFewSecondsWithoutAPress) {
    BuildHud();
    engine::CanvasGroup* group = controls->group.Get();
    const glm::vec2 atk = ScreenAt("InGameGUI/OnScreenControls/Btn_ATK");
    engine::EventSystem::ClickAt(atk);
    // Half a second before the idle limit nothing may have changed. The next wait makes up that
    // half second and adds the whole fade, so the controls must then be gone.
    game.Seconds(OnScreenControls::kIdleHideSeconds - 0.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    game.Seconds(0.5f + OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 0.0f);

    const glm::vec2 stick = ScreenAt("InGameGUI/OnScreenControls/Stick");
    engine::EventSystem::PointerDown(3, stick);
    // No new press arrives in this time, which is longer than the idle limit; the resting finger
    // alone must keep the controls visible.
    game.Seconds(OnScreenControls::kIdleHideSeconds + 1.0f);
    EXPECT_EQ(group->alpha(), 1.0f) << "a finger held on the stick is input";
    engine::EventSystem::PointerUp(3, stick);
    // The idle time starts over when the finger leaves, so the full limit and the fade have to
    // pass again.
    game.Seconds(OnScreenControls::kIdleHideSeconds + OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 0.0f);
    engine::EventSystem::ClickAt(atk);
    game.Frames(1);
    EXPECT_TRUE(VirtualInput::GetButtonDown("ATK"));
    game.Seconds(OnScreenControls::kFadeSeconds + 0.1f);
    EXPECT_EQ(group->alpha(), 1.0f);
}

// In a real battle the stick and every button lie below the ground line the camera shows, so a
// fighter standing anywhere on the ground, or flying, is never behind them.
TEST(OnScreenControlsLayout, TheControlsStayUnderTheFightersFeet) {
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    GameManager::I()->gameMode = GameMode::VERSUS;
    ASSERT_TRUE(battle.LoadBattle());
    ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));
    battle.game().Seconds(1.0f);  // the camera settles on the fighters
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const BaseCharacter& p2 = *InGameManager::Current()->npcP2.Get();
    // The ground height goes from world to screen to canvas units, because the corners of the
    // controls below are measured on the canvas.
    const float ground = engine::Canvas::ScreenToCanvas(glm::vec2(camera->WorldToScreenPoint(
                                                            glm::vec3(p2.position().x, FightScene::kGround, 0.0f))))
                             .y;
    // A ground line at or below the bottom edge would leave no room for the controls, and the
    // comparisons below would say nothing useful.
    ASSERT_GT(ground, 0.0f);
    std::vector<std::string> paths{"InGameGUI/OnScreenControls/Stick"};
    for (const char* control : kButtons) paths.push_back(std::string("InGameGUI/OnScreenControls/Btn_") + control);
    for (const std::string& path : paths) {
        engine::GameObject* element = engine::UiTestDriver::FindByPath(path);
        ASSERT_NE(element, nullptr) << path;
        // As used here, corner 0 gives the bottom edge, corner 1 the top and corner 2 the right.
        const auto corners = static_cast<engine::RectTransform&>(element->transform()).GetWorldCorners();
        EXPECT_LE(corners[1].y, ground) << path << " reaches above the ground line";
        EXPECT_GE(corners[0].y, 0.0f) << path;
        EXPECT_LE(corners[2].x, engine::Canvas::kReferenceWidth) << path;
    }
}

TEST_F(OnScreenControlsTest, TheSettingKeepsThemOnOrOff) {
    engine::PlayerPrefs::SetInt(OnScreenControls::kSettingKey, OnScreenControls::AlwaysOn);
    BuildHud();
    // Under the automatic setting a held key fades the controls out, as
    // TheControlsFollowTheHandsInUse shows; AlwaysOn has to override that.
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", true);
    game.Seconds(0.5f);
    EXPECT_EQ(controls->group->alpha(), 1.0f);
    VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", false);

    engine::PlayerPrefs::SetInt(OnScreenControls::kSettingKey, OnScreenControls::AlwaysOff);
    // The HUD was built with the earlier setting, so the object is switched off and on again to
    // make it take up the new one.
    controls->gameObject().SetActive(false);
    controls->gameObject().SetActive(true);
    // With the automatic setting this tap would bring the controls back and press ATK; here it
    // must do neither.
    engine::EventSystem::ClickAt(ScreenAt("InGameGUI/OnScreenControls/Btn_ATK"));
    game.Seconds(0.5f);
    EXPECT_EQ(controls->group->alpha(), 0.0f);
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    EXPECT_FALSE(controls->group->blocksRaycasts());  // the tap went through to the screen's tap area
}

// A layout the player saved for this device is what the fight shows and what a finger presses.
TEST_F(OnScreenControlsTest, TheSavedLayoutIsInForce) {
    using Layout = OnScreenControlsLayout;
    // Starts from the defaults and changes only ATK and the stick, asserting each move and resize
    // so that a refused edit is not mistaken for a layout that failed to load.
    std::vector<Layout::Control> layout = Layout::Defaults();
    const size_t atk = static_cast<size_t>(Layout::IndexOf("ATK"));
    const size_t stick = static_cast<size_t>(Layout::IndexOf("Stick"));
    ASSERT_TRUE(Layout::Move(layout, atk, {640.0f, 300.0f}).ok);
    ASSERT_TRUE(Layout::Resize(layout, atk, 160.0f).ok);
    Layout::SetOpacity(layout, atk, 0.4f);
    ASSERT_TRUE(Layout::Move(layout, stick, {200.0f, 200.0f}).ok);
    ASSERT_TRUE(Layout::Resize(layout, stick, 168.0f).ok);
    // Saved for another kind of screen as well, where it must not show.
    std::vector<Layout::Control> other = Layout::Defaults();
    ASSERT_TRUE(Layout::Move(other, atk, {900.0f, 500.0f}).ok);
    ASSERT_TRUE(Layout::Save("small-4x3", other).ok);
    // Both layouts must be saved before BuildHud(), and only the one under this device's key may
    // be applied. Had the other been taken, ATK would sit at (900, 500).
    ASSERT_TRUE(Layout::Save(Layout::CurrentDeviceKey(), layout).ok);
    BuildHud();
    EXPECT_TRUE(controls->savedLayout());

    auto* button = static_cast<engine::RectTransform*>(
        &engine::UiTestDriver::FindByPath("InGameGUI/OnScreenControls/Btn_ATK")->transform());
    const glm::vec3 centre = button->worldCenter();
    EXPECT_EQ(glm::vec2(centre.x, centre.y), glm::vec2(640.0f, 300.0f));
    EXPECT_EQ(button->sizeDelta(), glm::vec2(160.0f));
    // The button's own opacity is multiplied by that of the whole group. Using the group's present
    // alpha keeps the check right even during a fade.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectOn(button->gameObject()).alpha, 0.4f * controls->group->alpha());
    // The caption grew with the circle.
    const auto* caption = button->gameObject().GetComponentInChildren<engine::Text>();
    EXPECT_GT(caption->fontSize(), 26);

    // A finger at the new place holds ATK; at the old place it holds nothing.
    const glm::vec2 oldAtk = engine::Canvas::CanvasToScreen(Layout::Defaults()[atk].centre);
    // The old place is tried first, while no finger is down, so a hold left at the default
    // position could not be hidden by the new one.
    engine::EventSystem::PointerDown(0, oldAtk);
    game.Frames(1);
    EXPECT_FALSE(VirtualInput::GetButton("ATK"));
    engine::EventSystem::PointerUp(0, oldAtk);
    engine::EventSystem::PointerDown(0, engine::Canvas::CanvasToScreen({640.0f, 300.0f}));
    game.Frames(1);
    EXPECT_TRUE(VirtualInput::GetButton("ATK"));
    engine::EventSystem::PointerUp(0, engine::Canvas::CanvasToScreen({640.0f, 300.0f}));
    game.Frames(1);

    // The bigger stick travels further: its full push is 1.5 times the default travel away.
    const float travel = VirtualStick::kDefaultTravel * 168.0f / 112.0f;
    engine::EventSystem::PointerDown(1, engine::Canvas::CanvasToScreen({200.0f, 200.0f}));
    // The distance tells the two sizes apart: 0.8 of the longer travel is 1.2 times the default
    // travel, so a stick that had kept its default would be clamped to 1 instead of reading 0.8.
    engine::EventSystem::PointerMove(1, engine::Canvas::CanvasToScreen({200.0f + travel * 0.8f, 200.0f}));
    game.Frames(1);
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 0.8f, 0.02f);
    engine::EventSystem::PointerUp(1, engine::Canvas::CanvasToScreen({200.0f + travel * 0.8f, 200.0f}));
    game.Frames(1);
}

}  // namespace
