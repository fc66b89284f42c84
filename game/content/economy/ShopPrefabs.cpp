/*
 * Builds the fighter shop's full-screen view and the purchase dialog as trees of game objects and
 * registers both by name. Each builder adds the screen's component, creates the labels, icons and
 * buttons, then stores pointers to the changing parts in the component's fields. Clicks run back
 * from the buttons into methods of those components. The roster tiles are not built with the view:
 * it receives a tile prefab and grid measures and makes them itself. Register must run before
 * either screen is looked up.
 */
#include "game/content/economy/ShopPrefabs.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/economy/EconomyUi.h"
#include "game/economy/BuyACharacterDialog.h"
#include "game/economy/Shop.h"
#include "game/economy/ShopController.h"
#include "game/economy/ShopFighterTile.h"
#include "game/economy/ShopView.h"

namespace content {
namespace {

constexpr float kTileSize = 72.0f;                       // canvas units, before the list's 1.1 scale
constexpr float kAvatarInset = 6.0f;                     // canvas units
constexpr float kBadgeSize = 24.0f;                      // canvas units
// Nine columns 84 apart run from x -336 to 336, evenly about the panel's centre. Rows lie at y
// 126, 42, -42 and -126, so four rows, or 36 tiles, are centred too. A fifth at -210 would fall
// below the panel's edge at -200.
constexpr glm::vec2 kTileGridOrigin{-336.0f, 126.0f};    // canvas units, from the roster panel's centre
constexpr glm::vec2 kTileGridStep{84.0f, -84.0f};        // canvas units
constexpr int kTileColumns = 9;
// The two panels stand side by side: the roster covers x -620 to 170 and the detail panel 190 to
// 610, which leaves 20 between them. Changing one width means moving its neighbour.
constexpr glm::vec2 kRosterPanelSize{790.0f, 400.0f};    // canvas units
constexpr glm::vec2 kRosterPanelOffset{-225.0f, 20.0f};  // canvas units
constexpr glm::vec2 kDetailPanelSize{420.0f, 600.0f};    // canvas units
constexpr glm::vec2 kDetailPanelOffset{400.0f, -30.0f};  // canvas units
constexpr glm::vec2 kSmallButton{180.0f, 56.0f};         // canvas units
constexpr glm::vec2 kWideButton{260.0f, 60.0f};          // canvas units

// A roster tile: the framed avatar, a dark lock over it and the route badge in its corner.
std::unique_ptr<engine::GameObject> BuildTile() {
    auto root = std::make_unique<engine::GameObject>("CharacterItem");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(glm::vec2(kTileSize));
    ShopFighterTile* tile = root->AddComponent<ShopFighterTile>();
    // The background is 72 wide and the avatar 66, so a 3-unit rim of it stays visible and serves
    // as the tile's frame. It is also the button's target graphic and the picture that takes the
    // clicks.
    engine::Image& bg = UiBuild::Fill(*root, UiBuild::kPanelEdge);
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(&bg);
    engine::GameObject& avatar = UiBuild::Centered(*root, "IMG_AVATAR", glm::vec2(kTileSize - kAvatarInset), glm::vec2(0.0f));
    engine::Image& avatarImage = UiBuild::Fill(avatar, engine::Color::White());
    // The avatar and the lock lie over the background, so both give up their raycast target.
    // Otherwise they would catch the click meant for the tile's button.
    avatarImage.SetRaycastTarget(false);
    engine::GameObject& lock = UiBuild::Stretched(*root, "Lock_item");
    UiBuild::Fill(lock, EconomyUi::kLocked).SetRaycastTarget(false);
    // Half the tile less half the badge less a margin of 2: 36 - 12 - 2 = 22, so the badge sits at
    // (22, -22), in the lower right corner, and ends 2 units from the tile's edges.
    const glm::vec2 corner{kTileSize / 2.0f - kBadgeSize / 2.0f - 2.0f, -(kTileSize / 2.0f - kBadgeSize / 2.0f - 2.0f)};
    // The three badges share one corner, one for each way a fighter can be had, and all are handed
    // to the tile still active.
    engine::GameObject& coin = EconomyUi::Badge(*root, "Coin", "Z", EconomyUi::kZeniGold, kBadgeSize, corner);
    engine::GameObject& ads = EconomyUi::Badge(*root, "Ads", "\u25B6", EconomyUi::kAdvertGreen, kBadgeSize, corner);
    engine::GameObject& price = EconomyUi::Badge(*root, "Price", "\u2022", UiBuild::kTextQuiet, kBadgeSize, corner);
    tile->BTN_CHOOSE = button;
    tile->IMG_BG = &bg;
    tile->IMG_AVATAR = &avatarImage;
    tile->Coin = &coin;
    tile->Ads = &ads;
    tile->Price = &price;
    tile->Lock_item = &lock;
    // These two fields take colours here. The normal one equals the colour the background was
    // filled with, so a new tile already looks unselected.
    tile->SPR_ACTIVE = UiBuild::kAccent;
    tile->SPR_NORMAL = UiBuild::kPanelEdge;
    return root;
}

// Makes a caption and, on the same height, an empty value label, and returns the value for the
// caller to hand on. The caption ends at x -50 and the value starts at -40, both left-aligned, so
// stacked lines form two straight columns. The suffix keeps the two object names apart.
engine::Text& StatLine(engine::GameObject& parent, const std::string& name, const std::string& caption, float y) {
    UiBuild::Label(parent, name + "Caption", caption, UiBuild::kBodySize, glm::vec2(120.0f, 36.0f), glm::vec2(-110.0f, y),
                   UiBuild::kTextQuiet, engine::TextAnchor::MiddleLeft);
    return UiBuild::Label(parent, name, "", UiBuild::kBodySize, glm::vec2(200.0f, 36.0f), glm::vec2(60.0f, y),
                          UiBuild::kText, engine::TextAnchor::MiddleLeft);
}

// Builds the whole shop screen: the top bar, the roster, the strip and pop-up for earning zeni,
// and the panel of the selected fighter. Three components share the work: ShopView on the root,
// Shop on the strip and ShopController on the pop-up. The fields of ShopView are filled in two
// places, the roster ones beside the roster and the rest at the end.
std::unique_ptr<engine::GameObject> BuildShopView() {
    auto root = UiBuild::StretchedRoot("ShopView");
    UiBuild::Fill(*root, UiBuild::kBackdrop);
    ShopView* view = root->AddComponent<ShopView>();

    // Top bar: back, title, owned count, balance.
    UiBuild::ButtonWithCaption(*root, "BtnBack", "BACK", glm::vec2(-510.0f, 310.0f), UiBuild::kButtonQuiet,
                               EconomyUi::Call(view, &ShopView::OnBack));
    engine::Text& title = UiBuild::Label(*root, "txt_bar", "", UiBuild::kTitleSize - 16, glm::vec2(400.0f, 70.0f),
                                         glm::vec2(-180.0f, 310.0f), UiBuild::kAccent);
    title.SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(*root, "CountCaption", "FIGHTERS", UiBuild::kBodySize, glm::vec2(140.0f, 40.0f),
                   glm::vec2(80.0f, 310.0f), UiBuild::kTextQuiet, engine::TextAnchor::MiddleRight);
    // Left-aligned from x 155, while the caption before it is right-aligned and ends at 150, so
    // the two read as one phrase whatever the number's length.
    engine::Text& count = UiBuild::Label(*root, "CountCharacter", "", UiBuild::kHeadingSize, glm::vec2(120.0f, 40.0f),
                                         glm::vec2(215.0f, 310.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    EconomyUi::Badge(*root, "ZeniIcon", "Z", EconomyUi::kZeniGold, 36.0f, glm::vec2(330.0f, 310.0f));
    engine::Text& zeni = UiBuild::Label(*root, "zenie", "", UiBuild::kHeadingSize, glm::vec2(160.0f, 40.0f),
                                        glm::vec2(440.0f, 310.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    zeni.SetFontStyle(engine::FontStyle::Bold);

    // The roster.
    engine::GameObject& roster = UiBuild::Panel(*root, "Roster", kRosterPanelSize, kRosterPanelOffset);
    engine::GameObject& content = UiBuild::Stretched(roster, "fighterListContent");
    view->fighterListContent = &content.transform();
    // Given straight to the view and not registered in Resources, so the tile cannot be looked up
    // by name. The view makes its tiles from this prefab under fighterListContent.
    view->characterItem = engine::Prefab("CharacterItem", BuildTile);
    view->tileOrigin = kTileGridOrigin;
    view->tileStep = kTileGridStep;
    view->tileColumns = kTileColumns;

    // The coin panel under the roster: a sponsor break for 30 zeni, opened by its own button.
    engine::GameObject& earn = UiBuild::Panel(*root, "EarnZeni", glm::vec2(790.0f, 130.0f), glm::vec2(-225.0f, -265.0f));
    UiBuild::Label(earn, "Hint", "Short of zeni? Fight for it, or watch a short sponsor break.", UiBuild::kBodySize,
                   glm::vec2(500.0f, 60.0f), glm::vec2(-120.0f, 0.0f), UiBuild::kTextQuiet,
                   engine::TextAnchor::MiddleLeft);
    // The click handler can be wired before the coin panel exists, because it runs at a click. The
    // panel is made further down and given to the opener then.
    Shop* opener = earn.AddComponent<Shop>();
    EconomyUi::Button(earn, "BtnGetZeni", "GET ZENI", kSmallButton, glm::vec2(270.0f, 0.0f),
                                             UiBuild::kButton, EconomyUi::Call(opener, &Shop::OpenShop));
    // Lies within the roster's area, y -170 to 90 against the roster's -180 to 220, and is created
    // after it, so it opens over the tiles.
    engine::GameObject& coinPanel = UiBuild::Panel(*root, "CoinPanel", glm::vec2(560.0f, 260.0f), glm::vec2(-225.0f, -40.0f));
    ShopController* coins = coinPanel.AddComponent<ShopController>();
    // The same label in the top bar that ShopView receives below. Both components work on one
    // balance text, so no second one has to be kept in step.
    coins->zenie = &zeni;
    UiBuild::Label(coinPanel, "Offer", "Watch a sponsor break\nand earn 30 zeni", UiBuild::kHeadingSize - 4,
                   glm::vec2(500.0f, 110.0f), glm::vec2(0.0f, 50.0f));
    EconomyUi::Button(coinPanel, "BtnWatch", "WATCH  +30", kSmallButton, glm::vec2(-110.0f, -70.0f), EconomyUi::kBuy,
                      EconomyUi::Call(coins, &ShopController::pluscoin30));
    // The close button has two things to do, so it uses its own listener in place of
    // EconomyUi::Call. OnBack runs first, while the panel is still active, and then the panel is
    // hidden. Each handle is tested, because either object may be gone by then.
    engine::Ref<engine::GameObject> panelRef(&coinPanel);
    EconomyUi::Button(coinPanel, "BtnClose", "CLOSE", kSmallButton, glm::vec2(110.0f, -70.0f), UiBuild::kButtonQuiet,
                      [coins = engine::Ref<ShopController>(coins), panelRef] {
                          if (coins) coins->OnBack();
                          if (panelRef) panelRef->SetActive(false);
                      });
    // The field takes the panel to be opened, not a button. The panel is hidden right after, so
    // the shop starts with the offer closed.
    opener->btnShop = &coinPanel;
    coinPanel.SetActive(false);

    // The selected fighter.
    engine::GameObject& detail = UiBuild::Panel(*root, "Detail", kDetailPanelSize, kDetailPanelOffset);
    engine::GameObject& portrait = UiBuild::Centered(detail, "P1Image", glm::vec2(220.0f, 280.0f), glm::vec2(0.0f, 140.0f));
    engine::Image& portraitImage = UiBuild::Fill(portrait, engine::Color::White());
    portraitImage.SetRaycastTarget(false);
    engine::Text& name = UiBuild::Label(detail, "Name_Ct", "", UiBuild::kHeadingSize, glm::vec2(400.0f, 44.0f),
                                        glm::vec2(0.0f, -20.0f), UiBuild::kAccent);
    name.SetFontStyle(engine::FontStyle::Bold);
    engine::Text& hp = StatLine(detail, "HP", "HP", -65.0f);
    engine::Text& ki = StatLine(detail, "KI", "KI", -100.0f);

    // The owned and the locked block have the same size and place, y -280 to -130, just under the
    // stat lines, which end at -118. The view receives both so it can swap them as the selection
    // changes.
    engine::GameObject& owned = UiBuild::Centered(detail, "Unlock", glm::vec2(400.0f, 150.0f), glm::vec2(0.0f, -205.0f));
    UiBuild::Label(owned, "Owned", "OWNED", UiBuild::kHeadingSize, glm::vec2(380.0f, 44.0f), glm::vec2(0.0f, 25.0f),
                   EconomyUi::kAdvertGreen)
        .SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(owned, "OwnedNote", "Your fighter for the next match", UiBuild::kBodySize,
                   glm::vec2(380.0f, 36.0f), glm::vec2(0.0f, -20.0f), UiBuild::kTextQuiet);

    engine::GameObject& locked = UiBuild::Centered(detail, "Lock", glm::vec2(400.0f, 150.0f), glm::vec2(0.0f, -205.0f));
    // The three currency icons share one spot to the left of the price text, so changing currency
    // is a matter of which one is active.
    engine::GameObject& zeniIcon = EconomyUi::Badge(locked, "IconZeni", "Z", EconomyUi::kZeniGold, 36.0f, glm::vec2(-120.0f, 40.0f));
    engine::GameObject& diamondIcon =
        EconomyUi::Badge(locked, "IconDiamond", "\u25C6", EconomyUi::kDiamondBlue, 36.0f, glm::vec2(-120.0f, 40.0f));
    engine::GameObject& advertIcon =
        EconomyUi::Badge(locked, "IconAds", "\u25B6", EconomyUi::kAdvertGreen, 36.0f, glm::vec2(-120.0f, 40.0f));
    engine::Text& lockText = UiBuild::Label(locked, "Txt_Lock", "", UiBuild::kHeadingSize, glm::vec2(260.0f, 44.0f),
                                            glm::vec2(40.0f, 40.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    lockText.SetFontStyle(engine::FontStyle::Bold);
    EconomyUi::Button(locked, "BtnUnlock", "UNLOCK", kWideButton, glm::vec2(0.0f, -30.0f), EconomyUi::kBuy,
                      EconomyUi::Call(view, &ShopView::OnPrice));
    // The view starts on the owned block, with the locked block and its unlock button hidden until
    // the component switches them.
    locked.SetActive(false);

    view->Unlock = &owned;
    view->Lock = &locked;
    view->Txt_Lock = &lockText;
    view->CountCharacter = &count;
    view->Name_Ct = &name;
    view->HP = &hp;
    view->KI = &ki;
    view->P1Image = &portraitImage;
    view->zenie = &zeni;
    view->txt_bar = &title;
    // The order is the contract: 0 is zeni, 1 diamond, 2 advert. The purchase dialog fills its
    // list in the same order, so a new currency has to go in at the same index in both.
    view->ICON_PRICE = {engine::Ref<engine::GameObject>(&zeniIcon), engine::Ref<engine::GameObject>(&diamondIcon),
                        engine::Ref<engine::GameObject>(&advertIcon)};
    // Leaves zeni as the icon that is active at the start, so the locked block has a single icon
    // when it is first shown.
    diamondIcon.SetActive(false);
    advertIcon.SetActive(false);
    return root;
}

// Builds the purchase dialog over a dimmed full-screen root. The portrait keeps to the left,
// ending at x -120, and the text column runs from -90 to 350. Name, stats, price and notes start
// empty and are filled through the component's fields.
std::unique_ptr<engine::GameObject> BuildBuyACharacterDialog() {
    auto root = UiBuild::StretchedRoot("BuyACharacterDialog");
    UiBuild::Fill(*root, UiBuild::kDim);
    engine::GameObject& content = UiBuild::Panel(*root, "Content", glm::vec2(760.0f, 440.0f), glm::vec2(0.0f));
    BuyACharacterDialog* dialog = root->AddComponent<BuyACharacterDialog>();

    engine::GameObject& portrait = UiBuild::Centered(content, "P1Image", glm::vec2(220.0f, 300.0f), glm::vec2(-230.0f, 40.0f));
    engine::Image& portraitImage = UiBuild::Fill(portrait, engine::Color::White());
    portraitImage.SetRaycastTarget(false);
    engine::Text& name = UiBuild::Label(content, "txt_Name", "", UiBuild::kHeadingSize, glm::vec2(440.0f, 44.0f),
                                        glm::vec2(130.0f, 160.0f), UiBuild::kAccent, engine::TextAnchor::MiddleLeft);
    name.SetFontStyle(engine::FontStyle::Bold);
    engine::Text& hp = UiBuild::Label(content, "HP", "", UiBuild::kBodySize, glm::vec2(440.0f, 34.0f),
                                      glm::vec2(130.0f, 115.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    engine::Text& ki = UiBuild::Label(content, "KI", "", UiBuild::kBodySize, glm::vec2(440.0f, 34.0f),
                                      glm::vec2(130.0f, 80.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    // The icons share one spot at the start of the price line. They begin at x -88, nearly flush
    // with the text column, and the price text follows at -30.
    engine::GameObject& zeniIcon = EconomyUi::Badge(content, "IconZeni", "Z", EconomyUi::kZeniGold, 36.0f, glm::vec2(-70.0f, 30.0f));
    engine::GameObject& diamondIcon =
        EconomyUi::Badge(content, "IconDiamond", "\u25C6", EconomyUi::kDiamondBlue, 36.0f, glm::vec2(-70.0f, 30.0f));
    engine::GameObject& advertIcon =
        EconomyUi::Badge(content, "IconAds", "\u25B6", EconomyUi::kAdvertGreen, 36.0f, glm::vec2(-70.0f, 30.0f));
    engine::Text& price = UiBuild::Label(content, "txt_Price", "", UiBuild::kHeadingSize, glm::vec2(380.0f, 44.0f),
                                         glm::vec2(160.0f, 30.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    price.SetFontStyle(engine::FontStyle::Bold);
    engine::Text& info = UiBuild::Label(content, "INFO_BUY", "", UiBuild::kBodySize, glm::vec2(440.0f, 70.0f),
                                        glm::vec2(130.0f, -40.0f), UiBuild::kTextQuiet, engine::TextAnchor::MiddleLeft);
    // TRY and UNLOCK occupy the same place and go to different methods, OnTry and OnPrice. They
    // are the two alternatives for one fighter, so both are kept for the dialog to choose between.
    engine::Button& tryButton = EconomyUi::Button(content, "btn_Try", "TRY  \u25B6", kSmallButton, glm::vec2(30.0f, -150.0f),
                                                  EconomyUi::kBuy, EconomyUi::Call(dialog, &BuyACharacterDialog::OnTry));
    engine::Button& buyButton = EconomyUi::Button(content, "btn_buy", "UNLOCK", kSmallButton, glm::vec2(30.0f, -150.0f),
                                                  EconomyUi::kBuy, EconomyUi::Call(dialog, &BuyACharacterDialog::OnPrice));
    EconomyUi::Button(content, "BtnClose", "CLOSE", kSmallButton, glm::vec2(240.0f, -150.0f), UiBuild::kButtonQuiet,
                      EconomyUi::Call(dialog, &BuyACharacterDialog::OnClose));

    dialog->P1Image = &portraitImage;
    dialog->txt_Name = &name;
    dialog->txt_Price = &price;
    dialog->HP = &hp;
    dialog->KI = &ki;
    dialog->INFO_BUY = &info;
    // Stored as game objects rather than buttons, so that the dialog can switch a whole button on
    // or off along with its caption.
    dialog->btn_Try = &tryButton.gameObject();
    dialog->btn_buy = &buyButton.gameObject();
    dialog->ICON_PRICE = {engine::Ref<engine::GameObject>(&zeniIcon), engine::Ref<engine::GameObject>(&diamondIcon),
                          engine::Ref<engine::GameObject>(&advertIcon)};
    return root;
}

// The key for lookup is prefix plus name, while the prefab carries the bare name. The builder is
// taken by value and moved on into the prefab.
void RegisterPrefab(const std::string& prefix, const std::string& name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(prefix + name, engine::Prefab(name, std::move(builder)));
}

}  // namespace

// The view and the dialog go under different prefixes, which is how each is found as its own kind
// of screen. A builder under the wrong prefix would still register, but under a key its users do
// not ask for.
void ShopPrefabs::Register() {
    RegisterPrefab(MenuCanvasPrefab::kViewPrefix, "ShopView", BuildShopView);
    RegisterPrefab(MenuCanvasPrefab::kDialogPrefix, "BuyACharacterDialog", BuildBuyACharacterDialog);
}

}  // namespace content
