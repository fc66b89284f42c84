#pragma once

#include <optional>
#include <string_view>

// A fighter's own sound effects. The numbers are fixed: every fighter definition's sound entries use them.
enum class SoundIndex : int {
    None = 0,
    TELEPORT = 1,
    KI_CHARGE_START = 2,
    KI_CHARGE_LOOP = 3,
    JUMP = 4,
    ATK_1 = 5,
    ATK_2 = 6,
    ATK_3 = 7,
    HIT_1 = 8,
    HIT_2 = 9,
    HIT_3 = 10,
    HIT_4 = 11,
    HIT_5 = 12,
    NORMAL_SKILL = 13,
    FINAL_SKILL_CHARGE = 14,
    FINAL_SKILL_LAUNCH = 15,
    TRANSFORM = 16,
    COUNTER = 17,
    GROUND_SMASH = 18,
};

// The number of values other than None; they run from 1 to 18.
inline constexpr int kSoundIndexCount = 18;

// The value's own spelling, e.g. "TELEPORT"; "None" for None.
std::string_view SoundIndexName(SoundIndex value);
// The value spelled exactly like that, or nothing for any other text.
std::optional<SoundIndex> SoundIndexFromName(std::string_view name);
