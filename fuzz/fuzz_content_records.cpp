// Fighter forms and data tables read by the strict record reader: a finding is a JsonFieldError,
// anything else escaping (or a crash) is a fault.
#include "engine/resources/JsonReader.h"
#include "fuzz/FuzzSupport.h"
#include "game/audio/MixSettings.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigBattleMap.h"
#include "game/data/ConfigDailyMission.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigGameMode.h"

namespace {

// For tables whose records are looked up by id. The lookup of the first record also runs what
// GetRecord does after a load; an empty table skips it because front() needs an element.
template <class Table>
void ReadTable(const nlohmann::json& doc) {
    try {
        Table table;
        table.ReadFrom(doc);
        if (!table.records.empty()) (void)table.GetRecord(table.records.front().id);
    } catch (const engine::JsonFieldError&) {}
}

// Fighters are looked up by name instead of id, and each row's level data is read as well.
template <>
void ReadTable<ConfigFighter>(const nlohmann::json& doc) {
    try {
        ConfigFighter table;
        table.ReadFrom(doc);
        for (const auto& row : table.records) (void)row.GetLevelData();
        if (!table.records.empty()) (void)table.GetRecord(table.records.front().name);
    } catch (const engine::JsonFieldError&) {}
}

}  // namespace

// The same document goes to every reader in turn. Each has its own try block, so a JsonFieldError
// from one does not keep the later ones from running. Text that is not JSON ends here early.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::JsonDocument doc = engine::ParseJson(fuzz::Text(data, size));
    if (!doc.ok()) return 0;
    try {
        (void)doc.value.get<CharacterInfo>();
    } catch (const engine::JsonFieldError&) {}
    try {
        (void)doc.value.get<MixSettings>();
    } catch (const engine::JsonFieldError&) {}
    ReadTable<ConfigFighter>(doc.value);
    ReadTable<ConfigAI>(doc.value);
    ReadTable<ConfigBattleMap>(doc.value);
    ReadTable<ConfigGameMode>(doc.value);
    ReadTable<ConfigDailyMission>(doc.value);
    return 0;
}
