#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// One battle map; a map's number is its row position in the map table.
struct ConfigBattleMapRecord {
    int id = 0;
    std::string name;
    // The arena's scene object is loaded from "Map/" + prefab.
    std::string prefab;
};

// Strict: a missing, mistyped or unknown field throws an error naming the field.
void from_json(const nlohmann::json& json, ConfigBattleMapRecord& record);
