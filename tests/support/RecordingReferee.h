#pragma once

#include "game/combat/MatchReferee.h"

namespace testing_support {

/// The unrefereed match with a tally of what the fighters reported: how often the fight ended
/// and how, and the survival replacements asked for and spawned.
class RecordingReferee : public MatchReferee {
public:
    void BattleEnd(bool isWin) override {
        ++battleEndCount_;
        lastBattleEndWin_ = isWin;
    }
    void RequestNewEnemy() override { ++newEnemyRequests_; }
    void CreateNewNpcEnemy() override { ++newEnemySpawns_; }

    int battleEndCount() const { return battleEndCount_; }
    bool lastBattleEndWin() const { return lastBattleEndWin_; }
    int newEnemyRequests() const { return newEnemyRequests_; }
    int newEnemySpawns() const { return newEnemySpawns_; }

private:
    int battleEndCount_ = 0;
    bool lastBattleEndWin_ = false;
    int newEnemyRequests_ = 0;
    int newEnemySpawns_ = 0;
};

}  // namespace testing_support
