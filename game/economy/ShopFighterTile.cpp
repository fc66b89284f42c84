/*
 * Fills one roster tile and switches its lock and route marks. ShowData sets the full state from a
 * slot number, and the unlock methods only hide marks, so a tile is locked again only by another
 * ShowData call.
 */
#include "game/economy/ShopFighterTile.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/economy/ShopUnlockRoutes.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

void ShopFighterTile::ShowData(const std::string& image, bool isUnlocked, int num) {
    if (engine::Image* avatar = IMG_AVATAR.Get()) {
        avatar->SetSprite(engine::Resources::Load<engine::Sprite>(std::string(kAvatarFolder) + image));
        avatar->SetPreserveAspect(true);
        avatar->gameObject().SetActive(true);
    }
    if (isUnlocked) {
        unlockitem();
        return;
    }
    Show(Lock_item, true);
    // Slot 4 shows the coin and slot 11 the advert mark; slot 0 is in neither table and gets
    // Price.
    Show(Coin, ShopUnlockRoutes::IsZeniSlot(num));
    Show(Ads, ShopUnlockRoutes::IsAdvertSlot(num));
    Show(Price, !ShopUnlockRoutes::IsZeniSlot(num) && !ShopUnlockRoutes::IsAdvertSlot(num));
}

void ShopFighterTile::unlockitem() {
    Show(Price, false);
    Show(Ads, false);
    Show(Coin, false);
    Show(Lock_item, false);
}

void ShopFighterTile::unlockzenie() {
    Show(Coin, false);
    Show(Lock_item, false);
}

void ShopFighterTile::unlockads() {
    Show(Ads, false);
    Show(Lock_item, false);
}

void ShopFighterTile::SetChoosed(bool isChoosed) {
    choosed_ = isChoosed;
    if (engine::Image* bg = IMG_BG.Get()) bg->SetColor(isChoosed ? SPR_ACTIVE : SPR_NORMAL);
}
