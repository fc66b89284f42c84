#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/data/CurrencyType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// A shop tile for one priced fighter: its price in zeni or diamonds, or the adverts it takes, and
// whether it is owned already.
class ShopItem : public engine::Component {
public:
    static constexpr float kAdvertPriceX = 19.0f;  // canvas units, where the price sits beside the advert text

    engine::Color NormalSprite = engine::Color::White();
    engine::Color AdsSprite = engine::Color::White();
    engine::Ref<engine::Button> BTN_UNLOCK;
    engine::Ref<engine::Image> IMG_FIGHTER;
    engine::Ref<engine::Text> LBL_PRICE;
    engine::Ref<engine::GameObject> IMG_ZENIE, IMG_DIAMOND;
    engine::Ref<engine::GameObject> OBJ_UNLOCKED, OBJ_GOTOSTORE;
    engine::Ref<engine::Text> VIEWADS;
    int fighterIndex = 0;

    // An owned tile shows its owned mark; a locked one its unlock button and store link.
    void SetUnlocked(bool isUnlocked);
    // Shows the price: an amount of zeni or diamonds, or the adverts still to watch.
    void SetPrice(CurrencyType type, int amount, int currentAmong);
};
