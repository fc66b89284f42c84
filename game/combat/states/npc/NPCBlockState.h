#pragma once

#include "game/combat/states/BasicState.h"

class NpcControl;

// The computer's block, held for a time its brain sets.
class NPCBlockState final : public BasicState {
public:
    explicit NPCBlockState(NpcControl& parent);

    void EnterState() override;
    void ExcuseState() override;
    // A blocked hit: turn to the attacker and let the brain answer.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void CheckNextState() override;
    // Raises the remaining block time to this many seconds; never lowers it.
    void SetBlockTime(float time);

    float blockTime = 0.0f;  // seconds of block left; not reset on entry

private:
    NpcControl* _parent;
};
