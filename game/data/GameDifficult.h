#pragma once

// Difficulty of the next match. The numbers are fixed: the profile stores them and the game-mode
// table keys its rows by mode + 4 x difficulty.
enum class GameDifficult : int {
    EASY = 0,
    MEDIUM = 1,
    HARD = 2,
    HELL = 3,
};

inline constexpr int kGameDifficultCount = 4;
