/*
 * Keeps the login ladder in PlayerPrefs, with no copy in memory, so each query reads the current
 * state. OfferToday moves the index up at most once per calendar day and restarts the ladder after
 * a missed day. ClaimDay marks a reached day, pays it, and restarts the ladder once the fighter
 * day is paid. The index and the claimed flags are separate, so days can be reached now and
 * claimed later.
 */
#include "game/economy/DialyRewardLadder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/DateTimeHelper.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/CurrencyType.h"
#include "game/economy/QuestBook.h"
#include "game/save/DataManager.h"
#include "game/ui/ViewManager.h"

using engine::PlayerPrefs;

namespace {

// The quest book's index of the quest that a day-6 claim counts toward.
constexpr int kFighterQuest = 4;

// "MM/dd/yyyy" back to a date; nothing for any other text (the first-run "10101010").
std::optional<DateTime> ParseMonthDayYear(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    int month = 0, day = 0, year = 0;
    // from_chars stops at the first character it cannot use, so the end pointer is checked too:
    // "1a" would otherwise pass as 1.
    const auto read = [&](size_t at, size_t len, int& out) {
        const auto [p, ec] = std::from_chars(text.data() + at, text.data() + at + len, out);
        return ec == std::errc() && p == text.data() + at + len;
    };
    if (!read(0, 2, month) || !read(3, 2, day) || !read(6, 4, year)) return std::nullopt;
    return DateTime::FromParts(year, month, day);
}

}  // namespace

std::string DialyRewardLadder::RewardKey(int day) { return kRewardKey + std::to_string(day); }

int DialyRewardLadder::Index() { return ViewManager::LoginLadderIndex(kNone); }

// A missing key reads as 0, unclaimed; any other value counts as claimed.
bool DialyRewardLadder::IsClaimed(int day) { return PlayerPrefs::GetInt(RewardKey(day), 0) != 0; }

std::optional<int> DialyRewardLadder::NextClaimableDay() {
    // The index can pass 6 when day 6 is left unclaimed, so it is capped: at index 8 with days 0
    // to 5 claimed, the answer is 6. At index -1 the loop does not run and there is no day.
    const int last = std::min(Index(), kFighterDay);
    for (int day = 0; day <= last; ++day) {
        if (!IsClaimed(day)) return day;
    }
    return std::nullopt;
}

bool DialyRewardLadder::HasUnclaimed() { return NextClaimableDay().has_value(); }

int DialyRewardLadder::FighterSlot(int lastWon) {
    if (lastWon == kFighterChain[0]) return kFighterChain[1];
    if (lastWon == kFighterChain[1] || lastWon == kFighterChain[2]) return kFighterChain[2];
    return kFighterChain[0];
}

int DialyRewardLadder::NextFighterSlot() { return FighterSlot(PlayerPrefs::GetInt(kFighterKey, 0)); }

void DialyRewardLadder::Restart(int upTo) {
    // Clears the flags of the old round, or its claimed days would count as claimed in the new
    // one. The index goes to -1 so that the next advance lands on day 0. Nothing is saved to disk
    // here; that is left to the caller.
    for (int day = 0; day <= upTo; ++day) PlayerPrefs::SetInt(RewardKey(day), 0);
    PlayerPrefs::SetInt(kIndexKey, kNone);
}

bool DialyRewardLadder::OfferToday() {
    const DateTime today = DateTimeHelper::GetTimeNow().Date();
    const std::string todayKey = today.ToMonthDayYear();
    // Only the marker's presence counts, not its value of 0. Restart leaves it alone, so claiming
    // day 6 does not bring a second offer on the same day.
    if (PlayerPrefs::HasKey(todayKey)) return false;
    const std::string lastDay = PlayerPrefs::GetString(kLastDayKey, kNoLastDay);
    const std::optional<DateTime> last = ParseMonthDayYear(lastDay);
    if (last && today < *last) {
        // The clock was set back: the ladder waits, unchanged, until the clock passes its last day.
        engine::Log::Infof("login ladder: today ({}) is before the day it last advanced ({}); nothing changes",
                           todayKey, lastDay);
        return false;
    }
    const std::string yesterday = today.AddTicks(-DateTime::kTicksPerDay).ToMonthDayYear();
    if (lastDay != yesterday) Restart(Index());
    PlayerPrefs::SetInt(kIndexKey, Index() + 1);
    PlayerPrefs::SetString(kLastDayKey, todayKey);
    PlayerPrefs::SetInt(todayKey, 0);
    PlayerPrefs::Save();
    return true;
}

DialyRewardLadder::Claim DialyRewardLadder::ClaimDay(int day) {
    Claim claim;
    if (day < 0 || day > Index() || IsClaimed(day)) {
        engine::Log::Warningf("login ladder: day {} cannot be claimed (reached day {})", day, Index());
        return claim;
    }
    // Marked before paying, so the save made by the payment already includes the claim.
    PlayerPrefs::SetInt(RewardKey(day), kClaimed);
    claim.paid = true;
    DataManager* profile = DataManager::I();
    if (day < kFighterDay) {
        // The day is 0 to 5 here, within kZeni; day 4 pays 100.
        claim.zeni = kZeni[static_cast<size_t>(day)];
        profile->AddZeni(claim.zeni);  // saves the preferences with the claim
        return claim;
    }
    if (day > kFighterDay) {
        PlayerPrefs::Save();
        return claim;  // days past the fighter pay nothing
    }
    // Read before the key is overwritten, since the next slot follows from the last one won: 21
    // stored gives 22 now, and storing 22 makes the following one 32.
    claim.fighter = NextFighterSlot();
    PlayerPrefs::SetInt(kFighterKey, claim.fighter);
    const auto& fighters = ConfigDataManager::configFighter;
    if (fighters && claim.fighter < static_cast<int>(fighters->records.size())) {
        const std::string& name = fighters->records[static_cast<size_t>(claim.fighter)].name;
        // A fighter already owned is not added twice.
        if (!profile->IsUnlockCharacter(name)) profile->UnlockNewCharacter(CurrencyType::ZENIE, 0, name);
    } else {
        engine::Log::Errorf("login ladder: the fighter table has no slot {}; the day-6 fighter was not given",
                            claim.fighter);
    }
    QuestBook::Count(kFighterQuest);
    // Also clears the flag set above for day 6. The last day is left as it was, so a login on the
    // day after it continues from -1 to day 0.
    Restart(day);
    profile->SaveGameData();
    return claim;
}
