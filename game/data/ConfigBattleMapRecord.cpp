/*
 * Reads one battle map row; BNDataTable's ReadFrom converts each element of "records" this way, in
 * order.
 */
#include "game/data/ConfigBattleMapRecord.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, ConfigBattleMapRecord& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "ConfigBattleMapRecord");
    record.id = reader.Int("id");
    record.name = reader.String("name");
    record.prefab = reader.String("prefab");
    reader.RejectUnknownFields();
}
