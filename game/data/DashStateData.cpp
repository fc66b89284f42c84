#include "game/data/DashStateData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, DashStateData& record) {
    RejectUnknownFields(json, {"waitTime", "changeTime", "endTime", "kiCost"}, "DashStateData");
    engine::ReadField(json, "waitTime", record.waitTime);
    engine::ReadField(json, "changeTime", record.changeTime);
    engine::ReadField(json, "endTime", record.endTime);
    engine::ReadField(json, "kiCost", record.kiCost);
}
