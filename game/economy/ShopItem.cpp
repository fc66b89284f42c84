/*
 * Switches a priced tile between owned and locked, and between a currency price and an advert
 * count. SetUnlocked and SetPrice touch different parts, so they can be called in either order.
 */
#include "game/economy/ShopItem.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

void ShopItem::SetUnlocked(bool isUnlocked) {
    Show(BTN_UNLOCK, !isUnlocked);
    Show(OBJ_GOTOSTORE, !isUnlocked);
    Show(OBJ_UNLOCKED, isUnlocked);
}

void ShopItem::SetPrice(CurrencyType type, int amount, int currentAmong) {
    Show(IMG_ZENIE, type == CurrencyType::ZENIE);
    Show(IMG_DIAMOND, type == CurrencyType::DIAMOND);
    // Stays null when the button or its image is absent, and the tint is then skipped.
    engine::Image* face = nullptr;
    if (engine::Button* button = BTN_UNLOCK.Get()) face = button->gameObject().GetComponent<engine::Image>();
    if (type == CurrencyType::DIRECT_ADS || type == CurrencyType::ADS) {
        if (engine::Text* price = LBL_PRICE.Get()) {
            // The whole position is copied so that y and z survive the change of x.
            glm::vec3 at = price->transform().localPosition();
            at.x = kAdvertPriceX;
            price->transform().SetLocalPosition(at);
        }
        Show(LBL_PRICE, false);
        Show(VIEWADS, true);
        if (engine::Text* ads = VIEWADS.Get()) {
            // With 2 of 5 watched, DIRECT_ADS reads "View 2/5 Ads"; ADS ignores currentAmong and
            // reads "View total 5 Ads".
            ads->SetText(type == CurrencyType::DIRECT_ADS ? fmt::format("View {0}/{1} Ads\nto unlock", currentAmong, amount)
                                                          : fmt::format("View total {0} Ads\nto unlock", amount));
        }
        if (face) face->SetColor(AdsSprite);
    } else {
        Show(LBL_PRICE, true);
        Write(LBL_PRICE, fmt::format("x{0}", amount));
        Show(VIEWADS, false);
        if (face) face->SetColor(NormalSprite);
    }
}
