// The KI bar reads at a glance: ticks where each KI move becomes affordable, and a short
// "not enough KI" cue when the player presses a move the KI does not cover.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/BaseCharacter.h"
#include "game/match/Hub.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "support/BattleWorld.h"

namespace {

TEST(KiCue, TheBarMarksTheMovesCostsAndARefusedMoveSaysWhy) {
    match_test::BattleWorld battle;
    ASSERT_TRUE(battle.BootToMainScene());
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
    ASSERT_TRUE(battle.LoadBattle());
    ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current()->fightStarted(); }, 2000));
    match_test::BattleWorld::Truce();
    BaseCharacter* player = InGameManager::Current()->playerP1.Get();
    Hub* panel = InGameGUI::Current()->p1Hub.Get();
    Hub* opponentPanel = InGameGUI::Current()->p2Hub.Get();
    ASSERT_TRUE(player && panel && opponentPanel);

    // Blast, teleport strike and ultimate move, as shares of the form's maximum.
    const CharacterInfo& form = player->currentPowerData();
    const float costs[] = {form.normalMoveData.kiCost, form.dashStateData.kiCost, form.ultimateMoveData.kiCost};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(panel->kiMarks()[i], costs[i] / player->maxKI) << "mark " << i;
        const engine::RectTransform* mark = panel->KiMarks[i].Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(mark->anchorMin().x, panel->kiMarks()[i]) << "the player's bar fills from the left";
        const engine::RectTransform* mirrored = opponentPanel->KiMarks[i].Get();
        ASSERT_NE(mirrored, nullptr);
        EXPECT_FLOAT_EQ(mirrored->anchorMin().x, 1.0f - opponentPanel->kiMarks()[i]) << "the opponent's from the right";
    }

    // With KI enough nothing is said; with too little the press is refused and the cue shows.
    EXPECT_FALSE(panel->kiShortShown());
    player->SetKI(0.0f);
    battle.game().Tap("VORTHA");
    battle.game().Frames(1);
    EXPECT_TRUE(panel->kiShortShown());
    ASSERT_NE(panel->KiShortTxt.Get(), nullptr);
    EXPECT_TRUE(panel->KiShortTxt->gameObject().activeSelf());
    EXPECT_EQ(panel->KiShortTxt->text(), Hub::kKiShortText);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID) << "the move was refused";
    battle.game().Seconds(Hub::kKiShortTime + 0.2f);
    EXPECT_FALSE(panel->kiShortShown()) << "the cue is short";
    EXPECT_FALSE(panel->KiShortTxt->gameObject().activeSelf());

    // A blast pressed with KI for it is fired, and says nothing.
    player->SetKI(player->maxKI);
    battle.game().Tap("KI");
    battle.game().Frames(1);
    EXPECT_FALSE(panel->kiShortShown());
}

}  // namespace
