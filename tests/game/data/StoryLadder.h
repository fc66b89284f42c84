#pragma once

#include <array>

// The story campaign's 36 levels: the opponent's roster slot and its AI level, level by level.
// The story screen fixes these; the tables must hold every slot and key they name.
inline constexpr std::array<int, 36> kStoryOpponentSlots{
    1, 9, 4, 5, 6, 11, 2, 13, 10,
    3, 7, 15, 13, 0, 8, 14, 16, 23,
    17, 19, 18, 22, 32, 33, 34, 20, 25,
    21, 26, 27, 28, 29, 30, 31, 35, 23,
};
inline constexpr std::array<int, 36> kStoryAiLevels{
    0, 0, 1, 1, 2, 2, 2, 2, 9,
    3, 3, 3, 3, 4, 4, 4, 4, 9,
    5, 5, 5, 5, 6, 6, 6, 6, 9,
    7, 7, 7, 7, 8, 8, 8, 8, 9,
};
inline constexpr int kStoryBossAiLevel = 9;
