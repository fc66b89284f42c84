#pragma once

#include "game/combat/MatchReferee.h"

// The referee of a real battle: the fighters' questions go to the match rules (mode, carried HP,
// survival run) and their reports to the rules, the battle controller and the story stars.
class BattleReferee final : public MatchReferee {
public:
    GameMode gameMode() const override;
    int currentHP() const override;
    int enemyAILevel() const override;
    bool isWin() const override;
    void RecordPlayerWin(int hp) override;
    void RecordPlayerLoss() override;
    bool CheckEndSurvivalMode() const override;
    void BattleEnd(bool isWin) override;
    void RequestNewEnemy() override;
    void CreateNewNpcEnemy() override;
    void SetStar80hp(bool earned) override;
};
