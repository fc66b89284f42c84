/*
 * Turns a player profile into JSON and back, and keeps its two currency balances in step with the
 * checked copies in EncryptedPreferences. Reading goes through ProfileReader, which fills a
 * default-constructed profile member by member and lists in the report whatever it had to change.
 * FromStored hands that profile back even when problems are listed, while from_json refuses it.
 * Reading sets the currency fields alone and writing takes the balances from the mirror, so a
 * loaded profile needs WriteCurrencyMirror(report) before its balances show in the getters or in
 * the next save.
 */
#include "game/save/GameSaveData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/resources/JsonReader.h"
#include "game/data/ConfigDataManager.h"
#include "game/core/DateTimeHelper.h"
#include "game/save/EncryptedPreferences.h"

namespace {

constexpr int kFreeSpinAgeYears = -1;  // a last free spin this long ago makes the first one free

}  // namespace

// Reads one stored profile, collecting what it had to change.
class ProfileReader {
public:
    // Both references are kept, not copied, so the document and the report must outlive the
    // reader.
    ProfileReader(const nlohmann::json& json, ProfileReadReport& report) : json_(json), report_(report) {}

    // Expects `out` with its defaults in place: apart from a malformed owned list, a member that
    // is absent or refused is not assigned, so what `out` held before is what stays.
    void Read(GameSaveData& out) {
        // The lower limit is the smallest int, so negative versions pass too; the counters below
        // go through Count and start at 0.
        Int("codeVersion", out.codeVersion_, std::numeric_limits<int>::min());
        Owned(out);
        report_.zeniRead = Balance("zeni", out.zeni_);
        report_.diamondRead = Balance("diamond", out.diamond_);
        Count("dayLogin", out.dayLogin_);
        Count("playedDay_", out.playedDay_);
        // Both names feed the same field, and the one read second wins when it is valid: 4 under
        // "playedDay_" and 6 under "playedDay" give 6. If the second is refused, the 4 stays and
        // the problem text says "read as 4".
        Count("playedDay", out.playedDay_);
        Count("ratingCounter", out.ratingCounter_);
        Count("rewardVideoView", out.rewardVideoView_);
        Bool("doubleDailyTaskReward", out.doubleDailyTaskReward_);
        Bool("refreshDailyTaskReward", out.refreshDailyTaskReward_);
        Count("zorvakAdsWatched", out.zorvakAdsWatched_);
        Count("futureAdsWatched", out.futureAdsWatched_);
        Count("zorvak3AdsWatched", out.zorvak3AdsWatched_);
        Count("blueTarnisAdsWatched", out.blueTarnisAdsWatched_);
        Count("totalAdsWatched", out.totalAdsWatched_);
        Count("boostPower", out.boostPower_);
        Count("boostHp", out.boostHp_);
        Count("boostKi", out.boostKi_);
        Tasks(out);
        // Starts from the current difficulty so that a refusal can report the number that stays.
        // The cast back to the enum happens only after the range check, which relies on the enum's
        // values running from 0 to kGameDifficultCount - 1.
        int difficult = static_cast<int>(out.gameDifficult_);
        if (Int("gameDifficult", difficult, 0, kGameDifficultCount - 1)) out.gameDifficult_ = static_cast<GameDifficult>(difficult);
        Count("lastHeroChoose", out.lastHeroChoose_);
        Date("lastLogin", out.lastLogin_);
        Date("lastFreeCasino", out.lastFreeCasino_);
    }

private:
    void Problem(std::string_view member, std::string_view what) {
        report_.problems.push_back(std::string(member) + ": " + std::string(what));
    }

    // The pointer leads into the document itself. A member stored as JSON null is found, not
    // absent, so the callers report it as the wrong kind instead of silently keeping the default.
    const nlohmann::json* Find(std::string_view member) const {
        const auto it = json_.find(member);
        return it == json_.end() ? nullptr : &*it;
    }

    // A whole number of any size, or nothing when the value is not one.
    static std::optional<long long> Whole(const nlohmann::json& value) {
        // The unsigned case must come first, because is_number_integer() is true for unsigned
        // values as well and reading a huge one as int64 would wrap to a negative number. Values
        // above the long long maximum are held at that maximum, which is still far outside the int
        // range, so the callers notice them.
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            return n > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                       ? std::numeric_limits<long long>::max()
                       : static_cast<long long>(n);
        }
        if (value.is_number_integer()) return value.get<std::int64_t>();
        // Floating-point numbers end up here even when they have no fraction: 5.0 is refused, 5 is
        // taken.
        return std::nullopt;
    }

    // Takes an int within [low, high]; anything else is reported and leaves `out` as it was.
    bool Int(std::string_view member, int& out, int low, int high = std::numeric_limits<int>::max()) {
        const nlohmann::json* value = Find(member);
        if (!value) return false;
        const std::optional<long long> n = Whole(*value);
        if (!n) {
            Problem(member, "expected a whole number, found " + engine::JsonKind(*value) + "; read as " +
                                std::to_string(out));
            return false;
        }
        // The comparison is done in long long, before narrowing: 4294967297 would become 1 as a
        // 32-bit int and pass. The message prints the stored text with dump(), since `n` may
        // already have been held at its maximum.
        if (*n < low || *n > high) {
            Problem(member, fmt::format("{} is outside {}..{}; read as {}", value->dump(), low, high, out));
            return false;
        }
        out = static_cast<int>(*n);
        return true;
    }

    void Count(std::string_view member, int& out) { Int(member, out, 0); }

    // A balance is brought into range rather than dropped; false when there was none to take.
    bool Balance(std::string_view member, int& out) {
        const nlohmann::json* value = Find(member);
        if (!value) return false;
        const std::optional<long long> n = Whole(*value);
        if (!n) {
            Problem(member, "expected a whole number, found " + engine::JsonKind(*value) +
                                "; the checked balance is kept");
            return false;
        }
        // Clamping counts as having read the balance: -5 gives 0 and 3000000000 gives 2147483647,
        // each with a problem listed but with true returned, so the clamped value goes on to the
        // mirror.
        out = GameSaveData::ClampBalance(*n);
        if (out != *n) Problem(member, fmt::format("{} is outside 0..{}; read as {}", value->dump(), std::numeric_limits<int>::max(), out));
        return true;
    }

    void Bool(std::string_view member, bool& out) {
        const nlohmann::json* value = Find(member);
        if (!value) return;
        // Numbers are not taken as flags, so a stored 0 or 1 is reported and the flag keeps its
        // value.
        if (!value->is_boolean()) {
            Problem(member, "expected true or false, found " + engine::JsonKind(*value) + "; read as " +
                                (out ? "true" : "false"));
            return;
        }
        out = value->get<bool>();
    }

    void Date(std::string_view member, DateTime& out) {
        const nlohmann::json* value = Find(member);
        if (!value) return;
        // Wrong kind and unreadable text both end as an empty optional; the message below tells
        // them apart by asking again whether the value is a string.
        const std::optional<DateTime> date =
            value->is_string() ? DateTime::ParseIso8601(value->get<std::string>()) : std::nullopt;
        if (!date) {
            Problem(member, (value->is_string() ? "\"" + value->get<std::string>() + "\" is not an ISO 8601 date and time"
                                                : "expected a date, found " + engine::JsonKind(*value)) +
                                "; read as " + out.ToIso8601());
            return;
        }
        out = *date;
    }

    // The owned fighters matter most: a list that is not one takes the first-run fighters, an entry
    // that is not a name is dropped alone.
    void Owned(GameSaveData& out) {
        const nlohmann::json* value = Find("unlockCharacter");
        if (!value) return;
        if (!value->is_array()) {
            // A scratch profile supplies the first-run list, so the rule for starting fighters
            // stays in InitData alone. InitData does not write the mirror, so this has no effect
            // on the stored balances.
            GameSaveData fresh;
            fresh.InitData();
            out.unlockCharacter_ = fresh.unlockCharacter_;
            Problem("unlockCharacter", "expected a list of names, found " + engine::JsonKind(*value) +
                                           "; read as the fighters every player owns");
            return;
        }
        // From here the stored list replaces the old one entirely; an empty array gives an empty
        // list, and repeated names are kept in their stored order.
        out.unlockCharacter_.clear();
        for (std::size_t i = 0; i < value->size(); ++i) {
            const nlohmann::json& name = (*value)[i];
            if (name.is_string()) {
                out.unlockCharacter_.push_back(name.get<std::string>());
            } else {
                Problem(fmt::format("unlockCharacter[{}]", i),
                        "expected a name, found " + engine::JsonKind(name) + "; dropped");
            }
        }
    }

    void Tasks(GameSaveData& out) {
        const nlohmann::json* value = Find("dailyTask");
        if (!value) return;
        if (!value->is_object()) {
            Problem("dailyTask", "expected an object, found " + engine::JsonKind(*value) + "; read as none");
            return;
        }
        for (auto it = value->begin(); it != value->end(); ++it) {
            const std::string& key = it.key();
            int id = 0;
            // from_chars stops at the first character that is not part of the number, so the end
            // position is checked as well: "12x" parses as 12 but stops before the x and is
            // dropped. Empty keys and ids too large for an int come back as an error.
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (error != std::errc() || end != key.data() + key.size()) {
                Problem("dailyTask", "\"" + key + "\" is not a task id; dropped");
                continue;
            }
            try {
                DailyTaskData task = it->get<DailyTaskData>();
                // Thrown so that a negative number takes the same path as an entry that fails to
                // parse: it is dropped before it reaches the map, and the loop goes on with the
                // next task.
                if (task.number < 0) throw engine::JsonFieldError("number", std::to_string(task.number) + " is below 0");
                // Two spellings of one id, such as "01" and "1", share a slot, and the later one
                // replaces the earlier.
                out.dailyTask_[id] = task;
            } catch (const engine::JsonFieldError& e) {
                Problem("dailyTask." + key, std::string(e.what()) + "; dropped");
            } catch (const nlohmann::json::exception& e) {
                Problem("dailyTask." + key, std::string(e.what()) + "; dropped");
            }
        }
    }

    const nlohmann::json& json_;
    ProfileReadReport& report_;
};

// A stored profile without "lastFreeCasino" keeps the date set here, because FromStored starts
// from this constructor.
GameSaveData::GameSaveData() : lastFreeCasino_(DateTimeHelper::GetTimeNow().AddYears(kFreeSpinAgeYears)) {}

// Assigns only the members named here. Boosters, daily tasks, difficulty and the last login keep
// what the object holds, which on a newly constructed profile is their defaults.
void GameSaveData::InitData() {
    dayLogin_ = 0;
    zeni_ = 0;
    diamond_ = 0;
    rewardVideoView_ = 0;
    lastHeroChoose_ = 0;
    playedDay_ = 0;
    lastFreeCasino_ = DateTimeHelper::GetTimeNow().AddYears(kFreeSpinAgeYears);
    unlockCharacter_.clear();
    // Needs the fighter table to be loaded first; without it the owned list stays empty. This also
    // holds when Owned falls back to the first-run fighters.
    if (const auto& fighters = ConfigDataManager::configFighter) {
        for (const ConfigFighterRecord& fighter : fighters->records) {
            if (fighter.price_type == CurrencyType::ZENIE && fighter.unlock_price == 0) {
                unlockCharacter_.push_back(fighter.name);
            }
        }
    }
}

void GameSaveData::UnlockNewCharacter(const std::string& name) { unlockCharacter_.push_back(name); }

// Goes through the setters, so a field outside the range is clamped along with its mirror copy.
void GameSaveData::WriteCurrencyMirror() {
    SetZeni(zeni_);
    SetDiamond(diamond_);
}

void GameSaveData::WriteCurrencyMirror(const ProfileReadReport& read) {
    // A balance that was not read must come from the mirror through zeni(), since the field still
    // holds the constructor's 0 and would wipe the player's amount. Passing the mirror's value
    // back to the setter also brings the field in line. `read` must be the report from loading
    // this very profile.
    SetZeni(read.zeniRead ? zeni_ : zeni());
    SetDiamond(read.diamondRead ? diamond_ : diamond());
}

// The mirror only ever holds what SetZeni wrote, so it is in range unless written by hand with
// a matching check; it is clamped all the same.
int GameSaveData::zeni() const { return ClampBalance(EncryptedPreferences::GetInt(kZeniMirrorKey, 0)); }

void GameSaveData::SetZeni(int v) {
    // Clamped once, before either write, so the field and the mirror get the same number:
    // SetZeni(-5) stores 0 in both.
    v = ClampBalance(v);
    zeni_ = v;
    EncryptedPreferences::SetInt(kZeniMirrorKey, v);
}

int GameSaveData::diamond() const { return ClampBalance(EncryptedPreferences::GetInt(kDiamondMirrorKey, 0)); }

void GameSaveData::SetDiamond(int v) {
    v = ClampBalance(v);
    diamond_ = v;
    EncryptedPreferences::SetInt(kDiamondMirrorKey, v);
}

void to_json(nlohmann::json& json, const GameSaveData& data) {
    // Created explicitly as an object, because a default json value is null and a profile without
    // tasks would then be reported by Tasks on the next load.
    nlohmann::json tasks = nlohmann::json::object();
    for (const auto& [id, task] : data.dailyTask_) tasks[std::to_string(id)] = task;
    // The balances come from the getters, which means from the mirror; a currency field that was
    // never mirrored does not reach the document. playedDay_ is written under both names that
    // ProfileReader accepts.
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
        throw engine::JsonFieldError("", "expected a JSON object, found " + engine::JsonKind(json));
    }
    ProfileReadReport report;
    // Read into a local and moved into `data` only when the report is clean, so a throw leaves the
    // caller's profile unchanged. The error carries the first problem in the order of
    // ProfileReader::Read, and a clamped balance counts as one.
    GameSaveData read = GameSaveData::FromStored(json, report);
    if (!report.clean()) throw engine::JsonFieldError("", report.problems.front());
    data = std::move(read);
}

GameSaveData GameSaveData::FromStored(const nlohmann::json& json, ProfileReadReport& report) {
    GameSaveData read;
    // Looking up a member in something that is not an object just finds nothing, so without this
    // test an array or a number would pass as a profile with every member absent and no problem
    // listed.
    if (!json.is_object()) {
        report.problems.push_back("expected a JSON object, found " + engine::JsonKind(json));
        return read;
    }
    ProfileReader(json, report).Read(read);
    return read;
}

// Takes long long so that a stored value too large for an int can be limited before it is
// narrowed.
int GameSaveData::ClampBalance(long long balance) {
    return static_cast<int>(std::clamp<long long>(balance, 0, std::numeric_limits<int>::max()));
}
