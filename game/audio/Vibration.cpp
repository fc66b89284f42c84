/*
 * Passes vibration requests on to the haptics service, reading the player's switch at each
 * request, so a change of the setting counts from the next one.
 */
#include "game/audio/Vibration.h"

#include "engine/services/Services.h"
#include "game/save/DataManager.h"

void Vibration::HitPulse() {
    if (DataManager::I()->isVibrateOn()) engine::Services::Haptics().LightImpact();
}

void Vibration::UltimateMoveStart() {
    if (DataManager::I()->isVibrateOn()) {
        engine::Services::Haptics().Vibrate(kUltimateMoveMilliseconds, kUltimateMoveAmplitude);
    }
}

void Vibration::CancelAll() { engine::Services::Haptics().Cancel(); }
