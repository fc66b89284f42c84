#pragma once

#include <optional>
#include <string_view>

// The music tracks: the menu's and the three of the battles. The numbers are fixed: records name them.
enum class MusicIndex : int {
    None = -1,
    MAIN = 0,
    BATTLE_0 = 1,
    BATTLE_1 = 2,
    BATTLE_2 = 3,
};

// The number of values other than None; they run from 0 to 3.
inline constexpr int kMusicIndexCount = 4;

// The value's own spelling, e.g. "MAIN"; "None" for None.
std::string_view MusicIndexName(MusicIndex value);
// The value spelled exactly like that, or nothing for any other text.
std::optional<MusicIndex> MusicIndexFromName(std::string_view name);
