/*
 * Keeps each quest's whole state in one preference number: 0 to 4 is progress, 5 is claimable and
 * 6 is claimed. Count moves it up to 5, and only Claim takes it on to 6.
 */
#include "game/economy/QuestBook.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/save/DataManager.h"

namespace {

std::string KeyOf(int quest) { return "QUESTS_" + std::to_string(quest); }

bool Known(int quest) {
    if (quest >= 0 && quest < QuestBook::kQuests) return true;
    engine::Log::Errorf("there is no quest {}; the quests are 0 to {}", quest, QuestBook::kQuests - 1);
    return false;
}

}  // namespace

// An unknown quest reads as 0, so it can never be claimable.
int QuestBook::Counter(int quest) { return Known(quest) ? engine::PlayerPrefs::GetInt(KeyOf(quest), 0) : 0; }

void QuestBook::Count(int quest) {
    if (!Known(quest)) return;
    const int now = Counter(quest);
    // A counter at 4 becomes 5; at 5 or 6 it stays, so later events cannot reopen a claimed quest.
    if (now <= kTarget - 1) engine::PlayerPrefs::SetInt(KeyOf(quest), now + 1);
}

// Equality matters, since a claimed quest's 6 is also past the target.
bool QuestBook::IsClaimable(int quest) { return Counter(quest) == kTarget; }

bool QuestBook::AnyClaimable() {
    for (int q = 0; q < kQuests; ++q) {
        if (IsClaimable(q)) return true;
    }
    return false;
}

bool QuestBook::Claim(int quest) {
    if (!IsClaimable(quest)) return false;
    // The counter first: the profile's save right after writes both to disk together.
    engine::PlayerPrefs::SetInt(KeyOf(quest), kClaimed);
    DataManager::I()->AddZeni(kReward);
    return true;
}

std::string QuestBook::ProgressText(int quest) {
    return "PROGRESS: " + std::to_string(std::min(Counter(quest), kTarget)) + "/" + std::to_string(kTarget);
}
