/*
 * Fills one combo step from a JSON object.
 */
#include "game/data/AtkStateData.h"

#include "engine/resources/JsonReader.h"
#include "game/data/SoundIndex.h"

void from_json(const nlohmann::json& json, AtkStateData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "AtkStateData");
    reader.Read("spdMax", record.spdMax);
    record.atkSound = reader.EnumByName("atkSound", "SoundIndex", SoundIndexFromName);
    reader.Read("friction", record.friction);
    reader.Read("moveTime", record.moveTime);
    reader.Read("endTime", record.endTime);
    reader.Read("changeTime", record.changeTime);
    // A field added to the record needs its read above this line, or data that carries it is
    // rejected as unknown.
    reader.RejectUnknownFields();
}
