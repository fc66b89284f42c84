#include "game/data/ConfigDailyMissionRecord.h"

#include "game/data/JsonRecordReader.h"

void from_json(const nlohmann::json& json, ConfigDailyMissionRecord& record) {
    JsonRecordReader reader(json, "ConfigDailyMissionRecord");
    record.id = reader.Int("id");
    record.desciption = reader.String("desciption");
    record.target = reader.Int("target");
    record.reward = reader.Int("reward");
    record.reward_type = reader.EnumByName("reward_type", "CurrencyType", CurrencyTypeFromName);
    reader.RejectUnknownFields();
}
