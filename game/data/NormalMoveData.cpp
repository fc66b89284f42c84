/*
 * Fills the blast record field by field, nested records included, and checks for unknown fields
 * last, once every known name has been read.
 */
#include "game/data/NormalMoveData.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, NormalMoveData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "NormalMoveData");
    reader.Read("projectile", record.projectile);
    reader.Read("particleFx", record.particleFx);
    reader.Read("endTime", record.endTime);
    reader.Read("kiCost", record.kiCost);
    reader.RejectUnknownFields();
}
