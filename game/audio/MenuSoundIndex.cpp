/*
 * Turns menu sound indices into their spellings and back through one table, so both directions
 * agree.
 */
#include "game/audio/MenuSoundIndex.h"

#include <array>
#include <utility>

namespace {

// The size counts None and the 11 sounds. Raised without a new entry, the spare slot would pair
// value 0 with an empty text.
constexpr std::array<std::pair<MenuSoundIndex, std::string_view>, 12> kNames{{
    {MenuSoundIndex::None, "None"},
    {MenuSoundIndex::BACK, "BACK"},
    {MenuSoundIndex::FIGHT, "FIGHT"},
    {MenuSoundIndex::READY, "READY"},
    {MenuSoundIndex::KO, "KO"},
    {MenuSoundIndex::CLICK, "CLICK"},
    {MenuSoundIndex::CHOOSE, "CHOOSE"},
    {MenuSoundIndex::SELECT_CHARACTER, "SELECT_CHARACTER"},
    {MenuSoundIndex::SELECT_MODE, "SELECT_MODE"},
    {MenuSoundIndex::GO, "GO"},
    {MenuSoundIndex::VICTORY, "VICTORY"},
    {MenuSoundIndex::LOSE, "LOSE"},
}};

}  // namespace

std::string_view MenuSoundIndexName(MenuSoundIndex value) {
    for (const auto& [v, spelled] : kNames) {
        if (v == value) return spelled;
    }
    return "UNKNOWN";
}

// Case matters: "back" gives nothing. "None" does give a value, so a caller that needs a real
// sound must rule it out itself.
std::optional<MenuSoundIndex> MenuSoundIndexFromName(std::string_view name) {
    for (const auto& [v, spelled] : kNames) {
        if (spelled == name) return v;
    }
    return std::nullopt;
}
