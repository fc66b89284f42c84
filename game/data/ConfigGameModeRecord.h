#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/data/GameDifficult.h"

// The rules and reward of one mode at one difficulty; id = mode + 4 x difficulty.
struct ConfigGameModeRecord {
    int id = 0;
    // The mode screen shows name + " MODE".
    std::string name;
    int reward = 0;
    int limit_time = 0;
    std::string trainer_img;
    std::string rule;
    int difficult = 0;

    GameDifficult GetGameDifficult() const { return static_cast<GameDifficult>(difficult); }
};

// Strict: a missing, mistyped or unknown field throws an error naming the field; `difficult` must
// be a difficulty (0..3).
void from_json(const nlohmann::json& json, ConfigGameModeRecord& record);
