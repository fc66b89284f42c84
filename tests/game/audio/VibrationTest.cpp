/*
 * Checks which haptic requests reach the platform service, by putting a recording service in its
 * place and comparing the whole ordered list of calls. The first test calls the Vibration helper
 * directly with the setting on and off; the second drives real fighters through hits and an
 * ultimate move. In both, the recorder is installed after the TestGame exists and the defaults are
 * put back at the end.
 */
#include "game/audio/Vibration.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/RecordingHapticsService.h"
#include "engine/services/Services.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/save/DataManager.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using Call = engine::RecordingHapticsService::Call;
using Kind = engine::RecordingHapticsService::Kind;

TEST(Vibration, RequestsFollowTheSwitchButTheCancelAlwaysGoesOut) {
    struct Case {
        bool vibrateOn;
        std::vector<Call> expected;
    };
    const std::vector<Case> cases{
        {true,
         {{Kind::LightImpact},
          {Kind::Vibrate, 10000, 5},  // ten seconds at amplitude 5: the fixed ultimate-move request
          {Kind::Cancel}}},
        {false, {{Kind::Cancel}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vibration " << (c.vibrateOn ? "on" : "off"));
        testing_support::TestGame game;
        auto recording = std::make_unique<engine::RecordingHapticsService>();
        // Taken before the move: ownership passes to Services, but the object stays where it is,
        // so the reference can still read the calls.
        const engine::RecordingHapticsService& haptics = *recording;
        engine::Services::SetHaptics(std::move(recording));
        DataManager::I()->SetVibrateOn(c.vibrateOn);

        Vibration::HitPulse();
        Vibration::UltimateMoveStart();
        Vibration::CancelAll();
        // The lists must match exactly, so with the setting off this also shows that neither the
        // pulse nor the long buzz got through.
        EXPECT_EQ(haptics.Calls(), c.expected);
        engine::Services::ResetToDefaults();
    }
}

// The fight itself, not the helper alone: a hit on the player's fighter pulses once, a hit on the
// opponent does not, and the ultimate move's long buzz is cancelled when the move ends.
TEST(Vibration, TheFightVibratesOnAHitAndThroughTheUltimateMove) {
    testing_support::TestGame game;
    testing_support::FightScene scene;
    auto recording = std::make_unique<engine::RecordingHapticsService>();
    const engine::RecordingHapticsService& haptics = *recording;
    engine::Services::SetHaptics(std::move(recording));
    DataManager::I()->SetVibrateOn(true);
    PlayerControl& player = scene.player();
    NpcControl& npc = scene.npc();

    npc.OnGetHit(*player.GetHitData(HitDataIndexName::ATK_COMBO_1), npc.position());
    EXPECT_TRUE(haptics.Calls().empty()) << "the opponent's hits do not vibrate";
    player.OnGetHit(*npc.GetHitData(HitDataIndexName::ATK_COMBO_1), player.position());
    EXPECT_EQ(haptics.Calls(), (std::vector<Call>{{Kind::LightImpact}}));
    // The hit takes the player out of idle; the ultimate move is tried only after recovery.
    ASSERT_TRUE(game.RunUntil([&] { return player.stateID() == StateID::IdleStateID; }, 90));

    player.SetKI(player.maxKI);
    game.Tap("VORTHA");
    ASSERT_EQ(player.stateID(), StateID::UltimateMoveStateID);
    // Built from the helper's constants; the first test pins their values as 10000 and 5.
    const Call buzz{Kind::Vibrate, Vibration::kUltimateMoveMilliseconds, Vibration::kUltimateMoveAmplitude};
    EXPECT_EQ(haptics.Calls(), (std::vector<Call>{{Kind::LightImpact}, buzz}));
    // Up to 900 frames, which leaves room for the whole move to play out.
    ASSERT_TRUE(game.RunUntil([&] { return player.stateID() != StateID::UltimateMoveStateID; }, 30 * 30));
    // The recording is never emptied, so the earlier pulse stays first, and an extra buzz or a
    // second cancel would fail here.
    EXPECT_EQ(haptics.Calls(), (std::vector<Call>{{Kind::LightImpact}, buzz, {Kind::Cancel}}));
    engine::Services::ResetToDefaults();
}

}  // namespace
