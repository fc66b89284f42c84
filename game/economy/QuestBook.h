#pragma once

#include <array>
#include <string>

// The seven one-time quests, counted in the preferences QUESTS_0 .. QUESTS_6: a counter climbs to
// 5 through the game's events, 5 is complete and claimable, and claiming makes it 6 (claimed).
// Every quest pays 100 zeni, once.
class QuestBook {
public:
    static constexpr int kQuests = 7;
    static constexpr int kTarget = 5;
    static constexpr int kClaimed = kTarget + 1;
    static constexpr int kReward = 100;  // zeni per quest
    static constexpr std::array<const char*, kQuests> kDescriptions{
        "Win 5 versus fights",
        "Win 5 story fights",
        "A quest of a season to come",
        "Finish 5 survival runs or lucky spins",
        "Unlock 5 fighters",
        "Win 5 fights on HARD",
        "Win 5 fights on HELL",
    };

    // The quest's counter (0 when it was never written).
    static int Counter(int quest);
    // One counting event: the counter grows by 1 while it is at most 4, so it stops at 5.
    static void Count(int quest);
    // Complete and not claimed yet.
    static bool IsClaimable(int quest);
    // Any quest claimable: the menu's quest badge.
    static bool AnyClaimable();
    // Pays a claimable quest's 100 zeni and marks it claimed; false (nothing paid) otherwise, so
    // a quest never pays twice.
    static bool Claim(int quest);
    // "PROGRESS: n/5", claimed quests showing 5/5.
    static std::string ProgressText(int quest);
};
