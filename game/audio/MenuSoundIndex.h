#pragma once

#include <optional>
#include <string_view>

// The menu and announcer sounds the audio manager plays. The numbers are fixed: records name them.
enum class MenuSoundIndex : int {
    None = -1,
    BACK = 0,
    FIGHT = 1,
    READY = 2,
    KO = 3,
    CLICK = 4,
    CHOOSE = 5,
    SELECT_CHARACTER = 6,
    SELECT_MODE = 7,
    GO = 8,
    VICTORY = 9,
    LOSE = 10,
};

// The number of values other than None; they run from 0 to 10.
inline constexpr int kMenuSoundIndexCount = 11;

// The value's own spelling, e.g. "BACK"; "None" for None.
std::string_view MenuSoundIndexName(MenuSoundIndex value);
// The value spelled exactly like that, or nothing for any other text.
std::optional<MenuSoundIndex> MenuSoundIndexFromName(std::string_view name);
