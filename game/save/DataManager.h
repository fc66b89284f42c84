#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/data/CurrencyType.h"
#include "game/save/DailyTaskData.h"
#include "game/save/GameSaveData.h"
#include "game/core/SingletonMono.h"

// Owns the player profile for the whole run: loads it at boot from the preference
// "SAVE_GAME_DATA" and writes it back, flushed to disk, after every change, so nothing the
// player earns is lost. Offers the operations the screens use to pay, earn, unlock fighters,
// count adverts and start a new day, and the sound, music and vibration switches.
class DataManager : public SingletonMono<DataManager> {
public:
    static constexpr const char* kSaveKey = "SAVE_GAME_DATA";
    // A stored text shorter than this cannot be a profile; it counts as none.
    static constexpr size_t kMinProfileLength = 11;
    static constexpr const char* kMusicKey = "MusicOn";
    static constexpr const char* kSoundKey = "SoundOn";
    static constexpr const char* kVibrateKey = "VibrateOn";
    // A profile that could not be read is kept in the data directory under this name.
    static constexpr const char* kDamagedProfileName = "SAVE_GAME_DATA.damaged";
    // Shown once when saving starts failing (a full disk, a read-only data folder).
    static constexpr const char* kCannotSaveMessage =
        "Your progress cannot be saved: the data folder is full or read-only. Free some space or fix its permissions and it will be saved again.";
    static constexpr const char* kAdvertUnlockMessage = "You have unlocked a new warrior through view Ads!!";

    // The instance registered by Init, for code that runs outside the singleton lookup.
    static inline engine::Ref<DataManager> dataManager;

    // True when boot found no usable stored profile and started a new one.
    bool firstLaunch = false;
    GameSaveData saveData;

    // Registers this object as dataManager (if none is), loads the profile, then runs callback.
    void Init(std::function<void()> callback);
    // Tells the player that progress cannot be saved, once saving has started failing and no
    // fight is on.
    void Update() override;
    // Reads the stored profile, or starts a new one when there is none. A stored text that does
    // not parse is kept in the data directory and reported before the new profile replaces it.
    // One that parses is read member by member: a damaged member is reported and takes its
    // first-run value, every other is kept, the text as it was is kept in the data directory and
    // the preferences' backup is left as the last good copy.
    void LoadSaveGameData();
    // Stores the profile and writes the preferences to disk at once.
    void SaveGameData();

    int zeni() const { return saveData.zeni(); }
    int diamond() const { return saveData.diamond(); }
    // The amount is added or taken (callers test the balance first), the balance kept within
    // [0, int max] (a change that would leave it is reported); then saved.
    void AddZeni(int zeni);
    void SpendZeni(int zeni);
    void AddDiamond(int diamond);
    void SpendDiamond(int diamond);
    // The currency exchange: takes `diamonds` and adds `zeni` in one save, so it is never half
    // kept; both balances stay within [0, int max] as above.
    void ExchangeDiamondsForZeni(int diamonds, int zeni);

    // Pays price in zeni or diamonds (nothing for other types), adds the fighter, saves.
    void UnlockNewCharacter(CurrencyType type, int price, const std::string& name);
    // The shop's unlocks: advance the fighter-unlock quest, pay, add the fighter, save.
    void UnlockNewCharacterZENIE(int price, const std::string& name);
    void UnlockNewCharacterDIAMOND(int price, const std::string& name);
    void UnlockNewCharacterADS(const std::string& name);
    // Whether the owned list holds exactly this name.
    bool IsUnlockCharacter(const std::string& name) const;

    // Today's entry of a task, created as {0, false} when missing (not saved by itself).
    DailyTaskData& GetDailyMission(int taskID);
    // Adds num to the task's progress; saved.
    void UpdateDailyMission(int taskID, int num);
    // Marks the task's reward as taken; saved.
    void ClaimedDailyMission(int taskID);
    // Stores the login ladder's day; saved.
    void UpdateLoginReward(int day);
    // Counts a watched rewarded advert and unlocks every advert-priced fighter the total now
    // pays for, telling the player once. Written by the next save.
    void ViewRewaredAds();
    // On the first call of a new calendar day (a clock set back counts too): clears today's
    // counters, counts a played day and saves. Later calls that day do nothing.
    void CheckResetNewDay();

    bool isMusicOn() const;
    void SetMusicOn(bool on);
    bool isSoundOn() const;
    void SetSoundOn(bool on);
    bool isVibrateOn() const;
    void SetVibrateOn(bool on);

private:
    bool tellCannotSave_ = false;  // saving started failing and the player has not been told
    void StartNewProfile();
    // Keeps the damaged text in the data directory, then starts and stores a new profile.
    void ReplaceDamagedProfile(const std::string& text, const std::string& problem);
    // Keeps the damaged text, reports what was wrong and stores the profile as read.
    void RepairDamagedProfile(const std::string& text, const ProfileReadReport& report);
    // Writes the damaged text to the first free SAVE_GAME_DATA.damaged-<n> and keeps the
    // preferences' backup for this run; empty with `error` set when it could not be written.
    static std::filesystem::path KeepDamagedProfile(const std::string& text, std::string& error);
};
