#pragma once

#include <optional>
#include <string>

struct ConfigFighterRecord;

// What the shop and the unlock dialog show of one roster slot: its table row and the base stats
// of its first form, read from its fighter description.
class ShopFighterInfo {
public:
    static constexpr const char* kCharacterInfoFolder = "CharacterInfo/";

    // The row of this slot in the fighter table, or nullptr (table not loaded, slot outside it).
    static const ConfigFighterRecord* Record(int slot);
    // The number of rows of the fighter table (0 when it is not loaded).
    static int TableSize();

    struct Stats {
        bool found = false;
        std::string hp;  // maxHP as a whole number
        std::string ki;  // maxKI in the shortest decimal form ("100", "12.5")
    };
    // The base form's stats of this slot; not found (and one error) when the description is missing.
    static Stats BaseStats(int slot);
    // The price text of a table row as the unlock pays it; a slot without a price reads as none.
    static std::optional<int> ParsePrice(const std::string& text);
};
