/*
 * Keeps the profile in memory as saveData and stores it as one JSON text in the preferences. Init
 * has to run first: it installs the save-failure handler and then loads, which ends in the stored
 * profile, a repaired one or a new one. The operations change saveData and most of them then call
 * SaveGameData, which writes the whole profile again, so changes made before one call are kept
 * together. A failed save only raises a flag, which Update turns into a message once no fight is
 * on. The sound, music and vibration switches are separate preferences outside the profile.
 */
#include "game/save/DataManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/JsonReader.h"
#include "game/core/DateTimeHelper.h"
#include "game/core/SceneIndex.h"
#include "game/data/ConfigDataManager.h"
#include "game/save/ProfileNotice.h"

namespace {

constexpr const char* kFighterUnlockQuestKey = "QUESTS_4";
// The fighter-unlock quest stops counting once it has reached its target of 5.
constexpr int kFighterUnlockQuestLastCounted = 4;
constexpr int kSwitchOn = 1;
constexpr int kSwitchOff = 0;

// The counter starts at 0 when missing and stops at 5: 4 becomes 5, and 5 stays. It is only set
// here; the SaveGameData call that ends each unlock flushes it.
void AdvanceFighterUnlockQuest() {
    const int progress = engine::PlayerPrefs::GetInt(kFighterUnlockQuestKey, 0);
    if (progress <= kFighterUnlockQuestLastCounted) engine::PlayerPrefs::SetInt(kFighterUnlockQuestKey, progress + 1);
}

// A switch that was never stored reads as on; a stored value other than 1 reads as off.
bool ReadSwitch(const char* key) { return engine::PlayerPrefs::GetInt(key, kSwitchOn) == kSwitchOn; }

// Sets the preference without flushing it to disk.
void WriteSwitch(const char* key, bool on) { engine::PlayerPrefs::SetInt(key, on ? kSwitchOn : kSwitchOff); }

}  // namespace

// The failure handler goes in before the load because repairing or replacing a damaged profile
// already saves. The callback runs after the load whichever way it ended.
void DataManager::Init(std::function<void()> callback) {
    if (!dataManager) dataManager = this;
    // The log has the reason; the player is told once that what they earn is not kept, out of a
    // fight (a dialog over a battle would hide it while it goes on).
    engine::PlayerPrefs::SetSaveFailureHandler([self = engine::Ref<DataManager>(this)](const std::string&) {
        if (self) self->tellCannotSave_ = true;
    });
    LoadSaveGameData();
    if (callback) callback();
}

void DataManager::Update() {
    if (!tellCannotSave_) return;
    engine::World* world = gameObject().world();
    // Returning here, or during a fight below, leaves the flag set, so the message waits for a
    // later frame.
    if (!world) return;
    const engine::Scene& scene = world->scenes().GetActiveScene();
    if (scene.buildIndex() == SceneIndex::Battle || scene.name() == SceneIndex::kLevelStory) return;
    tellCannotSave_ = false;
    ProfileNotice::Tell(kCannotSaveMessage);
}

void DataManager::LoadSaveGameData() {
    const std::string stored = engine::PlayerPrefs::GetString(kSaveKey, "");
    // A missing preference reads as an empty text and takes this path too, so a first start is not
    // reported as damage.
    if (stored.size() < kMinProfileLength) {
        StartNewProfile();
        return;
    }
    const engine::JsonDocument parsed = engine::ParseJson(stored);
    if (!parsed.ok()) {
        ReplaceDamagedProfile(stored, parsed.error);
        return;
    }
    const nlohmann::json& document = parsed.value;
    // Valid JSON can still be no profile: the text [1,2,3,4,5] has 11 characters, passes the
    // length test and parses, but has no members to read.
    if (!document.is_object()) {
        ReplaceDamagedProfile(stored, "expected a JSON object, found " + engine::JsonKind(document));
        return;
    }
    ProfileReadReport report;
    saveData = GameSaveData::FromStored(document, report);
    firstLaunch = false;
    // Loading restores the balances the profile holds, so a hand-edited mirror heals on restart;
    // a balance the profile lacks keeps the checked copy.
    saveData.WriteCurrencyMirror(report);
    // Earlier versions counted adverts per fighter only.
    if (saveData.totalAdsWatched() == 0) {
        // With 2 and 3 adverts counted for the two fighters the total becomes 5. It reaches the
        // disk with the next save.
        saveData.SetTotalAdsWatched(saveData.zorvakAdsWatched() + saveData.futureAdsWatched());
    }
    // Comes last because the repair saves: the balances and the advert total settled above are
    // then part of what is stored.
    if (!report.clean()) RepairDamagedProfile(stored, report);
}

// Both damage paths call this before they save anything, while the stored text and the
// preferences' backup are still untouched.
std::filesystem::path DataManager::KeepDamagedProfile(const std::string& text, std::string& error) {
    // What the player had stays readable, and the last good copy of the preferences stays too.
    engine::PlayerPrefs::KeepBackupUntilNextLoad();
    std::filesystem::path kept;
    // Takes the lowest free number, so earlier copies are not overwritten: with -1 and -2 present
    // the text goes to -3.
    for (int n = 1; n <= engine::DataDirectory::kMaxAsideNumber; ++n) {
        const std::filesystem::path candidate =
            engine::DataDirectory::Resolve(std::string(kDamagedProfileName) + "-" + std::to_string(n));
        if (!engine::DataDirectory::Exists(candidate)) {
            kept = candidate;
            break;
        }
    }
    // Running out of numbers is turned into a failed write, so both failures leave through the
    // same error return.
    const engine::FileResult written = kept.empty() ? engine::FileResult{false, "no free name for it"}
                                                    : engine::DataDirectory::WriteAtomic(kept, text);
    if (!written.ok) {
        error = written.error;
        return {};
    }
    return kept;
}

void DataManager::RepairDamagedProfile(const std::string& text, const ProfileReadReport& report) {
    std::string error;
    const std::filesystem::path kept = KeepDamagedProfile(text, error);
    std::string problems;
    for (const std::string& problem : report.problems) problems += (problems.empty() ? "" : "; ") + problem;
    if (!kept.empty()) {
        engine::Log::Errorf(
            "the stored profile (preference {}) is damaged ({}); every other member was kept, the text as it "
            "was is kept as {}",
            kSaveKey, problems, kept.string());
        // Saved only once the copy exists. The next load then finds a readable profile and does
        // not copy the same damage aside again. Without a copy nothing is saved here, which leaves
        // the damaged text in the preferences until an ordinary save.
        SaveGameData();
    } else {
        engine::Log::Errorf(
            "the stored profile (preference {}) is damaged ({}) and could not be kept ({}); every other member "
            "was kept and replaces it at the next save",
            kSaveKey, problems, error);
    }
}

// Changes memory only. The stored preference stays as it is until something calls SaveGameData,
// and starting from a fresh object keeps members of an earlier profile from surviving.
void DataManager::StartNewProfile() {
    saveData = GameSaveData();
    saveData.InitData();
    firstLaunch = true;
}

void DataManager::ReplaceDamagedProfile(const std::string& text, const std::string& problem) {
    std::string error;
    const std::filesystem::path kept = KeepDamagedProfile(text, error);
    StartNewProfile();
    if (!kept.empty()) {
        engine::Log::Errorf(
            "the stored profile (preference {}) is damaged ({}); it was kept as {} and a new profile "
            "was started",
            kSaveKey, problem, kept.string());
        // Stored at once, so the damaged text is copied aside only once. Balances the mirror still
        // vouches for go into the new profile.
        SaveGameData();
    } else {
        engine::Log::Errorf(
            "the stored profile (preference {}) is damaged ({}) and could not be kept ({}); a new "
            "profile was started and replaces it at its first save",
            kSaveKey, problem, error);
    }
}

void DataManager::SaveGameData() {
    std::string text;
    try {
        // The text is built completely before the preference is touched, so a failure part-way
        // cannot store half a profile.
        text = nlohmann::json(saveData).dump();
    } catch (const nlohmann::json::exception& e) {
        // A fighter name that is not UTF-8 cannot be written; the stored profile stays as it was.
        engine::Log::Errorf("the profile could not be saved: {}", e.what());
        return;
    }
    // A shorter text would be taken for a missing profile at the next load, so it is not allowed
    // to replace the stored one.
    if (text.size() < kMinProfileLength) return;
    engine::PlayerPrefs::SetString(kSaveKey, text);
    // Flushes the preferences as a whole, including a quest counter set just before.
    engine::PlayerPrefs::Save();
}

namespace {

// A balance after a change, brought into [0, int max]; a change that would leave the range is
// reported (what was asked and what was kept), never stored as it would have come out.
int ChangedBalance(const char* currency, int balance, long long change) {
    // Added in 64 bits because the sum may not fit an int: 2147483000 plus 1000 is 2147484000,
    // which is then kept as 2147483647.
    const long long wanted = static_cast<long long>(balance) + change;
    const int kept = GameSaveData::ClampBalance(wanted);
    if (kept != wanted) {
        // A balance of 50 with a change of -80 is logged as "50 - 80" and kept as 0.
        engine::Log::Warningf("{}: {} {} {} would leave 0..{}; the balance is {}", currency, balance,
                              change < 0 ? "-" : "+", change < 0 ? -change : change, std::numeric_limits<int>::max(), kept);
    }
    return kept;
}

}  // namespace

void DataManager::AddZeni(int zeni) {
    saveData.SetZeni(ChangedBalance("zeni", saveData.zeni(), zeni));
    SaveGameData();
}

void DataManager::SpendZeni(int zeni) {
    // Widened before the sign is changed, since negating the lowest int does not fit an int. The
    // same holds for the other payments below.
    saveData.SetZeni(ChangedBalance("zeni", saveData.zeni(), -static_cast<long long>(zeni)));
    SaveGameData();
}

void DataManager::AddDiamond(int diamond) {
    saveData.SetDiamond(ChangedBalance("diamond", saveData.diamond(), diamond));
    SaveGameData();
}

void DataManager::SpendDiamond(int diamond) {
    saveData.SetDiamond(ChangedBalance("diamond", saveData.diamond(), -static_cast<long long>(diamond)));
    SaveGameData();
}

// Each balance is clamped on its own: with 3 diamonds, a request for 5 leaves 0 and still adds the
// full zeni, so callers have to test the diamonds first.
void DataManager::ExchangeDiamondsForZeni(int diamonds, int zeni) {
    saveData.SetDiamond(ChangedBalance("diamond", saveData.diamond(), -static_cast<long long>(diamonds)));
    saveData.SetZeni(ChangedBalance("zeni", saveData.zeni(), zeni));
    SaveGameData();
}

// Payment and fighter go into the same save, so neither is stored without the other. Unlike the
// three unlocks below, this one does not advance the quest.
void DataManager::UnlockNewCharacter(CurrencyType type, int price, const std::string& name) {
    if (type == CurrencyType::ZENIE) {
        saveData.SetZeni(ChangedBalance("zeni", saveData.zeni(), -static_cast<long long>(price)));
    } else if (type == CurrencyType::DIAMOND) {
        saveData.SetDiamond(ChangedBalance("diamond", saveData.diamond(), -static_cast<long long>(price)));
    }
    saveData.UnlockNewCharacter(name);
    SaveGameData();
}

void DataManager::UnlockNewCharacterZENIE(int price, const std::string& name) {
    // Has to come before SaveGameData, whose flush also writes the quest counter.
    AdvanceFighterUnlockQuest();
    saveData.SetZeni(ChangedBalance("zeni", saveData.zeni(), -static_cast<long long>(price)));
    saveData.UnlockNewCharacter(name);
    SaveGameData();
}

void DataManager::UnlockNewCharacterDIAMOND(int price, const std::string& name) {
    AdvanceFighterUnlockQuest();
    saveData.SetDiamond(ChangedBalance("diamond", saveData.diamond(), -static_cast<long long>(price)));
    saveData.UnlockNewCharacter(name);
    SaveGameData();
}

void DataManager::UnlockNewCharacterADS(const std::string& name) {
    AdvanceFighterUnlockQuest();
    saveData.UnlockNewCharacter(name);
    SaveGameData();
}

// The comparison is exact, including upper and lower case, so names have to be spelled as in the
// fighter records.
bool DataManager::IsUnlockCharacter(const std::string& name) const {
    const auto& owned = saveData.unlockCharacter();
    return std::find(owned.begin(), owned.end(), name) != owned.end();
}

// The reference points into the profile and must not be held across CheckResetNewDay, which
// replaces the whole set of tasks.
DailyTaskData& DataManager::GetDailyMission(int taskID) { return saveData.dailyTask()[taskID]; }

void DataManager::UpdateDailyMission(int taskID, int num) {
    // A task without an entry starts from 0. The sum is not capped at a target.
    saveData.dailyTask()[taskID].number += num;
    SaveGameData();
}

void DataManager::ClaimedDailyMission(int taskID) {
    // Progress is not tested here; whether the reward is due is for the caller to decide.
    saveData.dailyTask()[taskID].isClaimed = true;
    SaveGameData();
}

void DataManager::UpdateLoginReward(int day) {
    saveData.SetDayLogin(day);
    SaveGameData();
}

void DataManager::ViewRewaredAds() {
    // This count covers the current day and is cleared by CheckResetNewDay, while the total keeps
    // growing and decides the unlocks.
    saveData.SetRewardVideoView(saveData.rewardVideoView() + 1);
    saveData.SetTotalAdsWatched(saveData.totalAdsWatched() + 1);
    bool unlocked = false;
    if (const auto& fighters = ConfigDataManager::configFighter) {
        for (const ConfigFighterRecord& fighter : fighters->records) {
            // For these fighters the price is a number of adverts: one priced 10 stays locked at a
            // total of 9 and is added when the total reaches 10.
            if (fighter.price_type == CurrencyType::ADS && !IsUnlockCharacter(fighter.name) &&
                fighter.unlock_price <= saveData.totalAdsWatched()) {
                saveData.UnlockNewCharacter(fighter.name);
                unlocked = true;
            }
        }
    }
    // Told after the loop, so several fighters unlocked by the same advert give one message.
    if (unlocked) ProfileNotice::Tell(kAdvertUnlockMessage);
}

void DataManager::CheckResetNewDay() {
    const DateTime now = DateTimeHelper::GetTimeNow();
    // Only the calendar dates are compared, not the time elapsed: 23:59 followed by 00:01 is
    // already a new day.
    if (saveData.lastLogin().Date() == now.Date()) return;
    saveData.SetRefreshDailyTaskReward(false);
    saveData.SetDoubleDailyTaskReward(false);
    saveData.SetRewardVideoView(0);
    saveData.SetDailyTask({});
    // Storing today's date is what makes later calls on the same day return early.
    saveData.SetLastLogin(now);
    saveData.playedDay_ += 1;
    SaveGameData();
}

bool DataManager::isMusicOn() const { return ReadSwitch(kMusicKey); }
void DataManager::SetMusicOn(bool on) { WriteSwitch(kMusicKey, on); }
bool DataManager::isSoundOn() const { return ReadSwitch(kSoundKey); }
void DataManager::SetSoundOn(bool on) { WriteSwitch(kSoundKey, on); }
bool DataManager::isVibrateOn() const { return ReadSwitch(kVibrateKey); }
void DataManager::SetVibrateOn(bool on) { WriteSwitch(kVibrateKey, on); }
