/*
 * Keeps one shared pointer to the referee in charge and falls back to a built-in match, created on
 * first use.
 */
#include "game/combat/MatchReferee.h"

namespace {

MatchReferee* installed = nullptr;

MatchReferee& Unrefereed() {
    static MatchReferee match;
    return match;
}

}  // namespace

MatchReferee::~MatchReferee() {
    // Destroying a referee that is not installed leaves the current one in charge.
    if (installed == this) installed = nullptr;
}

MatchReferee& MatchReferee::Current() { return installed ? *installed : Unrefereed(); }

void MatchReferee::Install(MatchReferee* referee) { installed = referee; }

void MatchReferee::RecordPlayerWin(int hp) {
    isWin_ = true;
    currentHP_ = hp;
}

void MatchReferee::RecordPlayerLoss() { isWin_ = false; }
