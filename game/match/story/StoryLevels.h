#pragma once

#include <array>
#include <string>

// The story campaign's fixed level table and the preference keys of its progress. Thirty-six
// levels in four chapters of nine; the last level of every chapter is a boss.
class StoryLevels {
public:
    static constexpr int kLevelCount = 36;
    static constexpr int kLevelsPerChapter = 9;
    static constexpr int kChapterCount = 4;
    static constexpr int kStarSlots = 3;

    // Roster slot of each level's opponent, by level number.
    static constexpr std::array<int, kLevelCount> kOpponentSlots{
        1,  9,  4,  5,  6,  11, 2,  13, 10,  // chapter 1
        3,  7,  15, 13, 0,  8,  14, 16, 23,  // chapter 2
        17, 19, 18, 22, 32, 33, 34, 20, 25,  // chapter 3
        21, 26, 27, 28, 29, 30, 31, 35, 23,  // chapter 4
    };
    // AI-table row of each level's opponent, by level number. The rows climb through the story:
    // EASY into MEDIUM in the first chapter, MEDIUM in the second, HARD in the third, HELL in the
    // last. A boss is a stronger fighter than its chapter's opponents and brings its chapter's
    // hardest row, or the next one up, so it stands above its chapter without a wall in front of
    // it; only the last boss has row 9, the strongest there is.
    static constexpr std::array<int, kLevelCount> kAiLevels{
        0, 0, 1, 1, 2, 2, 3, 3, 3,  //
        3, 3, 3, 3, 4, 4, 4, 4, 4,  //
        5, 5, 5, 5, 5, 6, 6, 6, 7,  //
        7, 7, 7, 7, 8, 8, 8, 8, 9,  //
    };

    // Preference keys (integers).
    static constexpr const char* kStoryLevelKey = "STORYLEVEL";  // highest open level
    static constexpr const char* kStoryNowKey = "STORYNOW";      // the level chosen last
    static constexpr const char* kAiEnemyKey = "IDAIENEMY";      // AI row of that level's opponent
    static constexpr const char* kLevelStoryKey = "LEVELSTORY";  // 1 while the story screens are up
    static constexpr const char* kReplayKey = "REPLAYARRCADE";   // a story match replayed from its result
    // Star keys: the key name followed by the level number; the star is earned when it exists.
    static constexpr const char* kNoBoosterStar = "USEBOTTERSTORY_";
    static constexpr const char* kHealthStar = "HP_80_";
    static constexpr const char* kQuickStar = "MINUTE3_";

    // The chapter (0 ... 3) a level belongs to.
    static constexpr int Chapter(int level) { return level / kLevelsPerChapter; }
    // True for the last level of a chapter: 8, 17, 26 and 35.
    static constexpr bool IsBoss(int level) { return level % kLevelsPerChapter == kLevelsPerChapter - 1; }
    // Where the level map's scroll bar rests for this newest open level: its chapter's share of
    // the way, 0, 1/3, 2/3 or 1.
    static float ScrollValue(int newestLevel);
    // The star key of that kind for a level ("HP_80_4").
    static std::string StarKey(const char* kind, int level);
    // How many star marks the level shows: one per star earned, filled from the first slot.
    static int StarsEarned(int level);
    // The newest open level, as stored (0 on a fresh profile).
    static int NewestLevel();
    // The level chosen last, as stored.
    static int CurrentLevel();
};
