#pragma once

#include <array>
#include <optional>
#include <string>

// The seven-day login ladder, kept in the preferences: INDEXDIALYWARD (the newest day reached,
// -1 before the first), REWARDn (0 unclaimed, -1 claimed), LASTDAY (the "MM/dd/yyyy" date the
// ladder last advanced), one marker key per day it advanced, and REWARDCHARACTER (the day-6
// fighter last won). Days 0-5 pay zeni, day 6 a fighter. Dates come from DateTimeHelper.
class DialyRewardLadder {
public:
    static constexpr int kDays = 7;
    static constexpr int kFighterDay = 6;
    static constexpr std::array<int, kFighterDay> kZeni{15, 20, 30, 50, 100, 200};
    static constexpr int kNone = -1;  // INDEXDIALYWARD before the first day
    static constexpr int kClaimed = -1;
    static constexpr const char* kIndexKey = "INDEXDIALYWARD";
    static constexpr const char* kLastDayKey = "LASTDAY";
    static constexpr const char* kNoLastDay = "10101010";
    static constexpr const char* kRewardKey = "REWARD";
    static constexpr const char* kFighterKey = "REWARDCHARACTER";
    // The day-6 fighters, in the order the ladder gives them.
    static constexpr std::array<int, 3> kFighterChain{21, 22, 32};

    // The index of the newest day reached.
    static int Index();
    // Whether day n has been claimed.
    static bool IsClaimed(int day);
    // The day the claim button pays: the lowest unclaimed day of 0 .. min(index, 6), so a day-6
    // claim (which restarts the ladder) never drops an earlier day still waiting; none when every
    // reachable day is claimed.
    static std::optional<int> NextClaimableDay();
    // Some reachable day is unclaimed: the menu's login badge.
    static bool HasUnclaimed();
    // The day-6 fighter after the one last won: 21 -> 22 -> 32, 32 after 32; 21 when none.
    static int FighterSlot(int lastWon);
    // The fighter the ladder gives next (from REWARDCHARACTER).
    static int NextFighterSlot();

    // The menu's daily offer, at most once per calendar day: when today's marker exists, or
    // today lies before LASTDAY (a clock set back), nothing happens and false is returned.
    // Otherwise, when LASTDAY is not yesterday the ladder restarts (every day up to the index
    // unclaimed, the index at -1); then the index grows by 1, LASTDAY becomes today and today's
    // marker is written. True when it advanced: the menu then opens DialyRewardDialog.
    static bool OfferToday();

    // Claims day `day` (normally NextClaimableDay): marks it claimed and pays it: days 0-5 their
    // zeni, day 6 the next fighter (at no cost, counting toward the fighter quest) and a restart
    // of the ladder. False, with nothing paid, for a day not reached or already claimed.
    struct Claim {
        bool paid = false;
        int zeni = 0;      // zeni paid
        int fighter = -1;  // roster slot of the fighter given, or -1
    };
    static Claim ClaimDay(int day);

private:
    static std::string RewardKey(int day);
    static void Restart(int upTo);
};
