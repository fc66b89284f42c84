#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/BNDataTable.h"
#include "game/data/ConfigAIRecord.h"

// The table of the AI levels, keyed by id.
class ConfigAI : public BNDataTable<ConfigAIRecord> {
public:
    // Every row of that difficulty (0 EASY … 3 HELL), in row order; empty when there is none.
    std::vector<const ConfigAIRecord*> GetAiLevel(int difficult) const;

protected:
    KeyReader KeyColumn(std::string_view name) const override;
    const char* RecordName() const override { return "ConfigAIRecord"; }
};

// Strict: errors throw engine::JsonFieldError naming the field and row.
void from_json(const nlohmann::json& json, ConfigAI& table);
