#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Time.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"
#include "game/match/PauseView.h"
#include "game/ui/ViewManager.h"
#include "support/BattleWorld.h"
#include "support/VirtualPad.h"

namespace {

using match_test::BattleWorld;

// A controller pulled out in the middle of a fight pauses it, as the pause button would, and
// the game goes on normally afterwards; outside the fight it changes nothing.
TEST(ControllerPause, UnpluggingTheControllerDuringAFightOpensThePauseScreen) {
    testing_support::SdlSession sdl;
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    BattleWorld battle;
    engine::SdlInput input;
    const auto shipped = engine::KeyBindings::LoadShipped(AURA_TEST_CONTENT_DIR);
    ASSERT_TRUE(shipped.ok) << shipped.error;
    input.Configure(shipped.bindings, shipped.bindings);
    auto frame = [&] {
        testing_support::SdlSession::Pump(input);
        battle.game().Frames(1);
    };

    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    GameManager::I()->gameMode = GameMode::VERSUS;
    ASSERT_TRUE(battle.LoadBattle());

    {
        // Plugged and pulled during the opening: the fight is not running yet, nothing pauses.
        testing_support::VirtualPad early;
        ASSERT_TRUE(early.attached()) << SDL_GetError();
        frame();
        early.Unplug();
        frame();
        EXPECT_NE(BattleWorld::CurrentView(), ViewIndex::PauseView);
    }
    ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }));

    testing_support::VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    frame();
    ASSERT_EQ(input.controllers().size(), 1u);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);  // attacking when the cable comes out
    frame();
    pad.Unplug();
    frame();
    EXPECT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::PauseView; }, 20));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(engine::VirtualInput::GetButton("ATK"));

    // Playing on from the pause screen works as ever.
    static_cast<PauseView*>(ViewManager::I()->currentView())->OnResume();
    EXPECT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::EmptyView; }, 20));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(InGameManager::Current()->fightStarted());
}

}  // namespace
