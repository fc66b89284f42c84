#pragma once

#include <nlohmann/json.hpp>

// Today's progress on one daily task.
struct DailyTaskData {
    int number = 0;          // progress count
    bool isClaimed = false;  // reward taken
};

void to_json(nlohmann::json& json, const DailyTaskData& data);
// Members may be left out (0, false); a mistyped one throws engine::JsonFieldError.
void from_json(const nlohmann::json& json, DailyTaskData& data);
