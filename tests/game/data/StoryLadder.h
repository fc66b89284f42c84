#pragma once

#include "game/match/story/StoryLevels.h"

// The story campaign's 36 levels: the opponent's roster slot and its AI level, level by level.
// The story screen fixes these; the tables must hold every slot and key they name.
inline constexpr const auto& kStoryOpponentSlots = StoryLevels::kOpponentSlots;
inline constexpr const auto& kStoryAiLevels = StoryLevels::kAiLevels;
