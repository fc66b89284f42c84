#include "game/data/ChargeEnergyData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, ChargeEnergyData& record) {
    RejectUnknownFields(json, {"recoverySpd", "waitTime", "tranformTime"}, "ChargeEnergyData");
    engine::ReadField(json, "recoverySpd", record.recoverySpd);
    engine::ReadField(json, "waitTime", record.waitTime);
    engine::ReadField(json, "tranformTime", record.tranformTime);
}
