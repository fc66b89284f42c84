/*
 * Turns a form's hit records into the rows of its move list. The rows are added in a fixed order,
 * and the strikes come before the counter because they collect the names that the counter's row
 * then reports. Hits are looked up by index, and a missing one yields no damage and "-" instead of
 * an error.
 */
#include "game/match/MoveList.h"

#include <cmath>
#include <initializer_list>

#include "game/data/CharacterInfo.h"
#include "game/data/HitDataIndexName.h"
#include "game/data/HitType.h"

namespace {

constexpr const char* kNothing = "-";

// The first record with the index wins. The pointer leads into the form's own list, so it is valid
// only while that list is unchanged.
const HitData* Find(const CharacterInfo& form, HitDataIndexName index) {
    for (const HitData& hit : form.hitDataList) {
        if (hit.index == index) return &hit;
    }
    return nullptr;
}

// Hits without a record add nothing: records of 10 and 25 give 35, and 25 if the first is missing.
int Damage(const CharacterInfo& form, std::initializer_list<HitDataIndexName> hits) {
    int sum = 0;
    for (const HitDataIndexName index : hits) {
        if (const HitData* hit = Find(form, index)) sum += hit->dame;
    }
    return sum;
}

// What a strike gets through: a broken hit goes through a guard, a hit the counter stance cannot
// answer goes through that stance. The first hit of a move decides how it is met.
std::string Beats(const CharacterInfo& form, HitDataIndexName first) {
    const HitData* hit = Find(form, first);
    if (!hit) return kNothing;
    std::string beats;
    // An uncounterable broken hit gives "GUARD, COUNTER STANCE"; a counterable hit of another type
    // gives "-".
    if (hit->hitType == HitType::Broken) beats = "GUARD";
    if (!hit->canCounter) beats += beats.empty() ? "COUNTER STANCE" : ", COUNTER STANCE";
    return beats.empty() ? kNothing : beats;
}

// Rounds to the nearest whole number, halves away from zero: 12.5 is shown as 13.
int Ki(float cost) { return static_cast<int>(std::lround(cost)); }

}  // namespace

std::vector<MoveList::Move> MoveList::Of(const CharacterInfo& form) {
    using H = HitDataIndexName;
    std::vector<Move> moves;
    const H combo[] = {H::ATK_COMBO_1, H::ATK_COMBO_2, H::ATK_COMBO_3, H::ATK_COMBO_4};
    std::string counterable;
    // Bounded by both lists, so a form with six attack records still shows four strikes.
    for (size_t i = 0; i < form.atkData.size() && i < std::size(combo); ++i) {
        const std::string name = "ATTACK " + std::to_string(i + 1);
        moves.push_back({name, i == 0 ? "ATK" : "ATK x" + std::to_string(i + 1), Damage(form, {combo[i]}), 0,
                         Beats(form, combo[i])});
        if (const HitData* hit = Find(form, combo[i]); hit && hit->canCounter) {
            counterable += counterable.empty() ? name : ", " + name;
        }
    }
    moves.push_back({"TELEPORT STRIKE", "TELEPORT", Damage(form, {H::DASH_ATK}), Ki(form.dashStateData.kiCost),
                     Beats(form, H::DASH_ATK)});
    if (const HitData* hit = Find(form, H::DASH_ATK); hit && hit->canCounter) {
        counterable += counterable.empty() ? "TELEPORT STRIKE" : ", TELEPORT STRIKE";
    }
    // The damage adds both hits, but only the push, which lands first, decides what the move
    // beats.
    moves.push_back({"STRONG DASH ATTACK", "DASH", Damage(form, {H::SUPER_ATK_PUSH, H::SUPER_ATK_1}), 0,
                     Beats(form, H::SUPER_ATK_PUSH)});
    moves.push_back({"COUNTER", "COUNTER", Damage(form, {H::COUNTER}), 0,
                     counterable.empty() ? kNothing : "STRIKES: " + counterable});
    moves.push_back({"ENERGY BLAST", "KI", Damage(form, {H::NORMAL_MOVE}), Ki(form.normalMoveData.kiCost),
                     Beats(form, H::NORMAL_MOVE)});
    moves.push_back({"ULTIMATE BEAM", "BEAM", Damage(form, {H::ULTIMATE_MOVE_0}), Ki(form.ultimateMoveData.kiCost),
                     Beats(form, H::ULTIMATE_MOVE_0)});
    return moves;
}

std::string MoveList::Line(const Move& move) {
    return move.name + "   " + move.input + "   " + std::to_string(move.damage) + " DMG   " +
           std::to_string(move.kiCost) + " KI   beats: " + move.beats;
}
