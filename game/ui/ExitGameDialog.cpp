#include "game/ui/ExitGameDialog.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/audio/AudioManager.h"
#include "game/ui/DialogManager.h"

void ExitGameDialog::OnOK() {
    engine::Services::Device().Quit();
    // The frame loop ends after this frame; preferences are saved on the way out.
    if (engine::World* world = engine::World::Current()) world->RequestQuit();
}

void ExitGameDialog::OnCancel() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}
