/*
 * Converts currency types to and from their table spelling by searching one shared list, so both
 * directions agree.
 */
#include "game/data/CurrencyType.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<CurrencyType, std::string_view>, 6> kNames{{
    {CurrencyType::ZENIE, "ZENIE"},
    {CurrencyType::DIAMOND, "DIAMOND"},
    {CurrencyType::ADS, "ADS"},
    {CurrencyType::DIRECT_ADS, "DIRECT_ADS"},
    {CurrencyType::COMMING_SOON, "COMMING_SOON"},
    {CurrencyType::NOEL_GIFT, "NOEL_GIFT"},
}};

}  // namespace

std::string_view CurrencyTypeName(CurrencyType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) return name;
    }
    // Reached by a number outside the enumeration, such as 6 cast to it; CurrencyTypeFromName does
    // not accept this text back.
    return "UNKNOWN";
}

std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name) {
    for (const auto& [value, spelled] : kNames) {
        if (spelled == name) return value;
    }
    return std::nullopt;
}
