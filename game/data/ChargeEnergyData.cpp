/*
 * Reads the charging values straight into the caller's record, so a throw part-way can leave it
 * half filled.
 */
#include "game/data/ChargeEnergyData.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, ChargeEnergyData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "ChargeEnergyData");
    reader.Read("recoverySpd", record.recoverySpd);
    reader.Read("waitTime", record.waitTime);
    reader.Read("tranformTime", record.tranformTime);
    reader.RejectUnknownFields();
}
