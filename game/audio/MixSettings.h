#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/audio/MenuSoundIndex.h"

// How the audio manager's music makes room for the announcer, as the sound designer set it in
// content/sound/mix.json: while one of the announcer's lines plays, the music falls to a share
// of its volume and comes back once the line has ended.
struct MixSettings {
    static constexpr const char* kResourcePath = "sound/mix";

    std::vector<MenuSoundIndex> announcer;  // the lines the music bows under
    float musicUnderAnnouncer = 1.f;        // share of the music's volume while one plays (0..1)
    float duckFall = 0.05f;                 // seconds the music takes to fall
    float duckRise = 0.5f;                  // seconds it takes to come back
};

// Strict: every field is required and checked (an unknown announcer line, a share outside 0..1
// or a time below 0 throws engine::JsonFieldError naming the field).
void from_json(const nlohmann::json& json, MixSettings& settings);
