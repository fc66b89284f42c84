#include "game/data/ConfigBattleMapRecord.h"

#include "game/data/JsonRecordReader.h"

void from_json(const nlohmann::json& json, ConfigBattleMapRecord& record) {
    JsonRecordReader reader(json, "ConfigBattleMapRecord");
    record.id = reader.Int("id");
    record.name = reader.String("name");
    record.prefab = reader.String("prefab");
    reader.RejectUnknownFields();
}
