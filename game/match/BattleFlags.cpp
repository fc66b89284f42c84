/*
 * Writes the starting values straight into the static members of the classes that own them.
 * SerNewEnemy is the one flag that starts as true.
 */
#include "game/match/BattleFlags.h"

#include "game/combat/FightHud.h"
#include "game/combat/NpcControl.h"
#include "game/effects/FighterEffectSpam.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"

void BattleFlags::Reset() {
    FightHud::PauseTime = false;
    FightHud::EndTIme = false;
    InGameGUI::star3minute = false;
    InGameManager::star80hp = false;
    InGameManager::SerNewEnemy = true;
    FighterEffectSpam::temp_0 = false;
    FighterEffectSpam::temp_1 = false;
    NpcControl::npcControl.Reset();
}
