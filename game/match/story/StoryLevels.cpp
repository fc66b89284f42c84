/*
 * Reads the campaign's progress from the integer preferences and turns a level number into a
 * scroll position or a star count, without writing any preference.
 */
#include "game/match/story/StoryLevels.h"

#include "engine/prefs/PlayerPrefs.h"

float StoryLevels::ScrollValue(int newestLevel) {
    // The chapter is counted in whole chapters first, then spread over the bar's three steps.
    const int chapter = newestLevel / kLevelsPerChapter;
    // Newest level 13 is in chapter 1 and gives 1 / 3; without the casts this division would also
    // be a whole-number one and give 0.
    return static_cast<float>(chapter) / static_cast<float>(kChapterCount - 1);
}

std::string StoryLevels::StarKey(const char* kind, int level) { return kind + std::to_string(level); }

int StoryLevels::StarsEarned(int level) {
    int stars = 0;
    for (const char* kind : {kNoBoosterStar, kHealthStar, kQuickStar}) {
        if (engine::PlayerPrefs::HasKey(StarKey(kind, level))) ++stars;
    }
    return stars;
}

int StoryLevels::NewestLevel() { return engine::PlayerPrefs::GetInt(kStoryLevelKey, 0); }

int StoryLevels::CurrentLevel() { return engine::PlayerPrefs::GetInt(kStoryNowKey, 0); }
