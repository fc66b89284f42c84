/*
 * Opens a shop panel on request; the first instance awake stays reachable through sh.
 */
#include "game/economy/Shop.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

void Shop::Awake() {
    if (!sh) sh = this;
}

void Shop::OpenShop() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    Show(btnShop, true);
}
