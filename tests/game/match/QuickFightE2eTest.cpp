#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/BaseCharacter.h"
#include "game/sim/QuickFight.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"
#include "game/match/RewardView.h"
#include "support/BattleWorld.h"

namespace {

using match_test::BattleWorld;

constexpr int kTapEvery = 6;          // frames between attack taps
constexpr int kFightLimit = 30 * 240;  // frames: four minutes of fighting at most

// A quick fight played as a thumb on the stick and a finger on ATK would play it: walk right at
// the opponent and keep attacking.
class QuickFightE2e : public ::testing::Test {
protected:
    void Start(const char* option) {
        engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);
        const content::QuickFightParse parsed = content::QuickFight::Parse(option);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        content::QuickFight::Start(battle.game().world(), parsed.match);
        ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current() && InGameManager::Current()->fightStarted(); }));
        ASSERT_TRUE(InGameManager::Current()->playerP1 && InGameManager::Current()->npcP2);
        battle.game().Axis("Horizontal", 1.0f);
    }

    // Attacks until a result or continue screen shows; the screen shown, or None.
    ViewIndex FightToTheEnd() {
        for (int frame = 0; frame < kFightLimit; ++frame) {
            if (InGameManager* manager = InGameManager::Current()) {
                if (BaseCharacter* opponent = manager->npcP2.Get(); opponent && manager->playerP1) {
                    if (opponent != current.Get() && ++opponentsMet > 1 && current) {
                        // A replacement: it enters above the fallen one, who stays a while.
                        const glm::vec3 drop = opponent->transform().position() - current->transform().position();
                        EXPECT_NEAR(drop.x, 0.0f, 1e-3f);
                        EXPECT_NEAR(drop.y, InGameManager::kNewEnemyDropHeight, 1e-3f);
                        fallen = current;
                        fallenFrames = 0;
                    }
                    current = opponent;
                    const float dx = opponent->transform().position().x - manager->playerP1->transform().position().x;
                    battle.game().Axis("Horizontal", dx >= 0.0f ? 1.0f : -1.0f);
                }
            }
            // Game time, not frames: a strong hit holds the fight's clock for a few frames.
            if (fallen && engine::Time::deltaTime() > 0.0f) ++fallenFrames;
            if (fallenFrames > 0 && !fallen) {
                lingered.push_back(fallenFrames);
                fallenFrames = 0;
            }
            if (frame % kTapEvery == 0) {
                battle.game().Tap("ATK");
            } else {
                battle.game().Frames(1);
            }
            const ViewIndex shown = BattleWorld::CurrentView();
            if (shown == ViewIndex::RewardView || shown == ViewIndex::Reborn) return shown;
        }
        return ViewIndex::None;
    }

    BattleWorld battle;
    int opponentsMet = 0;
    engine::Ref<BaseCharacter> current;
    engine::Ref<BaseCharacter> fallen;
    int fallenFrames = 0;
    std::vector<int> lingered;  // steps of game time each fallen opponent stayed after its replacement came
};

TEST_F(QuickFightE2e, AVersusFightEndsOnTheResultScreen) {
    Start("VERSUS,0,1,EASY");
    const ViewIndex shown = FightToTheEnd();
    ASSERT_NE(shown, ViewIndex::None) << "the fight never ended";
    if (shown == ViewIndex::Reborn) {  // the player fell: decline the continue
        battle.game().Seconds(7.0f);
    }
    ASSERT_TRUE(battle.game().RunUntil([] { return BattleWorld::CurrentView() == ViewIndex::RewardView; }, 30));
    const auto* result = static_cast<const RewardView*>(ViewManager::I()->currentView());
    EXPECT_EQ(result->total(), GameManager::I()->isWin ? 15 : 0);
}

TEST_F(QuickFightE2e, ASurvivalRunMeetsFiveOpponents) {
    // Five fights on one bar of HP: the sturdiest fighter, with every booster armed.
    for (const char* booster : {RewardView::kPowerBoosterKey, RewardView::kHpBoosterKey, RewardView::kKiBoosterKey}) {
        engine::PlayerPrefs::SetInt(booster, 1);
    }
    Start("SURVIVAL,35,1,EASY");
    // The run's flow is what is tested, not the balance of the computer's rows: the player's
    // fighter takes no damage, so the run reaches its fifth opponent whatever the rows do.
    InGameManager::Current()->playerP1->trainingMode = true;
    const ViewIndex shown = FightToTheEnd();
    ASSERT_EQ(shown, ViewIndex::RewardView) << "the run did not end in a win";
    EXPECT_TRUE(GameManager::I()->isWin);
    EXPECT_EQ(opponentsMet, 5);
    EXPECT_EQ(GameManager::I()->arcadeLastEnemy.size(), 4u);
    std::set<int> slots(GameManager::I()->arcadeLastEnemy.begin(), GameManager::I()->arcadeLastEnemy.end());
    slots.insert(GameManager::I()->npc);
    EXPECT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots.count(35), 0u);
    // Pose 3 s, then 3 s more before the fallen one is removed.
    const float linger = InGameManager::kNewEnemyPoseSeconds + InGameManager::kOldEnemyLingerSeconds;
    ASSERT_GE(lingered.size(), 3u);
    for (const int frames : lingered) EXPECT_NEAR(frames / 30.0f, linger, 0.15f);
}

}  // namespace
