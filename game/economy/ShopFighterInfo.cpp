/*
 * Looks up what the shop shows for a roster slot: its table row, the stats of its first form and
 * its price. BaseStats goes from the row to the first form's name, and from there to the
 * description loaded under that name.
 */
#include "game/economy/ShopFighterInfo.h"

#include <charconv>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighterRecord.h"

const ConfigFighterRecord* ShopFighterInfo::Record(int slot) { return ConfigDataManager::FighterAt(slot); }

int ShopFighterInfo::TableSize() {
    const auto& table = ConfigDataManager::configFighter;
    return table ? static_cast<int>(table->records.size()) : 0;
}

ShopFighterInfo::Stats ShopFighterInfo::BaseStats(int slot) {
    const ConfigFighterRecord* record = Record(slot);
    // Each early return gives Stats with found still false and empty texts.
    if (!record) return {};
    const std::vector<std::string> forms = record->GetLevelData();
    if (forms.empty() || forms.front().empty()) {
        engine::Log::Errorf("the fighter \"{}\" names no form in level_data; the shop shows no stats", record->name);
        return {};
    }
    const std::shared_ptr<const CharacterInfo> info =
        engine::Resources::LoadRecord<CharacterInfo>(std::string(kCharacterInfoFolder) + forms.front());
    if (!info) return {};
    return Stats{true, std::to_string(info->maxHP), fmt::format("{}", info->maxKI)};
}

std::optional<int> ShopFighterInfo::ParsePrice(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "500" gives 500, while "500z", " 500" and
    // an empty text give no price instead of a partial one.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
