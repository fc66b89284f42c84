#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/BNDataTable.h"
#include "game/data/ConfigBattleMapRecord.h"

// The table of the battle maps; a map's number is its row.
class ConfigBattleMap : public BNDataTable<ConfigBattleMapRecord> {
protected:
    KeyReader KeyColumn(std::string_view name) const override;
    const char* RecordName() const override { return "ConfigBattleMapRecord"; }
};

// Strict: errors throw engine::JsonFieldError naming the field and row.
void from_json(const nlohmann::json& json, ConfigBattleMap& table);
