#pragma once

#include <optional>
#include <string_view>

// Every full-screen view of the game; the numbers are fixed.
enum class ViewIndex : int {
    None = -1,
    EmptyView = 0,
    MenuView = 1,
    ArcadeView = 2,
    VersusView = 3,
    PrepareFightView = 4,
    UnlockFighterView = 5,
    SettingView = 6,
    CreditView = 7,
    PauseView = 8,
    HelpView = 9,
    SelectModeView = 10,
    ShopView = 11,
    RewardView = 12,
    IAPShopView = 13,
    TutorialView = 14,
    CasinoView = 15,
    Reborn = 16,
};

// The value's name ("MenuView"), for messages.
std::string_view ViewIndexName(ViewIndex index);
// The name of the pool object shown for the index; nothing for None and for UnlockFighterView,
// which no pool object serves.
std::optional<std::string_view> ViewPoolName(ViewIndex index);
