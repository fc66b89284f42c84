#pragma once

#include <nlohmann/json_fwd.hpp>

// Kept as declarations: a record changes only when its enumerations' sizes do, and touching an
// enumeration's values does not rebuild every user of the records.
enum class SoundIndex : int;  // game/data/SoundIndex.h

// The strong dash attack.
struct SuperMoveData {
    SoundIndex pushSound{};    // None; played when the dash starts
    SoundIndex atkSound{};     // None; played when the follow-up strike starts
    float moveTime = 0.0f;     // dash duration
    float endMoveTime = 0.0f;  // end of the state when the dash connects with nothing
    float endAtkTime = 0.0f;   // end of the state after the follow-up strike started
    float spdMax = 0.0f;       // initial dash speed
    float friction = 0.0f;     // proportional decay per second (speed -= speed x friction x frame time)
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, SuperMoveData& record);
