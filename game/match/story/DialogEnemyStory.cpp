/*
 * Lets the player arm boosters for a story fight and then starts it. Arming moves one unit from
 * the stock in the preferences to the armed count in the profile, and disarming moves it back; the
 * lamps, labels and armed flags follow. Each toggle button goes through BTN_GetBooter, which
 * encodes the request in temp, and StatusUseBooter, which carries it out. OnEnable begins with
 * nothing armed, and ReturnArmedToStock undoes what is armed when no fight follows.
 */
#include "game/match/story/DialogEnemyStory.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/match/LoadBattle.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Clickable;
using ViewParts::Write;

// An index other than 0 or 1 is taken as energy, here and in SetArmed.
int DialogEnemyStory::Armed(int i) {
    const GameSaveData& profile = DataManager::I()->saveData;
    switch (i) {
        case 0:
            return profile.boostPower();
        case 1:
            return profile.boostHp();
        default:
            return profile.boostKi();
    }
}

void DialogEnemyStory::SetArmed(int i, int count) {
    GameSaveData& profile = DataManager::I()->saveData;
    switch (i) {
        case 0:
            profile.SetBoostPower(count);
            break;
        case 1:
            profile.SetBoostHp(count);
            break;
        default:
            profile.SetBoostKi(count);
            break;
    }
}

// A booster never stocked reads as 0. The index goes straight into the key array, so it must be 0
// to 2.
int DialogEnemyStory::Stock(int i) { return engine::PlayerPrefs::GetInt(kStockKeys[static_cast<size_t>(i)], 0); }

void DialogEnemyStory::Lamp(int i, bool lit) {
    Clickable(IconBooter[static_cast<size_t>(i)], lit);
}

void DialogEnemyStory::OnEnable() {
    // Cleared before UpdateUI, so that the labels are drawn as USE. The armed counts are dropped
    // here without going back to stock; giving them back is the work of ReturnArmedToStock.
    RESETBoost();
    mUsed.fill(false);
    UpdateUI();
    for (int i = 0; i < kBoosters; ++i) {
        Lamp(i, false);
        engine::PlayerPrefs::SetInt(kArmedKeys[static_cast<size_t>(i)], 0);
    }
}

void DialogEnemyStory::RESETBoost() {
    for (int i = 0; i < kBoosters; ++i) SetArmed(i, 0);
}

void DialogEnemyStory::UpdateUI() {
    for (int i = 0; i < kBoosters; ++i) {
        Clickable(Btn_Booter[static_cast<size_t>(i)], Stock(i) > 0);
    }
    CheckNumBooter();
}

void DialogEnemyStory::CheckNumBooter() {
    for (int i = 0; i < kBoosters; ++i) {
        Write(QUANTILY[static_cast<size_t>(i)], std::to_string(Stock(i)));
        Write(TxTBtn[static_cast<size_t>(i)], Armed(i) > 0 ? kUsed : kUse);
    }
}

void DialogEnemyStory::BTN_GetBooter(int i) {
    // The request holds both the booster and the direction: health (1) gives 1 when it is to be
    // armed and 1 + 3 = 4 when it is to be disarmed. StatusUseBooter reads 4 back as 4 % 3 = 1,
    // and as a disarm because 4 is not below 3.
    temp = Armed(i) > 0 ? i + kBoosters : i;
    StatusUseBooter();
}

void DialogEnemyStory::StatusUseBooter() {
    const int i = temp % kBoosters;
    const bool arm = temp < kBoosters;
    const char* stockKey = kStockKeys[static_cast<size_t>(i)];
    const int stock = Stock(i);
    if (arm) {
        // The stock is not tested here. UpdateUI makes a toggle clickable when its stock is above
        // 0, and from then on the toggle moves the same unit out and back: stock 1 goes to 0 when
        // armed and to 1 again when disarmed.
        engine::PlayerPrefs::SetInt(stockKey, stock - 1);
        SetArmed(i, Armed(i) + 1);
        engine::PlayerPrefs::SetInt(kArmedKeys[static_cast<size_t>(i)], 1);
    } else {
        engine::PlayerPrefs::SetInt(stockKey, stock + 1);
        SetArmed(i, Armed(i) - 1);
        engine::PlayerPrefs::SetInt(kArmedKeys[static_cast<size_t>(i)], 0);
    }
    mUsed[static_cast<size_t>(i)] = arm;
    Lamp(i, arm);
    // The toggles keep their state: an armed booster whose stock is now 0 can still be disarmed.
    CheckNumBooter();
    DataManager::I()->SaveGameData();
}

void DialogEnemyStory::BTNpower() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    BTN_GetBooter(0);
}

void DialogEnemyStory::BTNHP() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    BTN_GetBooter(1);
}

void DialogEnemyStory::BTNKI() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    BTN_GetBooter(2);
}

void DialogEnemyStory::ReturnArmedToStock() {
    for (int i = 0; i < kBoosters; ++i) {
        // An unarmed booster took nothing from stock, so it gets nothing back. An armed one holds
        // a single unit, hence the + 1 below.
        if (Armed(i) <= 0) continue;
        engine::PlayerPrefs::SetInt(kStockKeys[static_cast<size_t>(i)], Stock(i) + 1);
        // Disarmed at once, so that a second close gives nothing back twice and no other mode's
        // fight runs with a booster whose stock was returned.
        SetArmed(i, 0);
        engine::PlayerPrefs::SetInt(kArmedKeys[static_cast<size_t>(i)], 0);
        mUsed[static_cast<size_t>(i)] = false;
        Lamp(i, false);
    }
    CheckNumBooter();
    DataManager::I()->SaveGameData();
}

void DialogEnemyStory::OnNext() {
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    GameManager::I()->OnPlay();
    // The fight preparation loads the battle; a build without that screen goes straight in.
    if (!ViewManager::HasView(ViewIndex::PrepareFightView)) {
        // The loading overlay takes the player into battle when there is one; otherwise the scene
        // is loaded directly.
        if (LoadBattle* overlay = LoadBattle::Current()) {
            overlay->EnterBattle(nullptr);
        } else {
            engine::World::Current()->scenes().LoadScene(SceneIndex::Battle);
        }
    }
    DialogManager::Hide();
    CountFightForAdverts();
}

void DialogEnemyStory::CountFightForAdverts() {
    // The interstitial rule: the shared counter goes 1, 3, 5, ... with the fights started here;
    // from 4 on, one fight in three shows an interstitial when one is ready, and the count starts
    // over. On desktop none is ever ready: the fight just starts.
    engine::PlayerPrefs::SetInt(kAdvertCounterKey, numbershowAds + 1);
    numbershowAds += 2;
    // The stored counts run 1, 3, 5, so the third fight is the first to reach the threshold of 4.
    // The random draw is made from there on.
    if (engine::PlayerPrefs::GetInt(kAdvertCounterKey, 0) >= kAdvertThreshold && engine::Random::Range(0, 3) == 1) {
        engine::IAdvertService& adverts = engine::Services::Adverts();
        if (adverts.IsInterstitialReady()) {
            adverts.ShowInterstitial();
            // Starts over after an advert was really shown; a failed draw or an advert that is not
            // ready leaves the count high, and the next fight tries again.
            numbershowAds = 0;
        }
    }
}
