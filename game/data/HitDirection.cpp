/*
 * Converts hit directions to text and reads them from JSON by name, using one list for both.
 */
#include "game/data/HitDirection.h"

#include <array>
#include <utility>

#include "engine/resources/JsonReader.h"

namespace {

constexpr std::array<std::pair<HitDirection, std::string_view>, 3> kNames{{
    {HitDirection::Horizontal, "Horizontal"},
    {HitDirection::Vertical, "Vertical"},
    {HitDirection::None, "None"},
}};

}  // namespace

std::string_view HitDirectionName(HitDirection value) {
    for (const auto& [v, spelled] : kNames) {
        if (v == value) return spelled;
    }
    // For numbers outside the enumeration; None is a real value and gives "None", not this.
    return "UNKNOWN";
}

void from_json(const nlohmann::json& json, HitDirection& value) { engine::ReadEnumByName(json, value, kNames, "HitDirection"); }
