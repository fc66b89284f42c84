#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// Kept as declarations: a record changes only when its enumerations' sizes do, and touching an
// enumeration's values does not rebuild every user of the records.
enum class SoundIndex : int;  // game/data/SoundIndex.h

// One sound effect of a fighter form.
struct SoundData {
    static constexpr float kDefaultVolume = 0.7f;
    static constexpr float kDefaultPitch = 1.0f;

    SoundIndex soundIndex{};  // None
    std::string clip;         // resource path of the audio clip
    float volume = kDefaultVolume;
    float pitch = kDefaultPitch;
    bool isLoop = false;
};

// Strict: soundIndex, clip and isLoop are required, volume and pitch may be left out (0.7 and
// 1); a mistyped or unknown field throws engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, SoundData& record);
