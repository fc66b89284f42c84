/*
 * Switches the parts of a roster tile on and off to match a fighter's state. ShowData paints the
 * avatar, then either clears the markers through unlockitem or puts up the lock and one route
 * marker through backone. The trial marker is handled apart: locking a tile leaves it as it was,
 * and a caller turns it on with trial_show.
 */
#include "game/menus/CharacterItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;

CharacterItem::Route CharacterItem::RouteOf(int slot) {
    switch (slot) {
        case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        case 14: case 15: case 16: case 22: case 33: case 34:
            return Route::Coin;
        case 11: case 12: case 13: case 17: case 19: case 24:
            return Route::Ads;
        default:
            return Route::Price;
    }
}

// num is read only for a locked tile, so a caller with an unlocked one may pass -1.
void CharacterItem::ShowData(const std::string& image, bool isUnlocked, int num) {
    if (engine::Image* avatar = IMG_AVATAR.Get()) {
        avatar->SetSprite(engine::Resources::Load<engine::Sprite>(kAvatarFolder + image));
        avatar->SetPreserveAspect(true);
        avatar->gameObject().SetActive(true);
        avatar->SetMaterial(nullptr);
        // White shows the sprite in its own colours and undoes the black tint of a tile that had
        // no fighter record.
        avatar->SetColor(engine::Color::White());
    }
    if (engine::Image* bg = IMG_BG.Get()) bg->SetMaterial(nullptr);
    if (isUnlocked) {
        unlockitem();
    } else {
        backone(num);
    }
}

void CharacterItem::ShowRoute(int num) {
    // One route is shown and the other two are hidden, so a marker left from an earlier call
    // cannot stay on.
    const Route route = RouteOf(num);
    Show(Coin, route == Route::Coin);
    Show(Ads, route == Route::Ads);
    Show(Price, route == Route::Price);
}

void CharacterItem::backone(int num) {
    Show(Lock_item, true);
    ShowRoute(num);
}

void CharacterItem::unlockitem() {
    Show(Trial, false);
    Show(Price, false);
    Show(Ads, false);
    Show(Ruby, false);
    Show(Coin, false);
    Show(Lock_item, false);
}

void CharacterItem::unlockzenie() {
    Show(Coin, false);
    Show(Lock_item, false);
}

void CharacterItem::unlockdemond() {
    Show(Ruby, false);
    Show(Lock_item, false);
}

void CharacterItem::unlockads() {
    Show(Ads, false);
    Show(Lock_item, false);
}

void CharacterItem::unlockprice() {
    Show(Price, false);
    Show(Lock_item, false);
}

void CharacterItem::ShowLock() {
    Show(IMG_AVATAR, false);
}

void CharacterItem::SetChoosed(bool isChoosed) {
    if (engine::Image* bg = IMG_BG.Get()) bg->SetSprite(isChoosed ? SPR_ACTIVE : SPR_NORMAL);
}

void CharacterItem::trial_show(int num) {
    // Slots 0 to 19 pass; from 20 on nothing happens, and a marker already shown is not hidden.
    if (num < kTrialSlots) Show(Trial, true);
}

void CharacterItem::trial_hide() { Show(Trial, false); }
