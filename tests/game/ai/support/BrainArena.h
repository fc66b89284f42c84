#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "game/ai/AIControl.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/NpcControl.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigAIRecord.h"
#include "support/TestGame.h"

namespace ai_test {

// The player's side reduced to what the brain looks at: where it stands, whether it is dead,
// in its last form or open to a teleport attack.
class StandInPlayer final : public BaseCharacter {
public:
    void InitFighter(const LevelPowerInfo& lvPowerInfo) override { levelPowerInfo = lvPowerInfo; }
    void PowerUpLevel() override {}

protected:
    void MakeFSM() override {}
    void LoadLevelPower() override {}
    void LoadStateData() override {}
    void TakeDamage(int dame) override { (void)dame; }
    void EnterHitReaction(const HitData& hit, bool hard) override {
        (void)hit;
        (void)hard;
    }
};

// A real computer fighter with its brain, in idle at the start of a fight, facing a stand-in
// player. The brain's row starts with every chance at 0, so each test raises only the chances it
// is about; with chances of 0 and 100 the random draws cannot change what happens.
class BrainArena : public ::testing::Test {
protected:
    static constexpr float kMeleeRange = 30.0f;        // world units
    static constexpr float kDefendRange = 50.0f;       // world units
    static constexpr float kStrongRange = 90.0f;       // world units
    static constexpr float kActionDelay = 0.3f;        // seconds
    static constexpr float kNear = 20.0f;              // inside every range
    static constexpr float kMiddle = 40.0f;            // outside melee, inside defend
    static constexpr float kFar = 150.0f;              // outside every range
    static constexpr float kMaxKi = 200.0f;
    static constexpr float kDashKiCost = 20.0f;
    static constexpr float kBlastKiCost = 20.0f;
    static constexpr float kUltimateKiCost = 80.0f;
    static constexpr float kStepEndTime = 1.0f;        // seconds: long enough to watch a step
    static constexpr int kSecond = 30;                 // frames

    void SetUp() override;
    void TearDown() override;

    // The player this far to the right of the computer fighter.
    void PlacePlayer(float distance);
    // Gives the computer fighter two forms and puts it in the first or the last.
    void SetLastForm(bool last);
    // Gives the player one form (its last) or two (not yet its last).
    void SetPlayerLastForm(bool last);
    void ChangeNpcState(BasicState* state) { npc->ChangeState(state); }
    StateID npcState() const { return npc->stateID(); }
    // Frames until the computer fighter's state is no longer this one; the seconds it took.
    float SecondsUntilStateLeaves(const BasicState* state, int maxFrames);

    testing_support::TestGame game;
    NpcControl* npc = nullptr;
    AIControl* brain = nullptr;
    StandInPlayer* player = nullptr;
    ConfigAIRecord& row() { return *brain->aiParam; }
    HitData normalHit;  // a hit the player could land

private:
    std::shared_ptr<const CharacterInfo> form_;
};

}  // namespace ai_test
