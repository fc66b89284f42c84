/*
 * Reads one hit from a JSON object into the record in place, with its enumerations given by name
 * rather than by number. A throw part of the way leaves the earlier fields changed.
 */
#include "game/data/HitData.h"

#include "engine/resources/JsonReader.h"
#include "game/data/SoundIndex.h"
#include "game/data/HitDataIndexName.h"
#include "game/data/HitDirection.h"
#include "game/data/HitType.h"

void from_json(const nlohmann::json& json, HitData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "HitData");
    reader.Read("index", record.index);
    reader.Read("hitType", record.hitType);
    reader.Read("hitDirection", record.hitDirection);
    reader.Read("dame", record.dame);
    reader.Read("hitFx", record.hitFx);
    // Converted through SoundIndexFromName, passed in here, unlike the other enumerations, which
    // go through Read.
    record.hitSound = reader.EnumByName("hitSound", "SoundIndex", SoundIndexFromName);
    reader.Read("pushForce", record.pushForce);
    reader.Read("friction", record.friction);
    reader.Read("stunTime", record.stunTime);
    reader.Read("moveTime", record.moveTime);
    reader.Read("canCounter", record.canCounter);
    reader.Read("canBreakBlock", record.canBreakBlock);
    reader.RejectUnknownFields();
}
