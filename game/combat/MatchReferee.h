#pragma once

#include "game/data/GameMode.h"

// The match a fight belongs to, as the fighters see it: the rules they read when they are
// built and the outcome they report when the fight is decided. The battle scene installs a
// referee that forwards to the match rules and the battle controller; with none installed the
// fighters fight an unrefereed versus match whose mode, carried HP, AI row and outcome this
// base class keeps by itself (rule tests, benchmarks, tools).
class MatchReferee {
public:
    MatchReferee() = default;
    virtual ~MatchReferee();
    MatchReferee(const MatchReferee&) = delete;
    MatchReferee& operator=(const MatchReferee&) = delete;

    // The referee in charge: the installed one, else the built-in unrefereed match.
    static MatchReferee& Current();
    // Puts a referee in charge (null: back to the built-in one). Not owned; the installer
    // removes it before it goes away.
    static void Install(MatchReferee* referee);

    // The kind of match being fought.
    virtual GameMode gameMode() const { return gameMode_; }
    // The player's HP at its last victory, carried into the next survival fight (0: none).
    virtual int currentHP() const { return currentHP_; }
    // Key of the AI-table row the computer's brain uses.
    virtual int enemyAILevel() const { return enemyAILevel_; }
    // Whether the player won the last fight.
    virtual bool isWin() const { return isWin_; }
    // The player's fighter won with this HP left.
    virtual void RecordPlayerWin(int hp);
    // The computer's fighter won.
    virtual void RecordPlayerLoss();
    // True when the computer's fighter just beaten was the last of the survival run.
    virtual bool CheckEndSurvivalMode() const { return true; }
    // The fight is over (called once, by the fighter that fell): true when the player won.
    // Unrefereed, nothing follows.
    virtual void BattleEnd(bool isWin) { (void)isWin; }
    // A survival opponent fell and the run goes on: a replacement may be spawned. Unrefereed
    // there is no run to go on.
    virtual void RequestNewEnemy() {}
    // The HUD's new-opponent sequence has waited for the fallen fighter: spawn the next one.
    // Unrefereed there is no one to spawn.
    virtual void CreateNewNpcEnemy() {}
    // The player's health star of this story fight: earned, or cleared for a new fight.
    virtual void SetStar80hp(bool earned) { star80hp_ = earned; }

    // The built-in match's choices and what it saw.
    void SetGameMode(GameMode mode) { gameMode_ = mode; }
    void SetCurrentHP(int hp) { currentHP_ = hp; }
    void SetEnemyAILevel(int key) { enemyAILevel_ = key; }
    bool star80hp() const { return star80hp_; }

private:
    GameMode gameMode_ = GameMode::VERSUS;
    int currentHP_ = 0;
    int enemyAILevel_ = 0;
    bool isWin_ = false;
    bool star80hp_ = false;
};
