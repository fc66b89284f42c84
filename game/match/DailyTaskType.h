#pragma once

// The daily missions' task ids in the profile; the numbers are fixed.
enum class DailyTaskType : int {
    VERSUS = 1,
    ARCADE = 2,
    SURVIVAL = 3,
    VIDEO_ADS = 4,
    COMPLETE_ALL = 5,
};
