/*
 * Keeps the date from which the special fighter's gift may be claimed, and carries it through the
 * save store as JSON. SetData restores the record or starts a new one, GetData hands it back for
 * saving, and GetRemainTime measures the date against the current UTC time. Whether the gift was
 * taken is not stored here; it follows from owning the fighter.
 */
#include "game/economy/NoelGiftManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "game/core/DateTime.h"
#include "game/core/DateTimeHelper.h"
#include "game/save/DataManager.h"
#include "game/save/SaveGameManager.h"

// The key must stay the same as the one SetData reads, or stored dates are lost.
void to_json(nlohmann::json& j, const NoelGiftManager::SaveData& data) { j = {{"ClaimedDay", data.ClaimedDay}}; }

std::string NoelGiftManager::ADayFromNow() {
    return DateTimeHelper::GetUtcNow().AddTicks(DateTime::kTicksPerDay).ToIso8601();
}

void NoelGiftManager::RegisterSaveData() {
    AFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void NoelGiftManager::Init() { AFramework::SaveGameManager::I().Save(true, true); }

nlohmann::json NoelGiftManager::GetData() { return mSaveData; }

void NoelGiftManager::SetData(const std::string& data) {
    mSaveData = SaveData{};
    if (!data.empty()) {
        const engine::JsonDocument doc = engine::ParseJson(data);
        try {
            // A parse failure is thrown so that it shares the recovery below with a bad field.
            if (!doc.ok()) throw engine::JsonFieldError(doc.path, doc.problem);
            engine::JsonReader record = engine::JsonReader::Record(doc.value, "the gift's record");
            mSaveData.ClaimedDay = record.String("ClaimedDay");
            record.Done();
        } catch (const engine::JsonFieldError& e) {
            mSaveData = SaveData{};
            engine::Log::Warningf("save record {}: {}; the gift's date starts again", kSaveName, e.what());
        }
    }
    // One check covers an empty text, a failed read and a record with a blank date.
    if (mSaveData.ClaimedDay.empty()) mSaveData.ClaimedDay = ADayFromNow();
}

double NoelGiftManager::GetRemainTime() {
    std::optional<DateTime> day = DateTime::ParseIso8601(mSaveData.ClaimedDay);
    if (!day) {
        engine::Log::Warningf("the gift's date \"{}\" does not read; it becomes a day from now", mSaveData.ClaimedDay);
        // Only the record in memory changes here; it reaches the store with the next save.
        mSaveData.ClaimedDay = ADayFromNow();
        day = DateTime::ParseIso8601(mSaveData.ClaimedDay);
    }
    const std::int64_t ticks = day->Ticks() - DateTimeHelper::GetUtcNow().Ticks();
    // Converting before dividing keeps the fraction: half a second left gives 0.5, not 0.
    return static_cast<double>(ticks) / static_cast<double>(DateTime::kTicksPerSecond);
}

bool NoelGiftManager::IsClaimedGift() const { return DataManager::I()->IsUnlockCharacter(sNoelGiftFighter); }
