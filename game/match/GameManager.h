#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/GameDifficult.h"
#include "game/core/SingletonMono.h"
#include "game/data/GameMode.h"
#include "game/data/ViewIndex.h"

// The choices that define the next match and the rules that differ between modes; lives for the
// whole run. The menus fill it before a battle (fighter, opponent, map, mode, difficulty) and the
// battle, the fighters, the AI and the result screens read it. It decides how each mode picks
// the opponent and its AI level, how a survival run advances and ends, what a match pays and
// which view the main scene opens with when the player comes back.
class GameManager : public SingletonMono<GameManager> {
public:
    // A survival run is won when its opponent falls with this many defeats already recorded.
    static constexpr int kSurvivalDefeatsToWin = 4;
    // The newest story level cannot rise past this one (levels 0 ... 35).
    static constexpr int kLastStoryLevel = 35;
    static constexpr int kStoryReward = 10;          // zeni
    static constexpr int kVersusBaseReward = 15;     // zeni
    static constexpr int kVersusRewardStep = 10;     // zeni per difficulty step
    static constexpr int kSurvivalRewardScale = 10;  // the table's survival reward is in tens of zeni

    // Preference keys read and written here.
    static constexpr const char* kStoryLevelKey = "STORYLEVEL";   // highest open story level
    static constexpr const char* kStoryNowKey = "STORYNOW";       // the story level being played
    static constexpr const char* kStoryAiKey = "IDAIENEMY";       // AI level of that level's opponent
    static constexpr const char* kReplayStoryKey = "REPLAYARRCADE";

    int player = 0;     // roster slot of the player's fighter
    int npc = 0;        // roster slot of the opponent
    int map = 0;        // row of the battle-map table
    int currentHP = 0;  // the player's HP at its last victory, carried through a survival run
    bool isWin = false;
    bool isPrefectWin = false;
    int totalBonus = 0;
    GameMode gameMode = GameMode::ARCADE;
    GameDifficult gameDifficult = GameDifficult::EASY;
    // The view the main scene opens with: the main menu after boot, the fight preparation after a
    // replay or a survival defeat, the mode screen after leaving a fight.
    ViewIndex defaultViewIndex = ViewIndex::EmptyView;
    int enemyAILv = 0;  // key of the AI-table row the opponent uses
    // Roster slots of the opponents already beaten in the current survival run, in order.
    std::vector<int> arcadeLastEnemy;

    // Boot's match-rules step: the main menu becomes the default view; callback runs at once.
    void Init(std::function<void()> callback);
    // The player confirmed a match: pick the opponent and AI level the mode calls for, then open
    // the fight preparation (which loads the battle).
    void OnPlay();
    int GetEnemyAILevel() const { return enemyAILv; }
    // The story level's opponent AI, as the story screen stored it.
    void StoryEnemyAI();
    // A random AI row of the current difficulty.
    void RandomEnemyAI();
    // A random opponent that is playable, not the player's fighter and not yet beaten in this
    // run; then its AI.
    void RandomNewEnemy();
    // A random arena for the next battle.
    void RandomMap();
    // True when the opponent that just fell ends the survival run.
    bool CheckEndSurvivalMode() const;
    // A survival opponent fell and the run goes on: count it and pick the next.
    void NextEnemy();
    void PlayerWin();
    void PlayerLose();
    // Replay from the result screen: a new match of the same kind.
    void ResetNewMatch();
    // Replay of a versus match: the same opponent and AI.
    void ResetVernusMatch();
    // Leaving for the menus: back to the mode selection.
    void ClearToMenu();
    // The zeni the finished match pays before bonuses. A story win on the newest level opens the
    // next level as it is counted; a trial fighter earns nothing.
    int GetZenieReward();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(int buildIndex);

    std::uint64_t sceneLoadedListener_ = 0;
};
