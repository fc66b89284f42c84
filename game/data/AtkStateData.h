#pragma once

#include <nlohmann/json_fwd.hpp>

// Kept as declarations: a record changes only when its enumerations' sizes do, and touching an
// enumeration's values does not rebuild every user of the records.
enum class SoundIndex : int;  // game/data/SoundIndex.h

// One step of the melee combo.
struct AtkStateData {
    float spdMax = 0.0f;      // initial lunge speed, world units per second
    SoundIndex atkSound{};    // None; played when the step starts
    float friction = 0.0f;    // lunge speed lost per second (linear, floored at 0)
    float moveTime = 0.0f;    // the lunge moves the fighter only before this time
    float endTime = 0.0f;     // the step ends after this time
    float changeTime = 0.0f;  // the combo window opens after this time
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, AtkStateData& record);
