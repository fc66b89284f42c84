#include "game/economy/Shop.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"

void Shop::Awake() {
    if (!sh) sh = this;
}

void Shop::OpenShop() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (engine::GameObject* panel = btnShop.Get()) panel->SetActive(true);
}
