/*
 * Gives each dialog its name for messages and for finding its pool object, both from one list.
 */
#include "game/data/DialogIndex.h"

#include <array>
#include <utility>

namespace {

// Searched by value, not indexed, because the numbers start at -1 and have gaps. A new dialog
// needs an entry here and a larger array size; without the entry it is "Unknown" in messages and
// has no pool name.
constexpr std::array<std::pair<DialogIndex, std::string_view>, 19> kNames{{
    {DialogIndex::None, "None"},
    {DialogIndex::MessageDialog, "MessageDialog"},
    {DialogIndex::ExitGameDialog, "ExitGameDialog"},
    {DialogIndex::DailyLoginDialog, "DailyLoginDialog"},
    {DialogIndex::BuyZeniDialog, "BuyZeniDialog"},
    {DialogIndex::MessageWithOptionDialog, "MessageWithOptionDialog"},
    {DialogIndex::YesNoDialog, "YesNoDialog"},
    {DialogIndex::BoosterDialog, "BoosterDialog"},
    {DialogIndex::AchievementDialog, "AchievementDialog"},
    {DialogIndex::RatingDialog, "RatingDialog"},
    {DialogIndex::GiftCodeDialog, "GiftCodeDialog"},
    {DialogIndex::NoelGiftDialog, "NoelGiftDialog"},
    {DialogIndex::OnSetting, "OnSetting"},
    {DialogIndex::BuyACharacterDialog, "BuyACharacterDialog"},
    {DialogIndex::Quests, "Quests"},
    {DialogIndex::Help, "Help"},
    {DialogIndex::DialyRewardDialog, "DialyRewardDialog"},
    {DialogIndex::TrainingPanel, "TrainingPanel"},
    {DialogIndex::MoveList, "MoveList"},
}};

}  // namespace

std::string_view DialogIndexName(DialogIndex index) {
    for (const auto& [value, name] : kNames) {
        if (value == index) return name;
    }
    return "Unknown";
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::optional<std::string_view> DialogPoolName(DialogIndex index) {
    // None is in the list for the sake of messages; without this test its pool name would be
    // "None".
    if (index == DialogIndex::None) return std::nullopt;
    for (const auto& [value, name] : kNames) {
        if (value == index) return name;
    }
    return std::nullopt;
}
