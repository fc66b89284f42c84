#pragma once

// The class-wide flags a battle shares between the clock, the HUD, the fighters and the effects
// (FightHud::PauseTime and EndTIme, InGameGUI::star3minute, InGameManager::star80hp and
// SerNewEnemy, FighterEffectSpam::temp_0 and temp_1, the registered computer fighter). They
// outlive a battle, so every new battle, every simulated fight and every test fight starts by
// putting them back as a fresh run has them, here and nowhere else.
class BattleFlags {
public:
    // Every flag back to its value at the start of a run.
    static void Reset();
};
