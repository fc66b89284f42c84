#pragma once

// Plugs the economy's screens into the menus they are reached from: the main menu's shop, quest,
// seasonal gift and login offer; the fighter selections' unlock dialog (its game mode, its trial
// button, the trial, purchase and unlock calls back into the screen) and the booster dialog.
class EconomyMenuHooks {
public:
    // Installs every hook; safe to call again.
    static void Install();
};
