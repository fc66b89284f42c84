#include "game/data/CharacterInfo.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, CharacterInfo& record) {
    RejectUnknownFields(json,
                        {"fighterName", "animatorController", "maxHP", "def", "maxKI", "moveSpd", "kiColor",
                         "ghostColor", "normalMoveData", "ultimateMoveData", "superMoveData", "chargeEnergyData",
                         "atkData", "counterStateData", "dashStateData", "hitDataList", "soundData"},
                        "CharacterInfo");
    engine::ReadField(json, "fighterName", record.fighterName);
    engine::ReadField(json, "animatorController", record.animatorController);
    engine::ReadField(json, "maxHP", record.maxHP);
    engine::ReadField(json, "def", record.def);
    engine::ReadField(json, "maxKI", record.maxKI);
    record.moveSpd = ReadVec2Field(json, "moveSpd");
    record.kiColor = ReadColorField(json, "kiColor");
    record.ghostColor = ReadColorField(json, "ghostColor");
    engine::ReadField(json, "normalMoveData", record.normalMoveData);
    engine::ReadField(json, "ultimateMoveData", record.ultimateMoveData);
    engine::ReadField(json, "superMoveData", record.superMoveData);
    engine::ReadField(json, "chargeEnergyData", record.chargeEnergyData);
    engine::ReadArray(json, "atkData", record.atkData);
    engine::ReadField(json, "counterStateData", record.counterStateData);
    engine::ReadField(json, "dashStateData", record.dashStateData);
    engine::ReadArray(json, "hitDataList", record.hitDataList);
    engine::ReadArray(json, "soundData", record.soundData);
}
