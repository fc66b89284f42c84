#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/DailyTaskData.h"
#include "game/core/DateTime.h"
#include "game/data/GameDifficult.h"

// What reading a stored profile had to change: every member that could not be taken as it stood
// (it took its first-run value, or for a balance the checked copy's) and every balance brought
// into [0, int max]. A profile read with no problem loaded cleanly.
struct ProfileReadReport {
    std::vector<std::string> problems;  // "member: what was wrong; what was taken instead"
    bool zeniRead = false;              // the member held a whole number (brought into range if need be)
    bool diamondRead = false;
    bool clean() const { return problems.empty(); }
};

// The player profile: currencies, owned fighters, last choices, advert and daily counters,
// boosters armed for the coming fight and a few dates. Stored as one JSON document whose members
// are named like the properties. The currencies read through the tamper-evident mirror
// ("keyzeni", "keydiamond"): their getters return the mirror's value, 0 when it fails its check,
// and their setters write the field and the mirror.
class GameSaveData {
public:
    static constexpr const char* kZeniMirrorKey = "keyzeni";
    static constexpr const char* kDiamondMirrorKey = "keydiamond";

    // The defaults a new profile and a parsed one start from.
    GameSaveData();

    // Fills a new profile: counters to 0 (fields only, the mirror is left alone), a free spin at
    // once, and the fighters every player owns from the start (ZENIE rows priced 0, table order).
    void InitData();
    // Appends to the owned list; no duplicate check, no save.
    void UnlockNewCharacter(const std::string& name);
    // Writes the currency fields into the mirror.
    void WriteCurrencyMirror();
    // What loading a stored profile does with the mirror: a balance the profile held is written
    // into it; one it lacked (or held as something else) keeps the mirror's checked value, 0 when
    // that fails its check.
    void WriteCurrencyMirror(const ProfileReadReport& read);

    // Reads a stored profile member by member: a member that is missing keeps its default, one of
    // the wrong type or out of range is reported in `report` and takes its first-run value, every
    // other member is kept. An owned-fighter entry that is not a name is dropped on its own, and so
    // is a daily task entry that cannot be read. Balances are brought into [0, int max]. The
    // currency mirror is not touched. `json` must be an object.
    static GameSaveData FromStored(const nlohmann::json& json, ProfileReadReport& report);
    // Brings a balance into [0, int max].
    static int ClampBalance(long long balance);

    int codeVersion() const { return codeVersion_; }
    void SetCodeVersion(int v) { codeVersion_ = v; }
    const std::vector<std::string>& unlockCharacter() const { return unlockCharacter_; }
    void SetUnlockCharacter(std::vector<std::string> v) { unlockCharacter_ = std::move(v); }
    int zeni() const;
    void SetZeni(int v);
    int diamond() const;
    void SetDiamond(int v);
    int dayLogin() const { return dayLogin_; }
    void SetDayLogin(int v) { dayLogin_ = v; }
    int playedDay() const { return playedDay_; }
    void SetPlayedDay(int v) { playedDay_ = v; }
    int ratingCounter() const { return ratingCounter_; }
    void SetRatingCounter(int v) { ratingCounter_ = v; }
    int rewardVideoView() const { return rewardVideoView_; }
    void SetRewardVideoView(int v) { rewardVideoView_ = v; }
    bool doubleDailyTaskReward() const { return doubleDailyTaskReward_; }
    void SetDoubleDailyTaskReward(bool v) { doubleDailyTaskReward_ = v; }
    bool refreshDailyTaskReward() const { return refreshDailyTaskReward_; }
    void SetRefreshDailyTaskReward(bool v) { refreshDailyTaskReward_ = v; }
    int zorvakAdsWatched() const { return zorvakAdsWatched_; }
    void SetZorvakAdsWatched(int v) { zorvakAdsWatched_ = v; }
    int futureAdsWatched() const { return futureAdsWatched_; }
    void SetFutureAdsWatched(int v) { futureAdsWatched_ = v; }
    int zorvak3AdsWatched() const { return zorvak3AdsWatched_; }
    void SetZorvak3AdsWatched(int v) { zorvak3AdsWatched_ = v; }
    int blueTarnisAdsWatched() const { return blueTarnisAdsWatched_; }
    void SetBlueTarnisAdsWatched(int v) { blueTarnisAdsWatched_ = v; }
    int totalAdsWatched() const { return totalAdsWatched_; }
    void SetTotalAdsWatched(int v) { totalAdsWatched_ = v; }
    int boostPower() const { return boostPower_; }
    void SetBoostPower(int v) { boostPower_ = v; }
    int boostHp() const { return boostHp_; }
    void SetBoostHp(int v) { boostHp_ = v; }
    int boostKi() const { return boostKi_; }
    void SetBoostKi(int v) { boostKi_ = v; }
    // Per-task progress of today, keyed by task id.
    std::map<int, DailyTaskData>& dailyTask() { return dailyTask_; }
    const std::map<int, DailyTaskData>& dailyTask() const { return dailyTask_; }
    void SetDailyTask(std::map<int, DailyTaskData> v) { dailyTask_ = std::move(v); }
    GameDifficult gameDifficult() const { return gameDifficult_; }
    void SetGameDifficult(GameDifficult v) { gameDifficult_ = v; }
    int lastHeroChoose() const { return lastHeroChoose_; }
    void SetLastHeroChoose(int v) { lastHeroChoose_ = v; }
    // Time of the last new-day reset; only its date is compared.
    DateTime lastLogin() const { return lastLogin_; }
    void SetLastLogin(DateTime v) { lastLogin_ = v; }
    // Time of the last free spin of the lucky wheel.
    DateTime lastFreeCasino() const { return lastFreeCasino_; }
    void SetLastFreeCasino(DateTime v) { lastFreeCasino_ = v; }

    // New days on which the game was opened; public, and stored under its own name too.
    int playedDay_ = 0;

private:
    friend void to_json(nlohmann::json& json, const GameSaveData& data);
    friend void from_json(const nlohmann::json& json, GameSaveData& data);
    friend class ProfileReader;

    int codeVersion_ = 0;
    std::vector<std::string> unlockCharacter_;
    int zeni_ = 0;
    int diamond_ = 0;
    int dayLogin_ = 0;
    int ratingCounter_ = 0;
    int rewardVideoView_ = 0;
    bool doubleDailyTaskReward_ = false;
    bool refreshDailyTaskReward_ = false;
    int zorvakAdsWatched_ = 0;
    int futureAdsWatched_ = 0;
    int zorvak3AdsWatched_ = 0;
    int blueTarnisAdsWatched_ = 0;
    int totalAdsWatched_ = 0;
    int boostPower_ = 0;
    int boostHp_ = 0;
    int boostKi_ = 0;
    std::map<int, DailyTaskData> dailyTask_;
    GameDifficult gameDifficult_ = GameDifficult::EASY;
    int lastHeroChoose_ = 0;
    DateTime lastLogin_;
    DateTime lastFreeCasino_;
};

// One member per property (and "playedDay_"), dates as ISO 8601 text, the difficulty as its
// number, dailyTask as an object keyed by the task id's decimal text.
void to_json(nlohmann::json& json, const GameSaveData& data);
// Strict: reads as FromStored does, but the first member that could not be taken as it stood
// throws engine::JsonFieldError naming it. Members that are absent keep their defaults, unknown
// ones are ignored. The currency mirror is not touched.
void from_json(const nlohmann::json& json, GameSaveData& data);
