/*
 * Fills the dash attack record: two sounds looked up by name, then the timing and speed numbers.
 * The unknown-field check stays last because it depends on every known field having been read
 * first.
 */
#include "game/data/SuperMoveData.h"

#include "engine/resources/JsonReader.h"
#include "game/data/SoundIndex.h"

void from_json(const nlohmann::json& json, SuperMoveData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "SuperMoveData");
    record.pushSound = reader.EnumByName("pushSound", "SoundIndex", SoundIndexFromName);
    record.atkSound = reader.EnumByName("atkSound", "SoundIndex", SoundIndexFromName);
    reader.Read("moveTime", record.moveTime);
    reader.Read("endMoveTime", record.endMoveTime);
    reader.Read("endAtkTime", record.endAtkTime);
    reader.Read("spdMax", record.spdMax);
    reader.Read("friction", record.friction);
    reader.RejectUnknownFields();
}
