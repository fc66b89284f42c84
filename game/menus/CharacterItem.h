#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

// One roster tile of the fighter-selection screens: the avatar on a background that lights up
// when the tile is chosen, and over a locked fighter the lock with the marker of the route that
// unlocks it (zeni, adverts or price) and, for the first 20 slots, the trial marker.
class CharacterItem : public engine::Component {
public:
    // The trial marker shows below this slot.
    static constexpr int kTrialSlots = 20;
    static constexpr const char* kAvatarFolder = "UI/MenuAvatar/";

    std::shared_ptr<engine::Sprite> SPR_ACTIVE;  // background of the chosen tile
    std::shared_ptr<engine::Sprite> SPR_NORMAL;  // background of the others
    std::shared_ptr<engine::Sprite> SPR_UNKNOW;  // not used
    engine::Ref<engine::Button> BTN_CHOOSE;
    engine::Ref<engine::Image> IMG_BG;
    engine::Ref<engine::Image> IMG_AVATAR;
    engine::Ref<engine::GameObject> Ruby;
    engine::Ref<engine::GameObject> Coin;
    engine::Ref<engine::GameObject> Price;
    engine::Ref<engine::GameObject> Ads;
    engine::Ref<engine::GameObject> Trial;
    engine::Ref<engine::GameObject> Lock_item;

    // Which marker a locked slot shows.
    enum class Route { Coin, Ads, Price };
    static Route RouteOf(int slot);

    // Shows the fighter's avatar; unlocked: no markers; locked: the lock and the slot's route.
    void ShowData(const std::string& image, bool isUnlocked, int num);
    // The lock and the route marker of slot num.
    void backone(int num);
    // Hides every marker and the lock.
    void unlockitem();
    void unlockzenie();
    void unlockdemond();
    void unlockads();
    void unlockprice();
    // Hides the avatar.
    void ShowLock();
    // The chosen background, or the normal one.
    void SetChoosed(bool isChoosed);
    // The trial marker, for slots below kTrialSlots.
    void trial_show(int num);
    void trial_hide();

private:
    void ShowRoute(int num);
};
