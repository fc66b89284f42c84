#include "game/data/Projectile.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, Projectile& record) {
    RejectUnknownFields(json, {"prefab", "timeCreate", "offset", "isAutoDestroy"}, "Projectile");
    engine::ReadField(json, "prefab", record.prefab);
    engine::ReadField(json, "timeCreate", record.timeCreate);
    record.offset = ReadVec3Field(json, "offset");
    engine::ReadField(json, "isAutoDestroy", record.isAutoDestroy);
}
