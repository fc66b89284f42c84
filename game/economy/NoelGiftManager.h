#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/core/Singleton.h"
#include "game/save/ISaveData.h"

// The dated gift of one special fighter: the day it may be claimed is fixed the first time the
// game meets the record (a day after that moment, in UTC) and kept in the save store under
// "noel_gift". Claiming unlocks the fighter "Boss15"; the date never moves after that.
class NoelGiftManager : public Singleton<NoelGiftManager>, public AFramework::ISaveData {
public:
    static constexpr const char* kSaveName = "noel_gift";
    static inline const std::string sNoelGiftFighter = "Boss15";

    // The stored record: the UTC date and time from which the gift may be claimed, as text.
    struct SaveData {
        std::string ClaimedDay;
    };

    SaveData mSaveData;

    // Registers the record with the save store, in its mandatory set.
    void RegisterSaveData() override;
    // Writes the save store (both sets), so the record's date is kept from the first visit on.
    void Init();
    nlohmann::json GetData() override;
    // Reads the stored record; an empty or unreadable text gives a fresh one, and a record
    // without a date gets "a day from now".
    void SetData(const std::string& data) override;
    // Seconds from now (UTC) until the gift may be claimed; negative once it may. A date that
    // does not read is replaced by a day from now.
    double GetRemainTime();
    // The fighter is owned already.
    bool IsClaimedGift() const;

private:
    friend class Singleton<NoelGiftManager>;
    NoelGiftManager() = default;

    static std::string ADayFromNow();
};

void to_json(nlohmann::json& j, const NoelGiftManager::SaveData& data);
