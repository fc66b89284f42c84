#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// One fighter's tile in the shop's roster: its avatar, a lock, and the mark of the route that
// unlocks it (a coin for zeni, a screen for adverts, a plain price tag for fighters that are
// not sold here). A highlighted tile is the fighter shown beside the roster.
class ShopFighterTile : public engine::Component {
public:
    static constexpr const char* kAvatarFolder = "UI/MenuAvatar/";

    engine::Ref<engine::Button> BTN_CHOOSE;
    engine::Ref<engine::Image> IMG_BG;
    engine::Ref<engine::Image> IMG_AVATAR;
    engine::Ref<engine::GameObject> Coin, Ads, Price, Lock_item;
    engine::Color SPR_ACTIVE = engine::Color::White();
    engine::Color SPR_NORMAL = engine::Color::White();

    // Shows the avatar "UI/MenuAvatar/" + image; an owned fighter loses every mark, a locked one
    // shows the lock and the route mark of slot num.
    void ShowData(const std::string& image, bool isUnlocked, int num);
    // Hides every price and lock mark.
    void unlockitem();
    // Hides the coin and the lock (a fighter just bought with zeni).
    void unlockzenie();
    // Hides the advert mark and the lock.
    void unlockads();
    // The highlighted or the plain background.
    void SetChoosed(bool isChoosed);
    bool choosed() const { return choosed_; }

private:
    bool choosed_ = false;
};
