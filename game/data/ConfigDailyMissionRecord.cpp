/*
 * Fills one daily mission from its JSON object, field by field and in place, so a field that
 * throws leaves the earlier ones already written.
 */
#include "game/data/ConfigDailyMissionRecord.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, ConfigDailyMissionRecord& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "ConfigDailyMissionRecord");
    record.id = reader.Int("id");
    record.desciption = reader.String("desciption");
    record.target = reader.Int("target");
    record.reward = reader.Int("reward");
    record.reward_type = reader.EnumByName("reward_type", "CurrencyType", CurrencyTypeFromName);
    // Takes no list of names: it goes by the reads above, so it stays last.
    reader.RejectUnknownFields();
}
