#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/BNDataTable.h"
#include "game/data/ConfigGameModeRecord.h"

// The table of the rules and rewards of each mode and difficulty, keyed by mode + 4 x difficulty.
class ConfigGameMode : public BNDataTable<ConfigGameModeRecord> {
protected:
    KeyReader KeyColumn(std::string_view name) const override;
    const char* RecordName() const override { return "ConfigGameModeRecord"; }
};

// Strict: errors throw engine::JsonFieldError naming the field and row.
void from_json(const nlohmann::json& json, ConfigGameMode& table);
