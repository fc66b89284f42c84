#pragma once

// The kind of match; the numbers are fixed (the game-mode table keys its rows by mode + 4 x
// difficulty).
enum class GameMode : int {
    ARCADE = 0,  // the story campaign
    VERSUS = 1,
    SURVIVAL = 2,
    TRANING = 3,
};
