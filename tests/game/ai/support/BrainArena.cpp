/*
 * Sets up a duel between a real NpcControl with its AIControl and a StandInPlayer, so that tests
 * watch the brain from a known start. SetUp loads the AI table, gives both fighters one shared
 * CharacterInfo, hands their objects to the current World and then swaps the brain's row for a
 * quiet one. The helpers move the player, decide who is in the last form, or run frames and time a
 * state. TearDown resets the static NpcControl::npcControl, which would otherwise carry over into
 * the next test.
 */
#include "game/ai/support/BrainArena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/HitType.h"

namespace ai_test {
namespace {

// The four steps are identical, and each gets a changeTime of half its end: a stepEnd of 1.0 gives
// 0.5.
std::shared_ptr<CharacterInfo> Form(float maxKi, float dashCost, float blastCost, float ultimateCost, float stepEnd) {
    auto form = std::make_shared<CharacterInfo>();
    form->fighterName = "Brainy";
    form->maxHP = 1000;
    form->maxKI = maxKi;
    form->moveSpd = {150.0f, 100.0f};
    AtkStateData step;
    step.endTime = stepEnd;
    step.changeTime = stepEnd * 0.5f;
    form->atkData.assign(4, step);
    form->dashStateData = {0.1f, 0.3f, 0.6f, dashCost};
    form->normalMoveData.endTime = 0.5f;
    form->normalMoveData.kiCost = blastCost;
    form->ultimateMoveData.endTime = 3.0f;
    form->ultimateMoveData.chargeEnergyTime = 1.0f;
    form->ultimateMoveData.kiCost = ultimateCost;
    form->counterStateData.counterTime = 0.5f;
    form->counterStateData.endTime = 0.5f;
    form->chargeEnergyData = {20.0f, 0.2f, 0.2f};
    form->superMoveData.moveTime = 0.3f;
    form->superMoveData.endMoveTime = 0.6f;
    form->superMoveData.endAtkTime = 0.6f;
    HitData hit;
    hit.index = HitDataIndexName::ATK_COMBO_1;
    hit.hitType = HitType::Normal;
    hit.dame = 10;
    hit.stunTime = 0.4f;
    form->hitDataList.push_back(hit);
    return form;
}

}  // namespace

void BrainArena::SetUp() {
    // Loaded before the brain exists, because the check on aiParam below expects a row taken from
    // this table.
    ConfigDataManager::configAI = engine::Resources::LoadRecord<ConfigAI>(ConfigDataManager::kAIPath);
    form_ = Form(kMaxKi, kDashKiCost, kBlastKiCost, kUltimateKiCost, kStepEndTime);
    normalHit = form_->hitDataList.front();

    auto npcRoot = std::make_unique<engine::GameObject>("AI");
    npc = npcRoot->AddComponent<NpcControl>();
    brain = npcRoot->AddComponent<AIControl>();
    npcRoot->AddChild("BODY");
    auto playerRoot = std::make_unique<engine::GameObject>("PLAYER");
    player = playerRoot->AddComponent<StandInPlayer>();
    // Ownership moves to the World here. The raw pointers npc, brain and player stay valid, since
    // the objects themselves do not move.
    engine::World::Current()->Adopt(std::move(npcRoot));
    engine::World::Current()->Adopt(std::move(playerRoot));

    npc->InitFighter({form_});
    player->InitFighter({form_});
    npc->_oppenent = player;
    player->_oppenent = npc;
    ASSERT_TRUE(brain->aiParam.has_value()) << "the brain took its row from the AI table";

    ConfigAIRecord quiet;
    quiet.melee_range = kMeleeRange;
    quiet.defend_move_range = kDefendRange;
    quiet.strong_atk_range = kStrongRange;
    quiet.action_delay = kActionDelay;
    brain->aiParam = quiet;

    // The player is placed before the fight starts, so it opens at 150, beyond the widest range of
    // 90.
    PlacePlayer(kFar);
    npc->StartFight();
}

void BrainArena::TearDown() { NpcControl::npcControl.Reset(); }

void BrainArena::PlacePlayer(float distance) {
    player->transform().SetPosition(npc->transform().position() + glm::vec3(distance, 0.0f, 0.0f));
}

void BrainArena::SetLastForm(bool last) {
    // Both entries are the same form, so the level index alone makes the difference: 1 is the last
    // of two, 0 is not.
    npc->levelPowerInfo = {form_, form_};
    npc->currentPowerLevel = last ? 1 : 0;
}

void BrainArena::SetPlayerLastForm(bool last) {
    // Here the length of the list changes and the player's level index is left alone.
    player->levelPowerInfo = last ? LevelPowerInfo{form_} : LevelPowerInfo{form_, form_};
}

float BrainArena::SecondsUntilStateLeaves(const BasicState* state, int maxFrames) {
    const double start = engine::Time::timeAsDouble();
    // Compares state objects, not state IDs.
    game.RunUntil([&] { return npc->currentState != state; }, maxFrames);
    return static_cast<float>(engine::Time::timeAsDouble() - start);
}

}  // namespace ai_test
