/*
 * Fills the beam record, where prepareFx and auraFx are lists of effect records and projectile is
 * a single one. A new field must be read before the final unknown-field check, or it is rejected.
 */
#include "game/data/UltimateMoveData.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, UltimateMoveData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "UltimateMoveData");
    reader.Read("projectile", record.projectile);
    reader.ReadArray("prepareFx", record.prepareFx);
    reader.ReadArray("auraFx", record.auraFx);
    reader.Read("endTime", record.endTime);
    reader.Read("chargeEnergyTime", record.chargeEnergyTime);
    reader.Read("pushSpeed", record.pushSpeed);
    reader.Read("kiCost", record.kiCost);
    reader.RejectUnknownFields();
}
