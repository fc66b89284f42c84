#pragma once

#include <optional>
#include <string_view>

// How a fighter is obtained or a reward is paid. The numbers are fixed: saves and tables use them.
enum class CurrencyType : int {
    ZENIE = 0,
    DIAMOND = 1,
    ADS = 2,           // unlocked once the total of watched adverts reaches the price
    DIRECT_ADS = 3,    // unlocked by watching this fighter's own count of adverts
    COMMING_SOON = 4,  // announced only: hidden from every list and never an opponent
    NOEL_GIFT = 5,
};

// The spelling used in the data tables, e.g. "COMMING_SOON".
std::string_view CurrencyTypeName(CurrencyType type);
// The value spelled exactly like that, or nothing for any other text.
std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name);
