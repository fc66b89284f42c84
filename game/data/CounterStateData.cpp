#include "game/data/CounterStateData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, CounterStateData& record) {
    RejectUnknownFields(json, {"spd", "moveTime", "friction", "endTime", "counterTime", "projectile", "particleFx"},
                        "CounterStateData");
    engine::ReadField(json, "spd", record.spd);
    engine::ReadField(json, "moveTime", record.moveTime);
    engine::ReadField(json, "friction", record.friction);
    engine::ReadField(json, "endTime", record.endTime);
    engine::ReadField(json, "counterTime", record.counterTime);
    engine::ReadArray(json, "projectile", record.projectile);
    engine::ReadArray(json, "particleFx", record.particleFx);
}
