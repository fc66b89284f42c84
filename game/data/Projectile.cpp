/*
 * Fills one spawn record, which also serves for particle effects; the unknown-field check must
 * follow the last read.
 */
#include "game/data/Projectile.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, Projectile& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "Projectile");
    reader.Read("prefab", record.prefab);
    reader.Read("timeCreate", record.timeCreate);
    // Returned by value, unlike the fields read in place.
    record.offset = reader.Vec3("offset");
    reader.Read("isAutoDestroy", record.isAutoDestroy);
    reader.RejectUnknownFields();
}
