#pragma once

// What the main menu asks of the reward systems around it, in one place: the calls of its
// set-up, its three badges and the dialogs its buttons open.
class DailyTaskMenu {
public:
    // Set-up: registers the seasonal gift's record, loads both save sets and writes them back
    // (the first run creates the save-store files here).
    static void PrepareSaveStore();
    // Set-up: the once-a-day login offer; opens DialyRewardDialog and returns true when the
    // ladder advanced today.
    static bool OfferLoginReward();
    // Badges: a quest to claim, a login day to claim, a free spin ready.
    static bool QuestBadge();
    static bool LoginBadge();
    static bool CasinoBadge();
    // Buttons.
    static void OpenQuests();
    static void OpenLoginLadder();
    static void OpenAchievements();
};
