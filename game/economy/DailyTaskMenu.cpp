/*
 * Forwards the main menu's questions to the reward rules and its button presses to DialogManager.
 * It keeps no state: badges are computed on each call from the quest book, the login ladder and
 * the wheel's free-spin clock.
 */
#include "game/economy/DailyTaskMenu.h"

#include "game/economy/CasinoWheel.h"
#include "game/economy/DialyRewardLadder.h"
#include "game/economy/NoelGiftManager.h"
#include "game/economy/QuestBook.h"
#include "game/save/SaveGameManager.h"
#include "game/ui/DialogManager.h"

void DailyTaskMenu::PrepareSaveStore() {
    NoelGiftManager& gift = NoelGiftManager::I();
    // The gift registers its record before the load, so the load can cover it, and runs Init last,
    // on loaded data.
    gift.RegisterSaveData();
    AFramework::SaveGameManager::I().Load(true, true);
    gift.Init();
}

bool DailyTaskMenu::OfferLoginReward() {
    // OfferToday also advances the ladder and marks the day, so a second call on the same day
    // opens nothing.
    if (!DialyRewardLadder::OfferToday()) return false;
    DialogManager::Show(DialogIndex::DialyRewardDialog);
    return true;
}

bool DailyTaskMenu::QuestBadge() { return QuestBook::AnyClaimable(); }
bool DailyTaskMenu::LoginBadge() { return DialyRewardLadder::HasUnclaimed(); }
bool DailyTaskMenu::CasinoBadge() { return CasinoWheel::IsFreeSpinReady(); }

void DailyTaskMenu::OpenQuests() { DialogManager::Show(DialogIndex::Quests); }
void DailyTaskMenu::OpenLoginLadder() { DialogManager::Show(DialogIndex::DialyRewardDialog); }
void DailyTaskMenu::OpenAchievements() { DialogManager::Show(DialogIndex::AchievementDialog); }
