/*
 * Samples the virtual stick and buttons into plain fields, using ids looked up once in the
 * constructor. Fields keep their values until the next UpdateInput, so code running between two
 * samples sees the same input.
 */
#include "game/combat/InputManager.h"

#include <cmath>

InputManager::InputManager()
    : horizontal_(engine::VirtualInput::Id("Horizontal")),
      vertical_(engine::VirtualInput::Id("Vertical")),
      atk_(engine::VirtualInput::Id("ATK")),
      charge_(engine::VirtualInput::Id("CHARGE")),
      block_(engine::VirtualInput::Id("BLOCK")),
      ki_(engine::VirtualInput::Id("KI")),
      vortha_(engine::VirtualInput::Id("VORTHA")),
      dask_(engine::VirtualInput::Id("DASK")),
      punch_(engine::VirtualInput::Id("PUNCH")),
      teleport_(engine::VirtualInput::Id("TELEPORT")),
      screenTab_(engine::VirtualInput::Id("SCREEN_TAB")) {}

void InputManager::UpdateInput() {
    using engine::VirtualInput;
    moveX = VirtualInput::GetAxis(horizontal_);
    moveY = VirtualInput::GetAxis(vertical_);
    const float length = std::sqrt(moveX * moveX + moveY * moveY);
    // Dividing by the length drops how far the stick is pushed: 0.3 and 0.4 become 0.6 and 0.8.
    // Otherwise both values are set to exactly zero, which isStickNeutral tests for.
    if (length > kStickDeadLength) {
        moveX /= length;
        moveY /= length;
    } else {
        moveX = 0.0f;
        moveY = 0.0f;
    }
    attack = VirtualInput::GetButtonDown(atk_);
    ki = VirtualInput::GetButtonDown(ki_);
    vortha = VirtualInput::GetButtonDown(vortha_);
    dask = VirtualInput::GetButtonDown(dask_);
    punch = VirtualInput::GetButtonDown(punch_);
    teleport = VirtualInput::GetButtonDown(teleport_);
    // BLOCK is read twice, as a press and as a hold.
    blockPress = VirtualInput::GetButtonDown(block_);
    blockHold = VirtualInput::GetButton(block_);
    charge = VirtualInput::GetButton(charge_);
    screenTab = VirtualInput::GetButtonDown(screenTab_);
}
