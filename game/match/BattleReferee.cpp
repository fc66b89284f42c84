/*
 * Holds no state of its own: each call is passed on to GameManager, to the running InGameManager
 * or to the latter's static flags. Calls that need a running battle do nothing when there is none.
 */
#include "game/match/BattleReferee.h"

#include "game/match/GameManager.h"
#include "game/match/InGameManager.h"

GameMode BattleReferee::gameMode() const { return GameManager::I()->gameMode; }

int BattleReferee::currentHP() const { return GameManager::I()->currentHP; }

int BattleReferee::enemyAILevel() const { return GameManager::I()->GetEnemyAILevel(); }

bool BattleReferee::isWin() const { return GameManager::I()->isWin; }

// The HP is stored with the win because the next survival fight reads it back through currentHP().
void BattleReferee::RecordPlayerWin(int hp) {
    GameManager::I()->isWin = true;
    GameManager::I()->currentHP = hp;
}

void BattleReferee::RecordPlayerLoss() { GameManager::I()->isWin = false; }

bool BattleReferee::CheckEndSurvivalMode() const { return GameManager::I()->CheckEndSurvivalMode(); }

void BattleReferee::BattleEnd(bool isWin) {
    if (InGameManager* battle = InGameManager::Current()) battle->BattleEnd(isWin);
}

// This only raises a static flag, so it needs no current battle, unlike CreateNewNpcEnemy.
void BattleReferee::RequestNewEnemy() { InGameManager::SerNewEnemy = true; }

void BattleReferee::CreateNewNpcEnemy() {
    if (InGameManager* battle = InGameManager::Current()) battle->CreateNewNpcEnemy();
}

void BattleReferee::SetStar80hp(bool earned) { InGameManager::star80hp = earned; }
