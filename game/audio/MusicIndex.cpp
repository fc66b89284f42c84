/*
 * Turns music indices into their spellings and back by searching one small table.
 */
#include "game/audio/MusicIndex.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<MusicIndex, std::string_view>, 5> kNames{{
    {MusicIndex::None, "None"},
    {MusicIndex::MAIN, "MAIN"},
    {MusicIndex::BATTLE_0, "BATTLE_0"},
    {MusicIndex::BATTLE_1, "BATTLE_1"},
    {MusicIndex::BATTLE_2, "BATTLE_2"},
}};

}  // namespace

// A number outside the enum, such as 7, reads as "UNKNOWN", which MusicIndexFromName does not turn
// back into a value.
std::string_view MusicIndexName(MusicIndex value) {
    for (const auto& [v, spelled] : kNames) {
        if (v == value) return spelled;
    }
    return "UNKNOWN";
}

std::optional<MusicIndex> MusicIndexFromName(std::string_view name) {
    for (const auto& [v, spelled] : kNames) {
        if (spelled == name) return v;
    }
    return std::nullopt;
}
