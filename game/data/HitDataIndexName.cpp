/*
 * Converts attack names between enumeration and text, with one list serving both
 * HitDataIndexNameName and the JSON reader.
 */
#include "game/data/HitDataIndexName.h"

#include <array>
#include <utility>

#include "engine/resources/JsonReader.h"

namespace {

// A new attack needs an entry here as well as in the enumeration, with the array size raised;
// otherwise fighter definitions cannot name it.
constexpr std::array<std::pair<HitDataIndexName, std::string_view>, 15> kNames{{
    {HitDataIndexName::NONE, "NONE"},
    {HitDataIndexName::ATK_COMBO_1, "ATK_COMBO_1"},
    {HitDataIndexName::ATK_COMBO_2, "ATK_COMBO_2"},
    {HitDataIndexName::ATK_COMBO_3, "ATK_COMBO_3"},
    {HitDataIndexName::ATK_COMBO_4, "ATK_COMBO_4"},
    {HitDataIndexName::NORMAL_MOVE, "NORMAL_MOVE"},
    {HitDataIndexName::ULTIMATE_MOVE_0, "ULTIMATE_MOVE_0"},
    {HitDataIndexName::SUPER_ATK_1, "SUPER_ATK_1"},
    {HitDataIndexName::SUPER_ATK_2, "SUPER_ATK_2"},
    {HitDataIndexName::SUPER_ATK_PUSH, "SUPER_ATK_PUSH"},
    {HitDataIndexName::DASH_ATK, "DASH_ATK"},
    {HitDataIndexName::COUNTER, "COUNTER"},
    {HitDataIndexName::COUNTER_ATK, "COUNTER_ATK"},
    {HitDataIndexName::ULTIMATE_MOVE_1, "ULTIMATE_MOVE_1"},
    {HitDataIndexName::ULTIMATE_MOVE_LOSE, "ULTIMATE_MOVE_LOSE"},
}};

}  // namespace

// The view refers to a literal and may be kept.
std::string_view HitDataIndexNameName(HitDataIndexName value) {
    for (const auto& [v, spelled] : kNames) {
        if (v == value) return spelled;
    }
    // Not in the list, so this text cannot be read back as a value.
    return "UNKNOWN";
}

void from_json(const nlohmann::json& json, HitDataIndexName& value) {
    engine::ReadEnumByName(json, value, kNames, "HitDataIndexName");
}
