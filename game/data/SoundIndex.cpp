/*
 * Converts sound values to their names and back by searching one table in both directions, so the
 * two conversions cannot drift apart.
 */
#include "game/data/SoundIndex.h"

#include <array>
#include <utility>

namespace {

// Holds None plus the 18 sounds, hence 19 rows. A value added to the enumeration needs a row here
// and a larger size; without one it prints as UNKNOWN and its name is not recognised.
constexpr std::array<std::pair<SoundIndex, std::string_view>, 19> kNames{{
    {SoundIndex::None, "None"},
    {SoundIndex::TELEPORT, "TELEPORT"},
    {SoundIndex::KI_CHARGE_START, "KI_CHARGE_START"},
    {SoundIndex::KI_CHARGE_LOOP, "KI_CHARGE_LOOP"},
    {SoundIndex::JUMP, "JUMP"},
    {SoundIndex::ATK_1, "ATK_1"},
    {SoundIndex::ATK_2, "ATK_2"},
    {SoundIndex::ATK_3, "ATK_3"},
    {SoundIndex::HIT_1, "HIT_1"},
    {SoundIndex::HIT_2, "HIT_2"},
    {SoundIndex::HIT_3, "HIT_3"},
    {SoundIndex::HIT_4, "HIT_4"},
    {SoundIndex::HIT_5, "HIT_5"},
    {SoundIndex::NORMAL_SKILL, "NORMAL_SKILL"},
    {SoundIndex::FINAL_SKILL_CHARGE, "FINAL_SKILL_CHARGE"},
    {SoundIndex::FINAL_SKILL_LAUNCH, "FINAL_SKILL_LAUNCH"},
    {SoundIndex::TRANSFORM, "TRANSFORM"},
    {SoundIndex::COUNTER, "COUNTER"},
    {SoundIndex::GROUND_SMASH, "GROUND_SMASH"},
}};

}  // namespace

std::string_view SoundIndexName(SoundIndex value) {
    for (const auto& [v, spelled] : kNames) {
        if (v == value) return spelled;
    }
    // Reached by a number outside the table; this text does not convert back to a value.
    return "UNKNOWN";
}

std::optional<SoundIndex> SoundIndexFromName(std::string_view name) {
    for (const auto& [v, spelled] : kNames) {
        if (spelled == name) return v;
    }
    return std::nullopt;
}
