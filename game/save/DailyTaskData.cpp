#include "game/save/DailyTaskData.h"

#include "engine/resources/JsonRead.h"

void to_json(nlohmann::json& json, const DailyTaskData& data) {
    json = nlohmann::json{{"number", data.number}, {"isClaimed", data.isClaimed}};
}

void from_json(const nlohmann::json& json, DailyTaskData& data) {
    data = DailyTaskData{};
    engine::ReadOptionalField(json, "number", data.number);
    engine::ReadOptionalField(json, "isClaimed", data.isClaimed);
}
