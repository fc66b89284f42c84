#include "game/data/NormalMoveData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, NormalMoveData& record) {
    RejectUnknownFields(json, {"projectile", "particleFx", "endTime", "kiCost"}, "NormalMoveData");
    engine::ReadField(json, "projectile", record.projectile);
    engine::ReadField(json, "particleFx", record.particleFx);
    engine::ReadField(json, "endTime", record.endTime);
    engine::ReadField(json, "kiCost", record.kiCost);
}
