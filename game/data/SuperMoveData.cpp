#include "game/data/SuperMoveData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, SuperMoveData& record) {
    RejectUnknownFields(json, {"pushSound", "atkSound", "moveTime", "endMoveTime", "endAtkTime", "spdMax", "friction"},
                        "SuperMoveData");
    record.pushSound = ReadSoundIndexField(json, "pushSound");
    record.atkSound = ReadSoundIndexField(json, "atkSound");
    engine::ReadField(json, "moveTime", record.moveTime);
    engine::ReadField(json, "endMoveTime", record.endMoveTime);
    engine::ReadField(json, "endAtkTime", record.endAtkTime);
    engine::ReadField(json, "spdMax", record.spdMax);
    engine::ReadField(json, "friction", record.friction);
}
