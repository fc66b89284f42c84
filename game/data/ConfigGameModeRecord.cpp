/*
 * Reads the rules of one mode and difficulty from a JSON object, in place.
 */
#include "game/data/ConfigGameModeRecord.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, ConfigGameModeRecord& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "ConfigGameModeRecord");
    record.id = reader.Int("id");
    record.name = reader.String("name");
    record.reward = reader.Int("reward");
    record.limit_time = reader.Int("limit_time");
    record.trainer_img = reader.String("trainer_img");
    record.rule = reader.String("rule");
    // Limited to 0..3 here because GetGameDifficult casts the number without a check of its own.
    record.difficult = reader.IntInRange("difficult", 0, kGameDifficultCount - 1);
    reader.RejectUnknownFields();
}
