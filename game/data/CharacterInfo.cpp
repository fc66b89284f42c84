/*
 * Builds a whole fighter form from one JSON object, descending into the nested records and lists.
 * Values go straight into the caller's record, so a throw part-way can leave it half filled.
 */
#include "game/data/CharacterInfo.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, CharacterInfo& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "CharacterInfo");
    reader.Read("fighterName", record.fighterName);
    reader.Read("animatorController", record.animatorController);
    reader.Read("maxHP", record.maxHP);
    reader.Read("def", record.def);
    reader.Read("maxKI", record.maxKI);
    record.moveSpd = reader.Vec2("moveSpd");
    record.kiColor = reader.ColorField("kiColor");
    record.ghostColor = reader.ColorField("ghostColor");
    reader.Read("normalMoveData", record.normalMoveData);
    reader.Read("ultimateMoveData", record.ultimateMoveData);
    reader.Read("superMoveData", record.superMoveData);
    reader.Read("chargeEnergyData", record.chargeEnergyData);
    // The order of the elements matters here, since each one stands for a combo step.
    reader.ReadArray("atkData", record.atkData);
    reader.Read("counterStateData", record.counterStateData);
    reader.Read("dashStateData", record.dashStateData);
    reader.ReadArray("hitDataList", record.hitDataList);
    reader.ReadArray("soundData", record.soundData);
    // A new member needs its read above, or data carrying it is rejected.
    reader.RejectUnknownFields();
}
