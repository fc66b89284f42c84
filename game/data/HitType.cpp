/*
 * Converts hit types to text and reads them from JSON by name, using one list for both.
 */
#include "game/data/HitType.h"

#include <array>
#include <utility>

#include "engine/resources/JsonReader.h"

namespace {

constexpr std::array<std::pair<HitType, std::string_view>, 3> kNames{{
    {HitType::Normal, "Normal"},
    {HitType::Hard, "Hard"},
    {HitType::Broken, "Broken"},
}};

}  // namespace

std::string_view HitTypeName(HitType value) {
    for (const auto& [v, spelled] : kNames) {
        if (v == value) return spelled;
    }
    // Only a number without an entry gets here, for example 3 cast to HitType.
    return "UNKNOWN";
}

void from_json(const nlohmann::json& json, HitType& value) { engine::ReadEnumByName(json, value, kNames, "HitType"); }
