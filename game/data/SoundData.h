#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/data/SoundIndex.h"

// One sound effect of a fighter form.
struct SoundData {
    static constexpr float kDefaultVolume = 0.7f;
    static constexpr float kDefaultPitch = 1.0f;

    SoundIndex soundIndex = SoundIndex::None;
    std::string clip;  // resource path of the audio clip
    float volume = kDefaultVolume;
    float pitch = kDefaultPitch;
    bool isLoop = false;
};

// Strict: soundIndex, clip and isLoop are required, volume and pitch may be left out (0.7 and
// 1); a mistyped or unknown field throws engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, SoundData& record);
