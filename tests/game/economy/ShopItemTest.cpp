/*
 * Checks how one shop tile presents itself for each way of paying and for being owned. The test
 * wires a tile by hand inside a test world, calls SetPrice with one currency after another and
 * then SetUnlocked, and reads the labels, icons and button colour back. The calls all go to the
 * same tile, so a call must also clear what an earlier one left showing.
 */
#include "game/economy/ShopItem.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestGame.h"

namespace {

// A tile with every part it drives.
struct Tile {
    Tile() {
        auto root = std::make_unique<engine::GameObject>("ShopItem");
        root->AddComponent<engine::RectTransform>();
        item = root->AddComponent<ShopItem>();
        // Hangs a named child with a RectTransform under the root. The root takes ownership, and
        // the raw pointer returned here is only for wiring the item's fields.
        auto part = [&root](const std::string& name) {
            engine::GameObject* child = root->AddChild(std::make_unique<engine::GameObject>(name));
            child->AddComponent<engine::RectTransform>();
            return child;
        };
        engine::GameObject* unlock = part("BTN_UNLOCK");
        face = unlock->AddComponent<engine::Image>();
        item->BTN_UNLOCK = unlock->AddComponent<engine::Button>();
        item->LBL_PRICE = part("LBL_PRICE")->AddComponent<engine::Text>();
        item->VIEWADS = part("VIEWADS")->AddComponent<engine::Text>();
        item->IMG_ZENIE = part("IMG_ZENIE");
        item->IMG_DIAMOND = part("IMG_DIAMOND");
        item->OBJ_UNLOCKED = part("OBJ_UNLOCKED");
        item->OBJ_GOTOSTORE = part("OBJ_GOTOSTORE");
        // The two colours differ so that the test can tell which one SetPrice put on the button's
        // image.
        item->NormalSprite = engine::Color::FromBytes(1, 2, 3);
        item->AdsSprite = engine::Color::FromBytes(4, 5, 6);
        // The world owns the tile from here on, so item and face stay valid only as long as game
        // does.
        game.world().Adopt(std::move(root));
    }

    testing_support::TestGame game;
    ShopItem* item = nullptr;
    engine::Image* face = nullptr;
};

TEST(ShopItem, PricesAdvertsAndOwnership) {
    Tile tile;
    ShopItem& item = *tile.item;
    item.SetPrice(CurrencyType::ZENIE, 550, 0);
    EXPECT_EQ(item.LBL_PRICE->text(), "x550");
    EXPECT_TRUE(item.IMG_ZENIE->activeSelf());
    EXPECT_FALSE(item.IMG_DIAMOND->activeSelf());
    EXPECT_FALSE(item.VIEWADS->gameObject().activeSelf());
    EXPECT_EQ(tile.face->color(), item.NormalSprite);

    item.SetPrice(CurrencyType::DIAMOND, 150, 0);
    EXPECT_EQ(item.LBL_PRICE->text(), "x150");
    EXPECT_FALSE(item.IMG_ZENIE->activeSelf());
    EXPECT_TRUE(item.IMG_DIAMOND->activeSelf());

    // DIRECT_ADS shows progress, 3 watched of 10, while ADS below shows only the total of 20 and
    // leaves the same 3 out of its text.
    item.SetPrice(CurrencyType::DIRECT_ADS, 10, 3);
    EXPECT_EQ(item.VIEWADS->text(), "View 3/10 Ads\nto unlock");
    EXPECT_FALSE(item.LBL_PRICE->gameObject().activeSelf());
    EXPECT_EQ(item.LBL_PRICE->transform().localPosition().x, ShopItem::kAdvertPriceX);
    EXPECT_EQ(tile.face->color(), item.AdsSprite);
    item.SetPrice(CurrencyType::ADS, 20, 3);
    EXPECT_EQ(item.VIEWADS->text(), "View total 20 Ads\nto unlock");

    item.SetUnlocked(false);
    EXPECT_TRUE(item.BTN_UNLOCK->gameObject().activeSelf());
    EXPECT_TRUE(item.OBJ_GOTOSTORE->activeSelf());
    EXPECT_FALSE(item.OBJ_UNLOCKED->activeSelf());
    item.SetUnlocked(true);
    EXPECT_FALSE(item.BTN_UNLOCK->gameObject().activeSelf());
    EXPECT_FALSE(item.OBJ_GOTOSTORE->activeSelf());
    EXPECT_TRUE(item.OBJ_UNLOCKED->activeSelf());
}

}  // namespace
