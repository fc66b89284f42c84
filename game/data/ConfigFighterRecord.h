#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/CurrencyType.h"

// One roster slot; the slot number is the row position in the fighter table and identifies the
// fighter everywhere, while `name` is what the profile stores for an owned fighter.
struct ConfigFighterRecord {
    std::string name;
    // What the HUD and the fighter lists show, for a fighter whose internal name is not fit to be
    // seen; empty means the name itself. Optional in the table.
    std::string display_name;
    // Skin shown by the preview widgets of the menus.
    std::string skin_name;
    // Avatar "UI/MenuAvatar/" + image and intro picture "UI/Intro/" + image.
    std::string image;
    // Comma-separated CharacterInfo names, one per form, base form first.
    std::string level_data;
    int ai_level = 0;
    int unlock_price = 0;
    CurrencyType price_type = CurrencyType::ZENIE;

    // The name players see: display_name when set, else name.
    const std::string& DisplayName() const { return display_name.empty() ? name : display_name; }
    // level_data split at every comma, untrimmed; empty entries are kept.
    std::vector<std::string> GetLevelData() const;
};

// Strict: a missing, mistyped or unknown field throws an error naming the field.
void from_json(const nlohmann::json& json, ConfigFighterRecord& record);
