#include "game/economy/ShopItem.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowText(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* t = label.Get()) t->gameObject().SetActive(shown);
}

}  // namespace

void ShopItem::SetUnlocked(bool isUnlocked) {
    if (engine::Button* button = BTN_UNLOCK.Get()) button->gameObject().SetActive(!isUnlocked);
    Show(OBJ_GOTOSTORE, !isUnlocked);
    Show(OBJ_UNLOCKED, isUnlocked);
}

void ShopItem::SetPrice(CurrencyType type, int amount, int currentAmong) {
    Show(IMG_ZENIE, type == CurrencyType::ZENIE);
    Show(IMG_DIAMOND, type == CurrencyType::DIAMOND);
    engine::Image* face = nullptr;
    if (engine::Button* button = BTN_UNLOCK.Get()) face = button->gameObject().GetComponent<engine::Image>();
    if (type == CurrencyType::DIRECT_ADS || type == CurrencyType::ADS) {
        if (engine::Text* price = LBL_PRICE.Get()) {
            glm::vec3 at = price->transform().localPosition();
            at.x = kAdvertPriceX;
            price->transform().SetLocalPosition(at);
        }
        ShowText(LBL_PRICE, false);
        ShowText(VIEWADS, true);
        if (engine::Text* ads = VIEWADS.Get()) {
            ads->SetText(type == CurrencyType::DIRECT_ADS ? fmt::format("View {0}/{1} Ads\nto unlock", currentAmong, amount)
                                                          : fmt::format("View total {0} Ads\nto unlock", amount));
        }
        if (face) face->SetColor(AdsSprite);
    } else {
        ShowText(LBL_PRICE, true);
        if (engine::Text* price = LBL_PRICE.Get()) price->SetText(fmt::format("x{0}", amount));
        ShowText(VIEWADS, false);
        if (face) face->SetColor(NormalSprite);
    }
}
