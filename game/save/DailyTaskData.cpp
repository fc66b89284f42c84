/*
 * Converts one daily task's progress to and from JSON; reading resets the target first, so absent
 * members cannot keep earlier values.
 */
#include "game/save/DailyTaskData.h"

#include "engine/resources/JsonReader.h"

void to_json(nlohmann::json& json, const DailyTaskData& data) {
    json = nlohmann::json{{"number", data.number}, {"isClaimed", data.isClaimed}};
}

void from_json(const nlohmann::json& json, DailyTaskData& data) {
    data = DailyTaskData{};
    engine::JsonReader reader(json);
    reader.ReadOptional("number", data.number);
    reader.ReadOptional("isClaimed", data.isClaimed);
}
