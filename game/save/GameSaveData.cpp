#include "game/save/GameSaveData.h"

#include <charconv>

#include "engine/resources/JsonRead.h"
#include "game/data/ConfigDataManager.h"
#include "game/core/DateTimeHelper.h"
#include "game/save/EncryptedPreferences.h"

namespace {

constexpr int kFreeSpinAgeYears = -1;  // a last free spin this long ago makes the first one free

void ReadDate(const nlohmann::json& json, std::string_view key, DateTime& out) {
    if (json.find(key) == json.end()) return;
    std::string text;
    engine::ReadField(json, key, text);
    const std::optional<DateTime> date = DateTime::ParseIso8601(text);
    if (!date) engine::json_detail::Fail(key, "\"" + text + "\" is not an ISO 8601 date and time");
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
    if (!json.is_object()) {
        throw engine::JsonFieldError("expected a JSON object, found " + engine::json_detail::KindName(json));
    }
    GameSaveData read;
    engine::ReadOptionalField(json, "codeVersion", read.codeVersion_);
    engine::ReadOptionalField(json, "unlockCharacter", read.unlockCharacter_);
    engine::ReadOptionalField(json, "zeni", read.zeni_);
    engine::ReadOptionalField(json, "diamond", read.diamond_);
    engine::ReadOptionalField(json, "dayLogin", read.dayLogin_);
    engine::ReadOptionalField(json, "playedDay_", read.playedDay_);
    engine::ReadOptionalField(json, "playedDay", read.playedDay_);
    engine::ReadOptionalField(json, "ratingCounter", read.ratingCounter_);
    engine::ReadOptionalField(json, "rewardVideoView", read.rewardVideoView_);
    engine::ReadOptionalField(json, "doubleDailyTaskReward", read.doubleDailyTaskReward_);
    engine::ReadOptionalField(json, "refreshDailyTaskReward", read.refreshDailyTaskReward_);
    engine::ReadOptionalField(json, "zorvakAdsWatched", read.zorvakAdsWatched_);
    engine::ReadOptionalField(json, "futureAdsWatched", read.futureAdsWatched_);
    engine::ReadOptionalField(json, "zorvak3AdsWatched", read.zorvak3AdsWatched_);
    engine::ReadOptionalField(json, "blueTarnisAdsWatched", read.blueTarnisAdsWatched_);
    engine::ReadOptionalField(json, "totalAdsWatched", read.totalAdsWatched_);
    engine::ReadOptionalField(json, "boostPower", read.boostPower_);
    engine::ReadOptionalField(json, "boostHp", read.boostHp_);
    engine::ReadOptionalField(json, "boostKi", read.boostKi_);
    if (const auto tasks = json.find("dailyTask"); tasks != json.end()) {
        if (!tasks->is_object())
            engine::json_detail::Fail("dailyTask",
                                      "expected an object, found " + engine::json_detail::KindName(*tasks));
        for (auto it = tasks->begin(); it != tasks->end(); ++it) {
            const std::string& key = it.key();
            int id = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (error != std::errc() || end != key.data() + key.size()) {
                engine::json_detail::Fail("dailyTask", "\"" + key + "\" is not a task id");
            }
            try {
                read.dailyTask_[id] = it->get<DailyTaskData>();
            } catch (const engine::JsonFieldError& e) {
                throw engine::JsonFieldError("dailyTask." + key + "." + e.what());
            }
        }
    }
    int difficult = static_cast<int>(read.gameDifficult_);
    engine::ReadOptionalField(json, "gameDifficult", difficult);
    if (difficult < 0 || difficult >= kGameDifficultCount) {
        engine::json_detail::Fail("gameDifficult", std::to_string(difficult) + " is not a difficulty (0..3)");
    }
    read.gameDifficult_ = static_cast<GameDifficult>(difficult);
    engine::ReadOptionalField(json, "lastHeroChoose", read.lastHeroChoose_);
    ReadDate(json, "lastLogin", read.lastLogin_);
    ReadDate(json, "lastFreeCasino", read.lastFreeCasino_);
    data = std::move(read);
}
