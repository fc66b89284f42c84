#include "game/data/AtkStateData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, AtkStateData& record) {
    RejectUnknownFields(json, {"spdMax", "atkSound", "friction", "moveTime", "endTime", "changeTime"}, "AtkStateData");
    engine::ReadField(json, "spdMax", record.spdMax);
    record.atkSound = ReadSoundIndexField(json, "atkSound");
    engine::ReadField(json, "friction", record.friction);
    engine::ReadField(json, "moveTime", record.moveTime);
    engine::ReadField(json, "endTime", record.endTime);
    engine::ReadField(json, "changeTime", record.changeTime);
}
