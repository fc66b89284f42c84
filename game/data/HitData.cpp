#include "game/data/HitData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, HitData& record) {
    RejectUnknownFields(json,
                        {"index", "hitType", "hitDirection", "dame", "hitFx", "hitSound", "pushForce", "friction",
                         "stunTime", "moveTime", "canCounter", "canBreakBlock"},
                        "HitData");
    engine::ReadField(json, "index", record.index);
    engine::ReadField(json, "hitType", record.hitType);
    engine::ReadField(json, "hitDirection", record.hitDirection);
    engine::ReadField(json, "dame", record.dame);
    engine::ReadField(json, "hitFx", record.hitFx);
    record.hitSound = ReadSoundIndexField(json, "hitSound");
    engine::ReadField(json, "pushForce", record.pushForce);
    engine::ReadField(json, "friction", record.friction);
    engine::ReadField(json, "stunTime", record.stunTime);
    engine::ReadField(json, "moveTime", record.moveTime);
    engine::ReadField(json, "canCounter", record.canCounter);
    engine::ReadField(json, "canBreakBlock", record.canBreakBlock);
}
