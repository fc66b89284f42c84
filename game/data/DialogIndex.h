#pragma once

#include <optional>
#include <string_view>

// Every dialog of the game; the numbers are fixed.
enum class DialogIndex : int {
    None = -1,
    MessageDialog = 2,
    ExitGameDialog = 3,
    DailyLoginDialog = 4,
    BuyZeniDialog = 5,
    MessageWithOptionDialog = 6,
    YesNoDialog = 9,
    BoosterDialog = 10,
    AchievementDialog = 11,
    RatingDialog = 20,
    GiftCodeDialog = 21,
    NoelGiftDialog = 23,
    OnSetting = 24,
    BuyACharacterDialog = 25,
    Quests = 26,
    Help = 27,
    DialyRewardDialog = 28,
    TrainingPanel = 29,
    MoveList = 30,
};

// The value's name ("MessageDialog"), for messages.
std::string_view DialogIndexName(DialogIndex index);
// The name of the pool object shown for the index (the value's own name); nothing for None.
std::optional<std::string_view> DialogPoolName(DialogIndex index);
