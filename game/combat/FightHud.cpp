/*
 * Keeps the installed HUD as a plain pointer, cleared when that HUD is destroyed.
 */
#include "game/combat/FightHud.h"

namespace {

FightHud* installed = nullptr;

}  // namespace

FightHud::~FightHud() {
    if (installed == this) installed = nullptr;
}

FightHud* FightHud::Current() { return installed; }

void FightHud::Install(FightHud* hud) { installed = hud; }
