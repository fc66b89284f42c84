/*
 * Looks up view names in one table, for messages and for finding pooled views. The two lookups
 * differ for None and UnlockFighterView, which have a name but no pool object.
 */
#include "game/data/ViewIndex.h"

#include <array>
#include <utility>

namespace {

// Searched by value rather than indexed, since None is -1 and the row position is therefore one
// ahead of the number.
constexpr std::array<std::pair<ViewIndex, std::string_view>, 18> kNames{{
    {ViewIndex::None, "None"},
    {ViewIndex::EmptyView, "EmptyView"},
    {ViewIndex::MenuView, "MenuView"},
    {ViewIndex::ArcadeView, "ArcadeView"},
    {ViewIndex::VersusView, "VersusView"},
    {ViewIndex::PrepareFightView, "PrepareFightView"},
    {ViewIndex::UnlockFighterView, "UnlockFighterView"},
    {ViewIndex::SettingView, "SettingView"},
    {ViewIndex::CreditView, "CreditView"},
    {ViewIndex::PauseView, "PauseView"},
    {ViewIndex::HelpView, "HelpView"},
    {ViewIndex::SelectModeView, "SelectModeView"},
    {ViewIndex::ShopView, "ShopView"},
    {ViewIndex::RewardView, "RewardView"},
    {ViewIndex::IAPShopView, "IAPShopView"},
    {ViewIndex::TutorialView, "TutorialView"},
    {ViewIndex::CasinoView, "CasinoView"},
    {ViewIndex::Reborn, "Reborn"},
}};

}  // namespace

std::string_view ViewIndexName(ViewIndex index) {
    for (const auto& [value, name] : kNames) {
        if (value == index) return name;
    }
    return "Unknown";
}

std::optional<std::string_view> ViewPoolName(ViewIndex index) {
    // Tested before the search because the table has rows for both and would return their names.
    if (index == ViewIndex::None || index == ViewIndex::UnlockFighterView) return std::nullopt;
    // Every other view is pooled under its own name.
    for (const auto& [value, name] : kNames) {
        if (value == index) return name;
    }
    // Reached only by a number that has no row, such as 99.
    return std::nullopt;
}
