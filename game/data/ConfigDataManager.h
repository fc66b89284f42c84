#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Sequence.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigBattleMap.h"
#include "game/data/ConfigDailyMission.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigGameMode.h"
#include "game/core/SingletonMono.h"

// Brings the five data tables in at boot, one after the other, and holds them for every part of
// the game to read once boot has passed the table step. A table that is missing or damaged stops
// boot there: it is reported once (and kept as the StartFailure, which ends the game with a
// message) and the loader waits a frame at a time without loading it again, so the profile, the
// match rules and the main scene never start on incomplete data.
class ConfigDataManager : public SingletonMono<ConfigDataManager> {
public:
    static constexpr const char* kBattleMapPath = "DataTable/ConfigBattleMap";
    static constexpr const char* kFighterPath = "DataTable/ConfigFighter";
    static constexpr const char* kAIPath = "DataTable/ConfigAI";
    static constexpr const char* kGameModePath = "DataTable/ConfigGameMode";
    static constexpr const char* kDailyMissionPath = "DataTable/ConfigDailyMission";

    static inline std::shared_ptr<const ConfigBattleMap> configBattleMap;
    static inline std::shared_ptr<const ConfigFighter> configFighter;
    static inline std::shared_ptr<const ConfigAI> configAI;
    static inline std::shared_ptr<const ConfigGameMode> configGameMode;
    static inline std::shared_ptr<const ConfigDailyMission> configDailyMission;

    // The fighter table's row of a roster slot, or nullptr when the table is not in or the slot
    // lies outside it.
    static const ConfigFighterRecord* FighterAt(int slot);

    // Starts the loader on this object; callBack runs once all five tables are in.
    void Init(std::function<void()> callBack);
    // The loader: one table per step, each loaded only after the one before is present.
    engine::Sequence ProgressLoadConfig(std::function<void()> callBack);

private:
    template <class Table>
    static std::shared_ptr<const Table> LoadTable(std::string_view path);
};
