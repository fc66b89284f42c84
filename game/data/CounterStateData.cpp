/*
 * Fills the counter stance's numbers and its two spawn lists from one JSON object.
 */
#include "game/data/CounterStateData.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, CounterStateData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "CounterStateData");
    reader.Read("spd", record.spd);
    reader.Read("moveTime", record.moveTime);
    reader.Read("friction", record.friction);
    reader.Read("endTime", record.endTime);
    reader.Read("counterTime", record.counterTime);
    reader.ReadArray("projectile", record.projectile);
    reader.ReadArray("particleFx", record.particleFx);
    // Comes after every read, since only then are the known field names complete; a new field
    // needs its read above.
    reader.RejectUnknownFields();
}
