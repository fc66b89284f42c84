#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/BNDataTable.h"
#include "game/data/ConfigDailyMissionRecord.h"

// The table of the daily missions.
class ConfigDailyMission : public BNDataTable<ConfigDailyMissionRecord> {
protected:
    KeyReader KeyColumn(std::string_view name) const override;
    const char* RecordName() const override { return "ConfigDailyMissionRecord"; }
};

// Strict: errors throw engine::JsonFieldError naming the field and row.
void from_json(const nlohmann::json& json, ConfigDailyMission& table);
