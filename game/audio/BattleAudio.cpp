/*
 * Keeps the one pointer to the battle in charge, which Install sets and Current reads.
 */
#include "game/audio/BattleAudio.h"

namespace {

BattleAudio* installed = nullptr;

}  // namespace

BattleAudio::~BattleAudio() {
    // A battle already replaced by another must not remove its successor.
    if (installed == this) installed = nullptr;
}

BattleAudio* BattleAudio::Current() { return installed; }

void BattleAudio::Install(BattleAudio* battle) { installed = battle; }
