/*
 * Builds the object trees of the exchange view and two dialogs in code and registers a builder
 * function for each under its resource path. Each builder makes a root, adds the screen's
 * component to it, creates the widgets with their click handlers, and stores the widgets the
 * component will update in its fields. The component has to exist before the buttons, because
 * their handlers capture a reference to it. The booster cards of the view and of the booster
 * dialog share one table, so a booster's index means the same on both.
 */
#include "game/content/economy/ExchangePrefabs.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/economy/EconomyUi.h"
#include "game/economy/BoosterDialog.h"
#include "game/economy/BuyZeniDialog.h"
#include "game/economy/IAPShopView.h"
#include "game/economy/ShopController.h"

namespace content {
namespace {

constexpr glm::vec2 kSmallButton{180.0f, 56.0f};   // canvas units
constexpr glm::vec2 kTabButton{240.0f, 56.0f};     // canvas units
// The offers sit half of kOfferSpacing either side of the centre, at -210 and 210. With cards 360
// wide that leaves a gap of 60 between them.
constexpr glm::vec2 kOfferSize{360.0f, 330.0f};    // canvas units
constexpr float kOfferSpacing = 420.0f;            // canvas units between the two offers' centres

// What a booster card shows, apart from its stock. The strings are literals, so the pointers stay
// valid for the whole run.
struct BoosterLook {
    const char* name;
    const char* effect;
    engine::Color color;
};

// The order is a contract: the position here is the number given to BuyBooter, the slot in the
// component arrays and the place of the matching handler in kToggles. Moving a row without moving
// the others would sell or arm a different booster than the card names. A further kind needs its
// own row, since a missing one would leave name null and the card code reads its first letter.
constexpr std::array<BoosterLook, BoosterStock::kKinds> kBoosters{{
    {"POWER", "+30 % damage", engine::Color::FromBytes(236, 92, 72)},
    {"HEALTH", "+30 % HP", EconomyUi::kAdvertGreen},
    {"ENERGY", "+30 % KI", EconomyUi::kDiamondBlue},
}};

// Shared by the offer and booster cards for their bold middle line. The box is 300 wide, which
// fits inside the 340-wide shop card, while the dialog's 250-wide card relies on the text being
// short.
engine::Text& Amount(engine::GameObject& parent, const std::string& name, const std::string& text, glm::vec2 offset,
                     int size = UiBuild::kHeadingSize) {
    engine::Text& label =
        UiBuild::Label(parent, name, text, size, glm::vec2(300.0f, 44.0f), offset, UiBuild::kText);
    label.SetFontStyle(engine::FontStyle::Bold);
    return label;
}

// One diamond-for-zeni offer card.
void Offer(engine::GameObject& page, const std::string& name, int diamonds, int zeni, float x,
           std::function<void()> buy) {
    // The amounts are only displayed here; the trade itself happens in the buy handler. The caller
    // takes both from the same IAPShopView constants, which keeps card and view in step.
    engine::GameObject& card = UiBuild::Panel(page, name, kOfferSize, glm::vec2(x, -10.0f));
    EconomyUi::Badge(card, "ZeniIcon", "Z", EconomyUi::kZeniGold, 64.0f, glm::vec2(0.0f, 95.0f));
    Amount(card, "Zeni", std::to_string(zeni) + " ZENI", glm::vec2(0.0f, 20.0f), UiBuild::kHeadingSize + 4);
    UiBuild::Label(card, "For", "for", UiBuild::kBodySize, glm::vec2(300.0f, 30.0f), glm::vec2(0.0f, -22.0f),
                   UiBuild::kTextQuiet);
    // The icon and the number form one centred row: the 30-wide badge ends at -19, and the
    // left-aligned number starts at 58 - 70 = -12, so a longer number grows to the right and never
    // into the icon.
    EconomyUi::Badge(card, "DiamondIcon", "\u25C6", EconomyUi::kDiamondBlue, 30.0f, glm::vec2(-34.0f, -62.0f));
    UiBuild::Label(card, "Diamonds", std::to_string(diamonds), UiBuild::kHeadingSize, glm::vec2(140.0f, 40.0f),
                   glm::vec2(58.0f, -62.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    EconomyUi::Button(card, "BtnBuy", "EXCHANGE", kSmallButton, glm::vec2(0.0f, -125.0f), EconomyUi::kBuy,
                      std::move(buy));
}

// Builds the two-page view with both pages in the same place, and leaves the offers page showing.
// ShowListIAP gets the page number from the tabs, 0 for offers and 1 for boosters.
std::unique_ptr<engine::GameObject> BuildIAPShopView() {
    auto root = UiBuild::StretchedRoot("IAPShopView");
    UiBuild::Fill(*root, UiBuild::kBackdrop);
    // Added before any button, since the handlers below take this pointer.
    IAPShopView* view = root->AddComponent<IAPShopView>();

    UiBuild::ButtonWithCaption(*root, "BtnBack", "BACK", glm::vec2(-510.0f, 310.0f), UiBuild::kButtonQuiet,
                               EconomyUi::Call(view, &IAPShopView::OnBack));
    // Created empty and handed to the view as txt_bar below; no text is set for it here.
    engine::Text& title = UiBuild::Label(*root, "txt_bar", "", UiBuild::kTitleSize - 16, glm::vec2(400.0f, 70.0f),
                                         glm::vec2(-180.0f, 310.0f), UiBuild::kAccent);
    title.SetFontStyle(engine::FontStyle::Bold);

    // The balances; the coin panel counts the zeni to each new value.
    engine::GameObject& wallet = UiBuild::Centered(*root, "Wallet", glm::vec2(460.0f, 60.0f), glm::vec2(370.0f, 310.0f));
    EconomyUi::Badge(wallet, "ZeniIcon", "Z", EconomyUi::kZeniGold, 36.0f, glm::vec2(-200.0f, 0.0f));
    engine::Text& zeni = UiBuild::Label(wallet, "zenie", "", UiBuild::kHeadingSize, glm::vec2(150.0f, 44.0f),
                                        glm::vec2(-100.0f, 0.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    zeni.SetFontStyle(engine::FontStyle::Bold);
    // The two balances have different owners: this component gets the zeni label, while the
    // diamond label goes to the view itself. A change to how one is refreshed doesn't carry over
    // to the other.
    ShopController* coins = wallet.AddComponent<ShopController>();
    coins->zenie = &zeni;
    EconomyUi::Badge(wallet, "DiamondIcon", "\u25C6", EconomyUi::kDiamondBlue, 36.0f, glm::vec2(40.0f, 0.0f));
    engine::Text& diamonds = UiBuild::Label(wallet, "LBL_DIAMOND", "", UiBuild::kHeadingSize, glm::vec2(150.0f, 44.0f),
                                            glm::vec2(140.0f, 0.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    diamonds.SetFontStyle(engine::FontStyle::Bold);
    view->LBL_DIAMOND = &diamonds;

    // Tabs.
    engine::Button& offersTab = EconomyUi::Button(*root, "BtnTabOffers", "EXCHANGE", kTabButton, glm::vec2(-140.0f, 215.0f),
                                                  UiBuild::kButton, [view = engine::Ref<IAPShopView>(view)] {
                                                      // ShowListIAP needs an argument, which
                                                      // EconomyUi::Call can't pass, so the lambda repeats
                                                      // its check that the view is still alive.
                                                      if (view) view->ShowListIAP(0);
                                                  });
    engine::Button& boostersTab = EconomyUi::Button(*root, "BtnTabBoosters", "BOOSTERS", kTabButton,
                                                    glm::vec2(140.0f, 215.0f), UiBuild::kButton,
                                                    [view = engine::Ref<IAPShopView>(view)] {
                                                        if (view) view->ShowListIAP(1);
                                                    });
    // The mark is a child of the tab and moves with it. The tab is 56 high, so its lower edge is
    // at -28; a 6-high bar centred at -31 fills -28 to -34, just under it.
    engine::GameObject& offersMark = UiBuild::Centered(offersTab.gameObject(), "Btn_ListShop", glm::vec2(240.0f, 6.0f),
                                                       glm::vec2(0.0f, -31.0f));
    // Without this the bar would be a raycast target of its own beside the button's face.
    UiBuild::Fill(offersMark, UiBuild::kAccent).SetRaycastTarget(false);
    engine::GameObject& boostersMark = UiBuild::Centered(boostersTab.gameObject(), "Btn_ListBooter",
                                                         glm::vec2(240.0f, 6.0f), glm::vec2(0.0f, -31.0f));
    UiBuild::Fill(boostersMark, UiBuild::kAccent).SetRaycastTarget(false);

    // The offers page.
    engine::GameObject& offers = UiBuild::Centered(*root, "ListShop", glm::vec2(1200.0f, 420.0f), glm::vec2(0.0f, -60.0f));
    // Offer0 and Offer1 must keep their pairing of constants and handler: OnBuyZeni0 goes with the
    // small pack and OnBuyZenie1 with the large one.
    Offer(offers, "Offer0", IAPShopView::kSmallPackDiamonds, IAPShopView::kSmallPackZeni, -kOfferSpacing / 2.0f,
          EconomyUi::Call(view, &IAPShopView::OnBuyZeni0));
    Offer(offers, "Offer1", IAPShopView::kLargePackDiamonds, IAPShopView::kLargePackZeni, kOfferSpacing / 2.0f,
          EconomyUi::Call(view, &IAPShopView::OnBuyZenie1));
    UiBuild::Label(offers, "Note", "Diamonds are won on the lucky wheel, the login ladder and gifts.",
                   UiBuild::kBodySize, glm::vec2(1000.0f, 36.0f), glm::vec2(0.0f, -215.0f), UiBuild::kTextQuiet);

    // The booster page.
    engine::GameObject& boosters = UiBuild::Centered(*root, "ListBooter", glm::vec2(1200.0f, 420.0f), glm::vec2(0.0f, -60.0f));
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        const BoosterLook& look = kBoosters[static_cast<size_t>(i)];
        // The middle card has index 1, so i - 1 puts the three at -380, 0 and 380, with 40 between
        // cards 340 wide. Another number of kinds would no longer be centred.
        engine::GameObject& card = UiBuild::Panel(boosters, std::string("Booster") + std::to_string(i),
                                                  glm::vec2(340.0f, 330.0f), glm::vec2((i - 1) * 380.0f, -10.0f));
        // The letter is picked by the name's first character, with K for whatever is neither P nor
        // H. ENERGY therefore shows K, in line with its KI effect, and not E.
        EconomyUi::Badge(card, "Icon", look.name[0] == 'P' ? "P" : (look.name[0] == 'H' ? "H" : "K"), look.color, 64.0f,
                         glm::vec2(0.0f, 100.0f));
        Amount(card, "Name", look.name, glm::vec2(0.0f, 35.0f));
        UiBuild::Label(card, "Effect", look.effect, UiBuild::kBodySize, glm::vec2(300.0f, 32.0f), glm::vec2(0.0f, 0.0f),
                       UiBuild::kTextQuiet);
        UiBuild::Label(card, "StockCaption", "In stock:", UiBuild::kBodySize, glm::vec2(150.0f, 36.0f),
                       glm::vec2(-45.0f, -45.0f), UiBuild::kTextQuiet, engine::TextAnchor::MiddleRight);
        // The "0" is a placeholder; the label is stored in txtBooter so the view can write the
        // real stock.
        engine::Text& stock = UiBuild::Label(card, "txtBooter", "0", UiBuild::kHeadingSize, glm::vec2(100.0f, 36.0f),
                                             glm::vec2(80.0f, -45.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
        stock.SetFontStyle(engine::FontStyle::Bold);
        // The price in the caption is fixed text, so a change of price has to be made here too.
        // The lambda copies i, which gives each button its own booster number after the loop has
        // ended.
        engine::Button& buy = EconomyUi::Button(card, "BtnBuy", "BUY  20 Z", kSmallButton, glm::vec2(0.0f, -120.0f),
                                                EconomyUi::kBuy, [view = engine::Ref<IAPShopView>(view), i] {
                                                    if (view) view->BuyBooter(i);
                                                });
        // The label and the button go in at the same index that the click sends, so the view can
        // update the card that was pressed.
        view->txtBooter[static_cast<size_t>(i)] = &stock;
        view->BTNinBooter[static_cast<size_t>(i)] = &buy;
    }

    // The marks and pages are stored in matching pairs, ListShop with Btn_ListShop and ListBooter
    // with Btn_ListBooter.
    view->txt_bar = &title;
    view->Btn_ListShop = &offersMark;
    view->Btn_ListBooter = &boostersMark;
    view->ListShop = &offers;
    view->ListBooter = &boosters;
    // Both pages cover the same area, so one has to start hidden. Page and mark are switched off
    // together, or the tabs would point at a page that isn't showing.
    boosters.SetActive(false);
    boostersMark.SetActive(false);
    return root;
}

// Builds the notice for a finished exchange. The dim fill covers the whole stretched root, and the
// panel is drawn as its child on top.
std::unique_ptr<engine::GameObject> BuildBuyZeniDialog() {
    auto root = UiBuild::StretchedRoot("BuyZeniDialog");
    UiBuild::Fill(*root, UiBuild::kDim);
    engine::GameObject& content = UiBuild::Panel(*root, "Content", glm::vec2(520.0f, 320.0f), glm::vec2(0.0f));
    BuyZeniDialog* dialog = root->AddComponent<BuyZeniDialog>();
    UiBuild::Label(content, "Title", "EXCHANGED", UiBuild::kHeadingSize, glm::vec2(480.0f, 44.0f), glm::vec2(0.0f, 110.0f),
                   UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    EconomyUi::Badge(content, "ZeniIcon", "Z", EconomyUi::kZeniGold, 56.0f, glm::vec2(-70.0f, 25.0f));
    engine::Text& amount = UiBuild::Label(content, "LBL_ZENI", "", UiBuild::kTitleSize - 16, glm::vec2(220.0f, 70.0f),
                                          glm::vec2(60.0f, 25.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
    amount.SetFontStyle(engine::FontStyle::Bold);
    EconomyUi::Button(content, "BtnOK", "OK", kSmallButton, glm::vec2(0.0f, -100.0f), UiBuild::kButton,
                      EconomyUi::Call(dialog, &BuyZeniDialog::OnOK));
    // The amount label was created empty, and this link is how the dialog reaches it to write the
    // sum.
    dialog->LBL_ZENI = &amount;
    return root;
}

// Builds the dialog for arming boosters before a fight. Each card has a lamp for the state and a
// separate button that changes it, and all four widgets the dialog updates per card are stored by
// booster index.
std::unique_ptr<engine::GameObject> BuildBoosterDialog() {
    auto root = UiBuild::StretchedRoot("BoosterDialog");
    UiBuild::Fill(*root, UiBuild::kDim);
    engine::GameObject& content = UiBuild::Panel(*root, "Content", glm::vec2(900.0f, 480.0f), glm::vec2(0.0f));
    BoosterDialog* dialog = root->AddComponent<BoosterDialog>();
    UiBuild::Label(content, "Title", "BOOSTERS FOR THIS FIGHT", UiBuild::kHeadingSize, glm::vec2(800.0f, 50.0f),
                   glm::vec2(0.0f, 190.0f), UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    using Handler = void (BoosterDialog::*)();
    // The dialog has one handler without arguments per booster, so the index is turned into a
    // member function here. The order follows kBoosters: POWER, HEALTH, ENERGY.
    constexpr std::array<Handler, BoosterStock::kKinds> kToggles{&BoosterDialog::BTNpower, &BoosterDialog::BTNHP,
                                                                  &BoosterDialog::BTNKI};
    for (int i = 0; i < BoosterStock::kKinds; ++i) {
        const BoosterLook& look = kBoosters[static_cast<size_t>(i)];
        // Gives -280, 0 and 280. Cards 250 wide then span 810 of the 900-wide panel, with 30
        // between neighbours.
        const float x = (i - 1) * 280.0f;
        engine::GameObject& card = UiBuild::Panel(content, std::string("Booster") + std::to_string(i),
                                                  glm::vec2(250.0f, 290.0f), glm::vec2(x, 10.0f));
        // The lamp: lit (interactable) while the booster is armed.
        engine::Button& lamp = EconomyUi::Button(card, "IconBooter", look.name[0] == 'P' ? "P" : (look.name[0] == 'H' ? "H" : "K"),
                                                 glm::vec2(64.0f), glm::vec2(0.0f, 90.0f), look.color, nullptr, 40);
        // The block is read, changed in one colour and set back, so the lamp's other state colours
        // are kept. The disabled colour is what an unarmed booster shows.
        engine::ColorBlock lampColors = lamp.colors();
        lampColors.disabled = engine::Color::FromBytes(80, 80, 90, 255);
        lamp.SetColors(lampColors);
        Amount(card, "Name", look.name, glm::vec2(0.0f, 30.0f));
        UiBuild::Label(card, "Effect", look.effect, UiBuild::kBodySize, glm::vec2(230.0f, 30.0f), glm::vec2(0.0f, -5.0f),
                       UiBuild::kTextQuiet);
        UiBuild::Label(card, "StockCaption", "In stock:", UiBuild::kBodySize, glm::vec2(130.0f, 34.0f),
                       glm::vec2(-30.0f, -45.0f), UiBuild::kTextQuiet, engine::TextAnchor::MiddleRight);
        engine::Text& quantity = UiBuild::Label(card, "QUANTILY", "0", UiBuild::kHeadingSize, glm::vec2(80.0f, 34.0f),
                                                glm::vec2(84.0f, -45.0f), UiBuild::kText, engine::TextAnchor::MiddleLeft);
        quantity.SetFontStyle(engine::FontStyle::Bold);
        // Call keeps a reference to the dialog and the chosen member function, so nothing in the
        // handler depends on kToggles or i after the loop.
        engine::Button& toggle = EconomyUi::Button(card, "Btn_Booter", "USE", kSmallButton, glm::vec2(0.0f, -105.0f),
                                                   UiBuild::kButton, EconomyUi::Call(dialog, kToggles[static_cast<size_t>(i)]));
        dialog->IconBooter[static_cast<size_t>(i)] = &lamp;
        dialog->Btn_Booter[static_cast<size_t>(i)] = &toggle;
        dialog->QUANTILY[static_cast<size_t>(i)] = &quantity;
        // The caption is kept apart from its button so the dialog can replace "USE" without
        // searching for the label.
        dialog->TxTBtn[static_cast<size_t>(i)] = &EconomyUi::CaptionOf(toggle);
    }
    EconomyUi::Button(content, "BtnBack", "BACK", kSmallButton, glm::vec2(-150.0f, -185.0f), UiBuild::kButtonQuiet,
                      EconomyUi::Call(dialog, &BoosterDialog::OnBack));
    EconomyUi::Button(content, "BtnNext", "FIGHT!", kSmallButton, glm::vec2(150.0f, -185.0f), EconomyUi::kBuy,
                      EconomyUi::Call(dialog, &BoosterDialog::OnNext));
    return root;
}

// Takes the builder function, not a finished tree. The prefix goes only into the resource key, as
// in "Dialogs/BoosterDialog", while the prefab keeps the plain name.
void RegisterPrefab(const std::string& prefix, const std::string& name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(prefix + name, engine::Prefab(name, std::move(builder)));
}

}  // namespace

// The prefix decides whether a screen is registered as a view or as a dialog, so it must suit the
// component its builder adds.
void ExchangePrefabs::Register() {
    RegisterPrefab(MenuCanvasPrefab::kViewPrefix, "IAPShopView", BuildIAPShopView);
    RegisterPrefab(MenuCanvasPrefab::kDialogPrefix, "BuyZeniDialog", BuildBuyZeniDialog);
    RegisterPrefab(MenuCanvasPrefab::kDialogPrefix, "BoosterDialog", BuildBoosterDialog);
}

}  // namespace content
