/*
 * Keeps the state of a match from one scene to the next and changes it at each step of a run.
 * OnPlay settles the opponent and AI level by mode and opens the fight preparation; NextEnemy, the
 * two resets and ClearToMenu set defaultViewIndex, which OnSceneLoaded reads the next time the
 * main scene loads. The list of beaten opponents is shared by the opponent choice, the end test
 * and the survival pay, so the order of clearing, adding and reading matters.
 */
#include "game/match/GameManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/CurrencyType.h"
#include "game/core/GlobalGUI.h"
#include "game/core/SceneIndex.h"
#include "game/ui/ViewManager.h"

void GameManager::Init(std::function<void()> callback) {
    defaultViewIndex = ViewIndex::MenuView;
    if (callback) callback();
}

void GameManager::Awake() {
    arcadeLastEnemy.clear();
    // The listener tests this handle before use, so a scene load after the manager is gone does
    // nothing.
    engine::Ref<GameManager> self(this);
    sceneLoadedListener_ = gameObject().world()->scenes().AddSceneLoaded([self](engine::Scene& scene) {
        if (self) self->OnSceneLoaded(scene.buildIndex());
    });
}

void GameManager::OnDestroy() {
    if (engine::World* world = gameObject().world(); world && sceneLoadedListener_) {
        world->scenes().RemoveSceneLoaded(sceneLoadedListener_);
    }
}

void GameManager::OnSceneLoaded(int buildIndex) {
    if (buildIndex != SceneIndex::MainScene) return;
    ViewManager::SwitchView(defaultViewIndex, [] {
        if (LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get()) loading->HideBackground();
    });
}

void GameManager::OnPlay() {
    switch (gameMode) {
        case GameMode::ARCADE:
            StoryEnemyAI();
            break;
        case GameMode::VERSUS:
            RandomEnemyAI();  // the opponent was picked on the versus screen
            break;
        case GameMode::SURVIVAL:
            RandomNewEnemy();
            break;
        case GameMode::TRANING:
            break;  // the opponent was picked on the selection screen
    }
    ViewManager::SwitchView(ViewIndex::PrepareFightView);
}

void GameManager::StoryEnemyAI() { enemyAILv = engine::PlayerPrefs::GetInt(kStoryAiKey, 0); }

void GameManager::RandomEnemyAI() {
    const auto& table = ConfigDataManager::configAI;
    if (!table) {
        engine::Log::Error("GameManager: the AI table is not loaded; the opponent keeps its AI level");
        return;
    }
    const std::vector<const ConfigAIRecord*> rows = table->GetAiLevel(static_cast<int>(gameDifficult));
    if (rows.empty()) {
        engine::Log::Errorf("GameManager: the AI table has no row of difficulty {}; the opponent keeps AI level {}",
                            static_cast<int>(gameDifficult), enemyAILv);
        return;
    }
    // What is stored is the row's id, not its position among the rows of this difficulty.
    enemyAILv = rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))]->id;
}

void GameManager::RandomNewEnemy() {
    const auto& table = ConfigDataManager::configFighter;
    if (!table) {
        engine::Log::Error("GameManager: the fighter table is not loaded; no opponent was chosen");
        return;
    }
    std::vector<int> candidates;
    // Slots are positions in the fighter table; player, npc and arcadeLastEnemy all use the same
    // numbering.
    for (int slot = 0; slot < static_cast<int>(table->records.size()); ++slot) {
        if (table->records[static_cast<size_t>(slot)].price_type == CurrencyType::COMMING_SOON) continue;
        if (slot == player) continue;
        if (std::find(arcadeLastEnemy.begin(), arcadeLastEnemy.end(), slot) != arcadeLastEnemy.end()) continue;
        candidates.push_back(slot);
    }
    // With nobody left the old opponent stays, but a new AI level is still drawn below.
    if (candidates.empty()) {
        engine::Log::Errorf("GameManager: no fighter is left to meet (player {}, {} beaten); the opponent stays {}",
                            player, arcadeLastEnemy.size(), npc);
    } else {
        const int count = static_cast<int>(candidates.size());
        const int k = std::clamp(engine::Random::Range(0, count), 0, count - 1);
        npc = candidates[static_cast<size_t>(k)];
    }
    RandomEnemyAI();
}

void GameManager::RandomMap() {
    const auto& table = ConfigDataManager::configBattleMap;
    if (!table || table->records.empty()) {
        engine::Log::Error("GameManager: the battle-map table is empty or not loaded; the map stays");
        return;
    }
    map = engine::Random::Range(0, static_cast<int>(table->records.size()));
}

// Asked before the fallen opponent is added to the list: with four already recorded, the fifth
// defeat wins the run.
bool GameManager::CheckEndSurvivalMode() const {
    return static_cast<int>(arcadeLastEnemy.size()) == kSurvivalDefeatsToWin;
}

void GameManager::NextEnemy() {
    // The beaten opponent must be added before the draw, or it could be picked again at once.
    arcadeLastEnemy.push_back(npc);
    RandomNewEnemy();
    RandomMap();  // for the next battle scene; the running one keeps its arena
    defaultViewIndex = ViewIndex::PrepareFightView;
}

// Hooks kept for the battle's end; the rules need nothing there today.
void GameManager::PlayerWin() {}
void GameManager::PlayerLose() {}

void GameManager::ResetNewMatch() {
    currentHP = 0;
    // The list is emptied before RandomNewEnemy, so fighters beaten in the last run can be met
    // again.
    arcadeLastEnemy.clear();
    if (gameMode == GameMode::ARCADE) {
        engine::PlayerPrefs::SetInt(kReplayStoryKey, 1);
        StoryEnemyAI();
    } else {
        RandomNewEnemy();
        RandomMap();
    }
    defaultViewIndex = ViewIndex::PrepareFightView;
}

// Leaves npc, map and enemyAILv alone, which is what makes the replay meet the same opponent.
void GameManager::ResetVernusMatch() {
    currentHP = 0;
    arcadeLastEnemy.clear();
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ClearToMenu() {
    currentHP = 0;
    totalBonus = 0;
    arcadeLastEnemy.clear();
    defaultViewIndex = ViewIndex::SelectModeView;
}

// Call this before the run is cleared, since survival pay counts arcadeLastEnemy. It also writes
// the story progress, so it is more than a query.
int GameManager::GetZenieReward() {
    // This test comes first so that a win with a trial fighter cannot open a story level either.
    if (ViewManager::getTRYCHARACTER() != 0 || ViewManager::getTRYCHARACTER1() != 0) return 0;
    const int difficulty = static_cast<int>(gameDifficult);
    switch (gameMode) {
        case GameMode::ARCADE: {
            const int newest = engine::PlayerPrefs::GetInt(kStoryLevelKey, 0);
            // Only a win on the newest level moves it: with both keys at 7 it becomes 8, while
            // replaying level 3 changes nothing. A second call finds 8 against 7 and does not
            // raise it again.
            if (newest < kLastStoryLevel && newest == engine::PlayerPrefs::GetInt(kStoryNowKey, 0)) {
                engine::PlayerPrefs::SetInt(kStoryLevelKey, newest + 1);
            }
            return kStoryReward;
        }
        case GameMode::VERSUS:
            // Difficulty value 2, for example, pays 15 + 10 * 2 = 35.
            return kVersusBaseReward + kVersusRewardStep * difficulty;
        case GameMode::SURVIVAL:
        case GameMode::TRANING:
            break;
    }
    const auto& table = ConfigDataManager::configGameMode;
    const ConfigGameModeRecord* row =
        table ? table->GetRecord(TableKey(static_cast<int>(gameMode) + 4 * difficulty)) : nullptr;
    if (!row) {
        engine::Log::Errorf("GameManager: the game-mode table has no row {}; the match pays nothing",
                            static_cast<int>(gameMode) + 4 * difficulty);
        return 0;
    }
    if (gameMode == GameMode::TRANING) return row->reward;
    const int beaten = static_cast<int>(arcadeLastEnemy.size());
    int pay = 0;
    // With a row reward of 5, one win pays 5 / 2 = 2 by whole division, two pay 10, three 20 and
    // four 30, then all are scaled by 10: 20, 100, 200, 300. No win pays nothing.
    if (beaten == 1) {
        pay = row->reward / 2;
    } else if (beaten == 2) {
        pay = 2 * row->reward;
    } else if (beaten >= 3) {
        pay = (2 * beaten - 2) * row->reward;
    }
    return pay * kSurvivalRewardScale;
}
