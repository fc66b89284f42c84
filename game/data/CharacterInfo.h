#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/Color.h"
#include "game/data/AtkStateData.h"
#include "game/data/ChargeEnergyData.h"
#include "game/data/CounterStateData.h"
#include "game/data/DashStateData.h"
#include "game/data/HitData.h"
#include "game/data/NormalMoveData.h"
#include "game/data/SoundData.h"
#include "game/data/SuperMoveData.h"
#include "game/data/UltimateMoveData.h"

// The definition of one fighter form, loaded from "CharacterInfo/" + its name (the names come
// from the fighter table's level_data). Shared and read-only once loaded.
struct CharacterInfo {
    std::string fighterName;
    std::string animatorController;  // name of the form's animation set
    int maxHP = 0;
    int def = 0;
    float maxKI = 0.0f;
    glm::vec2 moveSpd{0.0f};   // horizontal and vertical, world units per second
    engine::Color kiColor;     // the form's energy effects
    engine::Color ghostColor;  // the after-image
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    std::vector<AtkStateData> atkData;  // one per combo step
    CounterStateData counterStateData;
    DashStateData dashStateData;
    std::vector<HitData> hitDataList;
    std::vector<SoundData> soundData;
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming its path ("atkData[2].endTime: missing").
void from_json(const nlohmann::json& json, CharacterInfo& record);
