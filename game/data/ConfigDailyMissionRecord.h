#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/data/CurrencyType.h"

// One daily mission, keyed by its task id.
struct ConfigDailyMissionRecord {
    int id = 0;
    std::string desciption;
    int target = 0;
    int reward = 0;
    CurrencyType reward_type = CurrencyType::ZENIE;
};

// Strict: a missing, mistyped or unknown field throws an error naming the field.
void from_json(const nlohmann::json& json, ConfigDailyMissionRecord& record);
