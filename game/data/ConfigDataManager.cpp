/*
 * Loads the data tables in a fixed order into static pointers that the rest of the game reads.
 * Init starts ProgressLoadConfig as a sequence; that clears the pointers, calls LoadTable for each
 * path and runs the callback at the end. A null result from LoadTable holds the sequence at that
 * table, so later tables and the callback are not reached.
 */
#include "game/data/ConfigDataManager.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/StartFailure.h"

// Returns null on failure, after handing StartFailure a message that tells a missing file from a
// damaged one.
template <class Table>
std::shared_ptr<const Table> ConfigDataManager::LoadTable(std::string_view path) {
    const std::filesystem::path file = engine::Resources::contentRoot() / (std::string(path) + ".json");
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::exists(file, error)) {
        engine::Log::Errorf("data table {} is missing ({}); the game cannot start without it", path, file.string());
        StartFailure::Report(fmt::format("data table {} is missing ({})", path, file.string()));
        return nullptr;
    }
    // A damaged table is reported by the loader with the file and the field.
    std::shared_ptr<const Table> table = engine::Resources::LoadRecord<Table>(path);
    if (!table) StartFailure::Report(fmt::format("data table {} is damaged ({}; the log names the field)", path, file.string()));
    return table;
}

// The pointer leads into the shared table, so it must not be kept across another
// ProgressLoadConfig, which drops that table. With 3 rows, slots 0 to 2 are accepted and 3 gives
// nullptr.
const ConfigFighterRecord* ConfigDataManager::FighterAt(int slot) {
    const auto& table = configFighter;
    if (!table || slot < 0 || slot >= static_cast<int>(table->records.size())) return nullptr;
    return &table->records[static_cast<size_t>(slot)];
}

// callBack is moved into the coroutine's own parameter, so it outlives this call while the
// sequence waits.
void ConfigDataManager::Init(std::function<void()> callBack) { StartSequence(ProgressLoadConfig(std::move(callBack))); }

engine::Sequence ConfigDataManager::ProgressLoadConfig(std::function<void()> callBack) {
    // Every part reads the tables only once boot has passed this step; none is left from before.
    configBattleMap.reset();
    configFighter.reset();
    configAI.reset();
    configGameMode.reset();
    configDailyMission.reset();
    configBattleMap = LoadTable<ConfigBattleMap>(kBattleMapPath);
    while (!configBattleMap) co_await engine::NextFrame{};
    configFighter = LoadTable<ConfigFighter>(kFighterPath);
    while (!configFighter) co_await engine::NextFrame{};
    configAI = LoadTable<ConfigAI>(kAIPath);
    while (!configAI) co_await engine::NextFrame{};
    configGameMode = LoadTable<ConfigGameMode>(kGameModePath);
    while (!configGameMode) co_await engine::NextFrame{};
    configDailyMission = LoadTable<ConfigDailyMission>(kDailyMissionPath);
    while (!configDailyMission) co_await engine::NextFrame{};
    // If every table loaded at once, no frame has been yielded before this point. An empty
    // callBack is allowed.
    if (callBack) callBack();
    co_await engine::NextFrame{};
}
