#pragma once

#include "engine/resources/Resources.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigBattleMap.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigGameMode.h"

namespace match_test {

// Puts the shipped data tables in place, as boot does before any match.
inline void LoadTables() {
    ConfigDataManager::configFighter = engine::Resources::LoadRecord<ConfigFighter>(ConfigDataManager::kFighterPath);
    ConfigDataManager::configAI = engine::Resources::LoadRecord<ConfigAI>(ConfigDataManager::kAIPath);
    ConfigDataManager::configGameMode = engine::Resources::LoadRecord<ConfigGameMode>(ConfigDataManager::kGameModePath);
    ConfigDataManager::configBattleMap =
        engine::Resources::LoadRecord<ConfigBattleMap>(ConfigDataManager::kBattleMapPath);
}

// Drops the tables again, so the next test starts as boot would.
inline void UnloadTables() {
    ConfigDataManager::configFighter.reset();
    ConfigDataManager::configAI.reset();
    ConfigDataManager::configGameMode.reset();
    ConfigDataManager::configBattleMap.reset();
}

}  // namespace match_test
