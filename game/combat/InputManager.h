#pragma once

#include "engine/input/VirtualInput.h"

// The player's on-screen controls sampled once per frame: the stick as a direction (length 1
// or nothing) and one flag per button. The player's states read only these fields.
class InputManager {
public:
    // A stick reading at or below this length counts as neutral.
    static constexpr float kStickDeadLength = 0.00001f;

    InputManager();

    // Samples the controls; called by the player's fighter before its state runs.
    void UpdateInput();
    // Both stick values exactly zero.
    bool isStickNeutral() const { return moveX == 0.0f && moveY == 0.0f; }

    float moveX = 0.0f;
    float moveY = 0.0f;
    bool attack = false;      // ATK went down
    bool charge = false;      // CHARGE held
    bool blockPress = false;  // BLOCK went down
    bool blockHold = false;   // BLOCK held
    bool ki = false;          // KI went down
    bool vortha = false;      // VORTHA went down
    bool dask = false;        // DASK went down
    bool punch = false;       // PUNCH went down
    bool teleport = false;    // TELEPORT went down
    bool screenTab = false;   // SCREEN_TAB went down: one push in a beam struggle

private:
    engine::InputId horizontal_;
    engine::InputId vertical_;
    engine::InputId atk_;
    engine::InputId charge_;
    engine::InputId block_;
    engine::InputId ki_;
    engine::InputId vortha_;
    engine::InputId dask_;
    engine::InputId punch_;
    engine::InputId teleport_;
    engine::InputId screenTab_;
};
