#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/states/BasicState.h"
#include "game/combat/states/SuperSkillReloadParam.h"
#include "game/data/CharacterInfo.h"
#include "game/data/HitData.h"
#include "support/TestGame.h"

class BaseSkill;

namespace skills_test {

// A fighter reduced to what skills touch: a hurt box on its own layer, an effect spawner, hit
// records, and a list of the hits it took.
class StandInFighter final : public BaseCharacter {
public:
    std::vector<HitDataIndexName> hitsTaken;

    void InitFighter(const LevelPowerInfo& lvPowerInfo) override { levelPowerInfo = lvPowerInfo; }
    void PowerUpLevel() override {}
    void OnGetHit(const HitData& hit, glm::vec3 position) override {
        (void)position;
        hitsTaken.push_back(hit.index);
    }
    int HitsOf(HitDataIndexName index) const;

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

// Stands in for the ultimate-move state: writes down what the beam tells it.
class BeamOwnerState final : public BasicState {
public:
    BeamOwnerState() : BasicState(StateID::UltimateMoveStateID) {}
    void ReloadState(const ReloadStateParam* reloadData) override;

    std::vector<SuperSkillReloadParam> events;
    int Count(bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) const;
};

// Two stand-in fighters facing each other across the arena floor, an "InGameEffect" pool with
// the skill templates and a spark template that the fighters' hit records show.
class SkillArena : public ::testing::Test {
protected:
    static constexpr int kLeftBodyLayer = 8;
    static constexpr int kRightBodyLayer = 9;
    static constexpr const char* kSparkPath = "Test/Spark";
    static constexpr float kFighterGap = 300.0f;  // world units between the fighters' centres
    static constexpr glm::vec3 kBodySize{30.0f, 60.0f, 0.0f};  // world units

    void SetUp() override;
    void TearDown() override;

    // A fighter at this point whose hurt box is on bodyLayer and whose skills target opLayer.
    StandInFighter& MakeFighter(const std::string& name, glm::vec3 at, int bodyLayer, int opLayer,
                                glm::vec3 bodySize = kBodySize);
    // Takes the template from the owner's effect pool, places and aims it and starts it, the
    // way the fighters' states launch skills.
    BaseSkill& Launch(const std::string& path, StandInFighter& owner, glm::vec3 at, glm::vec3 direction);
    template <class T>
    T& LaunchAs(const std::string& path, StandInFighter& owner, glm::vec3 at, glm::vec3 direction) {
        return dynamic_cast<T&>(Launch(path, owner, at, direction));
    }
    // Sparks handed out so far.
    int SparksShown() const;
    bool IsOut(const BaseSkill& skill) const;

    testing_support::TestGame game;
    engine::SpawnPool* pool = nullptr;
    StandInFighter* left = nullptr;   // at the origin, facing right
    StandInFighter* right = nullptr;  // kFighterGap to the right, facing left
    BeamOwnerState leftState;
    BeamOwnerState rightState;

private:
    std::shared_ptr<const CharacterInfo> info_;
    int sparksBuilt_ = 0;
};

}  // namespace skills_test
