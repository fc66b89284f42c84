#include "game/save/GameSaveData.h"

#include <charconv>

#include "engine/resources/JsonReader.h"
#include "game/core/DateTimeHelper.h"
#include "game/data/ConfigDataManager.h"
#include "game/save/EncryptedPreferences.h"

namespace {

constexpr int kFreeSpinAgeYears = -1;  // a last free spin this long ago makes the first one free

void ReadDate(engine::JsonReader& reader, std::string_view key, DateTime& out) {
    if (!reader.Has(key)) return;
    std::string text;
    reader.Read(key, text);
    const std::optional<DateTime> date = DateTime::ParseIso8601(text);
    if (!date) reader.FailAt(key, "\"" + text + "\" is not an ISO 8601 date and time");
    out = *date;
}

}  // namespace

GameSaveData::GameSaveData() : lastFreeCasino_(DateTimeHelper::GetTimeNow().AddYears(kFreeSpinAgeYears)) {}

void GameSaveData::InitData() {
    dayLogin_ = 0;
    zeni_ = 0;
    diamond_ = 0;
    rewardVideoView_ = 0;
    lastHeroChoose_ = 0;
    playedDay_ = 0;
    lastFreeCasino_ = DateTimeHelper::GetTimeNow().AddYears(kFreeSpinAgeYears);
    unlockCharacter_.clear();
    if (const auto& fighters = ConfigDataManager::configFighter) {
        for (const ConfigFighterRecord& fighter : fighters->records) {
            if (fighter.price_type == CurrencyType::ZENIE && fighter.unlock_price == 0) {
                unlockCharacter_.push_back(fighter.name);
            }
        }
    }
}

void GameSaveData::UnlockNewCharacter(const std::string& name) { unlockCharacter_.push_back(name); }

void GameSaveData::WriteCurrencyMirror() {
    SetZeni(zeni_);
    SetDiamond(diamond_);
}

int GameSaveData::zeni() const { return EncryptedPreferences::GetInt(kZeniMirrorKey, 0); }

void GameSaveData::SetZeni(int v) {
    zeni_ = v;
    EncryptedPreferences::SetInt(kZeniMirrorKey, v);
}

int GameSaveData::diamond() const { return EncryptedPreferences::GetInt(kDiamondMirrorKey, 0); }

void GameSaveData::SetDiamond(int v) {
    diamond_ = v;
    EncryptedPreferences::SetInt(kDiamondMirrorKey, v);
}

void to_json(nlohmann::json& json, const GameSaveData& data) {
    nlohmann::json tasks = nlohmann::json::object();
    for (const auto& [id, task] : data.dailyTask_) tasks[std::to_string(id)] = task;
    json = nlohmann::json{
        {"codeVersion", data.codeVersion_},
        {"unlockCharacter", data.unlockCharacter_},
        {"zeni", data.zeni()},
        {"diamond", data.diamond()},
        {"dayLogin", data.dayLogin_},
        {"playedDay", data.playedDay_},
        {"playedDay_", data.playedDay_},
        {"ratingCounter", data.ratingCounter_},
        {"rewardVideoView", data.rewardVideoView_},
        {"doubleDailyTaskReward", data.doubleDailyTaskReward_},
        {"refreshDailyTaskReward", data.refreshDailyTaskReward_},
        {"zorvakAdsWatched", data.zorvakAdsWatched_},
        {"futureAdsWatched", data.futureAdsWatched_},
        {"zorvak3AdsWatched", data.zorvak3AdsWatched_},
        {"blueTarnisAdsWatched", data.blueTarnisAdsWatched_},
        {"totalAdsWatched", data.totalAdsWatched_},
        {"boostPower", data.boostPower_},
        {"boostHp", data.boostHp_},
        {"boostKi", data.boostKi_},
        {"dailyTask", std::move(tasks)},
        {"gameDifficult", static_cast<int>(data.gameDifficult_)},
        {"lastHeroChoose", data.lastHeroChoose_},
        {"lastLogin", data.lastLogin_.ToIso8601()},
        {"lastFreeCasino", data.lastFreeCasino_.ToIso8601()},
    };
}

void from_json(const nlohmann::json& json, GameSaveData& data) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "the profile");
    GameSaveData read;
    reader.ReadOptional("codeVersion", read.codeVersion_);
    reader.ReadOptional("unlockCharacter", read.unlockCharacter_);
    reader.ReadOptional("zeni", read.zeni_);
    reader.ReadOptional("diamond", read.diamond_);
    reader.ReadOptional("dayLogin", read.dayLogin_);
    reader.ReadOptional("playedDay_", read.playedDay_);
    reader.ReadOptional("playedDay", read.playedDay_);
    reader.ReadOptional("ratingCounter", read.ratingCounter_);
    reader.ReadOptional("rewardVideoView", read.rewardVideoView_);
    reader.ReadOptional("doubleDailyTaskReward", read.doubleDailyTaskReward_);
    reader.ReadOptional("refreshDailyTaskReward", read.refreshDailyTaskReward_);
    reader.ReadOptional("zorvakAdsWatched", read.zorvakAdsWatched_);
    reader.ReadOptional("futureAdsWatched", read.futureAdsWatched_);
    reader.ReadOptional("zorvak3AdsWatched", read.zorvak3AdsWatched_);
    reader.ReadOptional("blueTarnisAdsWatched", read.blueTarnisAdsWatched_);
    reader.ReadOptional("totalAdsWatched", read.totalAdsWatched_);
    reader.ReadOptional("boostPower", read.boostPower_);
    reader.ReadOptional("boostHp", read.boostHp_);
    reader.ReadOptional("boostKi", read.boostKi_);
    if (auto tasks = reader.OptionalField("dailyTask")) {
        for (const auto& [key, task] : tasks->Members()) {
            int id = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (error != std::errc() || end != key.data() + key.size()) {
                tasks->Fail("\"" + key + "\" is not a task id");
            }
            read.dailyTask_[id] = task.Get<DailyTaskData>();
        }
    }
    int difficult = static_cast<int>(read.gameDifficult_);
    reader.ReadOptional("gameDifficult", difficult);
    if (difficult < 0 || difficult >= kGameDifficultCount) {
        reader.FailAt("gameDifficult", std::to_string(difficult) + " is not a difficulty (0..3)");
    }
    read.gameDifficult_ = static_cast<GameDifficult>(difficult);
    reader.ReadOptional("lastHeroChoose", read.lastHeroChoose_);
    ReadDate(reader, "lastLogin", read.lastLogin_);
    ReadDate(reader, "lastFreeCasino", read.lastFreeCasino_);
    data = std::move(read);
}
