#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/BNDataTable.h"
#include "game/data/ConfigFighterRecord.h"

// The table of the roster; a fighter's slot is its row.
class ConfigFighter : public BNDataTable<ConfigFighterRecord> {
protected:
    KeyReader KeyColumn(std::string_view name) const override;
    const char* RecordName() const override { return "ConfigFighterRecord"; }
};

// Strict: errors throw engine::JsonFieldError naming the field and row.
void from_json(const nlohmann::json& json, ConfigFighter& table);
