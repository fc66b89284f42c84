#pragma once

#include <functional>

#include "game/data/GameMode.h"

// The unlock dialog's calls back into the fighter-selection screen it was opened from: the arcade
// screen, or the versus screen for VERSUS and TRANING. The content that builds those screens
// installs the calls; a call nobody installed does nothing (the screen re-reads the profile when
// it is next set up).
struct ShopSelectionLink {
    // The slot on trial on that screen (0 = none).
    static inline std::function<int(GameMode)> trialMark;
    // A trial was granted for the screen's last tapped locked fighter; false when no selection
    // screen is on show to take it.
    static inline std::function<bool(GameMode)> setTry;
    // A fighter was bought with zeni: count the balance down, refresh the tiles, select it.
    static inline std::function<void(GameMode, int slot)> updateCoin;
    // A fighter was unlocked by adverts: refresh the tiles and select it.
    static inline std::function<void(GameMode, int slot)> updateCharacter;

    static int TrialMark(GameMode mode) { return trialMark ? trialMark(mode) : 0; }
    static bool SetTry(GameMode mode) { return setTry && setTry(mode); }
    static void UpdateCoin(GameMode mode, int slot) {
        if (updateCoin) updateCoin(mode, slot);
    }
    static void UpdateCharacter(GameMode mode, int slot) {
        if (updateCharacter) updateCharacter(mode, slot);
    }
};
