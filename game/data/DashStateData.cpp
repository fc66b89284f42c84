/*
 * Fills the teleport's timings and cost from one JSON object, writing each field in place and
 * rejecting unknown names at the end.
 */
#include "game/data/DashStateData.h"

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, DashStateData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "DashStateData");
    reader.Read("waitTime", record.waitTime);
    reader.Read("changeTime", record.changeTime);
    reader.Read("endTime", record.endTime);
    reader.Read("kiCost", record.kiCost);
    reader.RejectUnknownFields();
}
