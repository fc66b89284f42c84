#pragma once

#include <array>

// The three boosters (0 power, 1 health, 2 energy): the stock bought or won, kept in
// preferences and always within [0, int max], and the flag that arms one for the next fight.
// The profile keeps a count of the armed ones too; the dialogs set and clear both together.
// Every change is stored at once.
class BoosterStock {
public:
    static constexpr int kKinds = 3;
    static constexpr int kPrice = 20;  // zeni per booster
    static constexpr std::array<const char*, kKinds> kStockKeys{"boostPower", "boostHp", "boostKi"};
    static constexpr std::array<const char*, kKinds> kArmedKeys{"UPPOWER", "UPHP", "UPKI"};

    static int Stock(int kind);
    // Stored at once unless the caller stores it with its own change (store = false).
    static void AddStock(int kind, int amount, bool store = true);
    static bool Armed(int kind);
    static void SetArmed(int kind, bool armed);
    // The profile's count of this booster armed.
    static int ProfileCount(int kind);
    static void SetProfileCount(int kind, int count);
};
