#include "game/data/UltimateMoveData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, UltimateMoveData& record) {
    RejectUnknownFields(json,
                        {"projectile", "prepareFx", "auraFx", "endTime", "chargeEnergyTime", "pushSpeed", "kiCost"},
                        "UltimateMoveData");
    engine::ReadField(json, "projectile", record.projectile);
    engine::ReadArray(json, "prepareFx", record.prepareFx);
    engine::ReadArray(json, "auraFx", record.auraFx);
    engine::ReadField(json, "endTime", record.endTime);
    engine::ReadField(json, "chargeEnergyTime", record.chargeEnergyTime);
    engine::ReadField(json, "pushSpeed", record.pushSpeed);
    engine::ReadField(json, "kiCost", record.kiCost);
}
