/*
 * Gives the three boosters one numbering over two stores: stock and armed flags live in
 * preferences, armed counts in the save profile. For a kind outside 0 to 2, reads return 0 or
 * false and writes do nothing.
 */
#include "game/economy/BoosterStock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/save/DataManager.h"

namespace {

bool Valid(int kind) { return kind >= 0 && kind < BoosterStock::kKinds; }

}  // namespace

int BoosterStock::Stock(int kind) {
    if (!Valid(kind)) return 0;
    // A stock below 0 can only come from a file edited by hand: there is none to use.
    return std::max(0, engine::PlayerPrefs::GetInt(kStockKeys[static_cast<size_t>(kind)], 0));
}

void BoosterStock::AddStock(int kind, int amount, bool store) {
    if (!Valid(kind)) return;
    const char* key = kStockKeys[static_cast<size_t>(kind)];
    // Reset before adding, so a stored -5 plus 1 counts from 0 and gives 1.
    if (engine::PlayerPrefs::GetInt(key, 0) < 0) {
        engine::Log::Warningf("booster stock \"{}\" was {}; counted from 0", key, engine::PlayerPrefs::GetInt(key, 0));
        engine::PlayerPrefs::SetInt(key, 0);
    }
    engine::PlayerPrefs::AddToInt(key, amount, 0);
    // With store false, the reset above also waits for the caller's save.
    if (store) engine::PlayerPrefs::Save();
}

bool BoosterStock::Armed(int kind) {
    // Valid comes first to guard the array index; a stored value other than 1 counts as not armed.
    return Valid(kind) && engine::PlayerPrefs::GetInt(kArmedKeys[static_cast<size_t>(kind)], 0) == 1;
}

void BoosterStock::SetArmed(int kind, bool armed) {
    if (!Valid(kind)) return;
    engine::PlayerPrefs::SetInt(kArmedKeys[static_cast<size_t>(kind)], armed ? 1 : 0);
    engine::PlayerPrefs::Save();
}

int BoosterStock::ProfileCount(int kind) {
    const GameSaveData& profile = DataManager::I()->saveData;
    // The case numbers must keep the order of kStockKeys and kArmedKeys.
    switch (kind) {
        case 0: return profile.boostPower();
        case 1: return profile.boostHp();
        case 2: return profile.boostKi();
        default: return 0;
    }
}

// Makes no save call itself; BoosterDialog follows it with SaveGameData.
void BoosterStock::SetProfileCount(int kind, int count) {
    GameSaveData& profile = DataManager::I()->saveData;
    switch (kind) {
        case 0: profile.SetBoostPower(count); break;
        case 1: profile.SetBoostHp(count); break;
        case 2: profile.SetBoostKi(count); break;
        default: break;
    }
}
