/*
 * Builds three full-screen battle views in code, the fight result, the continue offer and the
 * pause menu, and registers them as prefabs. Each builder starts from a dimmed backdrop, adds the
 * view component to it, then lays out a centred panel whose buttons call that component's methods.
 * For the result and continue views, the widgets that change at run time are also stored in the
 * component's fields. The small helpers at the top keep titles, amount rows and star rows alike
 * across panels. Register passes the builders on as functions, so no view is built at that point.
 */
#include "game/content/battle/BattleViewPrefabs.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/battle/HudArt.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/match/PauseView.h"
#include "game/match/RewardView.h"
#include "game/match/reborn.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kWinColor = Color::FromBytes(255, 210, 80);
constexpr Color kLoseColor = Color::FromBytes(150, 170, 220);
constexpr Color kResultColor = Color::FromBytes(255, 150, 70);
constexpr Color kClaim = Color::FromBytes(60, 150, 80);
constexpr Color kAdvert = Color::FromBytes(200, 120, 30);
constexpr Color kStarDim = Color::FromBytes(70, 74, 96);
constexpr Color kStarLit = Color::FromBytes(255, 210, 70);
// The caption box of an amount row; its height of 40 fits inside the row's 44.
constexpr glm::vec2 kLine{320.0f, 40.0f};  // canvas units
constexpr int kTitleSize = 52;             // canvas units
constexpr int kAmountSize = 30;            // canvas units

// Turns a view and one of its member functions into a button callback. The handler is called
// without arguments and its result is dropped. The callback keeps a Ref instead of the raw
// pointer, so it does nothing once the view has been destroyed.
template <class View, class Handler>
std::function<void()> Call(View* view, Handler handler) {
    engine::Ref<View> target(view);
    return [target, handler] {
        if (target) (target.Get()->*handler)();
    };
}

// The fill's alpha of 190 out of 255 is about 75 percent, so the fight stays faintly visible
// behind the panel. The caller adds the view component to this root, which makes the component
// live as long as the whole view.
std::unique_ptr<GameObject> Backdrop(const char* name) {
    auto root = UiBuild::StretchedRoot(name);
    UiBuild::Fill(*root, Color::FromBytes(4, 6, 16, 190));
    return root;
}

// Returns the object instead of the text, because the result view stores its titles as objects to
// switch between. The wording is fixed here.
GameObject& Title(GameObject& panel, const char* name, const char* text, Color color, float y) {
    engine::Text& title = UiBuild::Label(panel, name, text, kTitleSize, {700.0f, 70.0f}, {0.0f, y}, color);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetOutline(Color::Black(), {2.0f, -2.0f});
    return title.gameObject();
}

// A caption on the left and its amount on the right; returns the amount.
engine::Text& AmountRow(GameObject& panel, const char* name, const char* caption, float y, int size = kAmountSize,
                        Color color = UiBuild::kText) {
    GameObject& row = UiBuild::Centered(panel, name, {560.0f, 44.0f}, {0.0f, y});
    // With the row centred on 0, the caption box spans -270 to 50 and the amount box 80 to 280,
    // which leaves a gap of 30 and ends the amount flush with the 560-wide row. The caption is 4
    // units smaller than the amount: 26 beside the default 30, 36 beside a total's 40.
    UiBuild::Label(row, "Caption", caption, size - 4, kLine, {-110.0f, 0.0f}, UiBuild::kTextQuiet,
                   engine::TextAnchor::MiddleLeft);
    engine::Text& amount =
        UiBuild::Label(row, "Amount", "+0", size, {200.0f, 44.0f}, {180.0f, 0.0f}, color, engine::TextAnchor::MiddleRight);
    amount.SetFontStyle(engine::FontStyle::Bold);
    return amount;
}

void Divider(GameObject& panel, float y) {
    UiBuild::Fill(UiBuild::Centered(panel, "Divider", {560.0f, 2.0f}, {0.0f, y}), UiBuild::kPanelEdge)
        .SetRaycastTarget(false);
}

// A story star row: a star slot with its mark, the condition and its bonus.
struct StarRow {
    // The pointers refer to objects owned by the panel's tree, so a StarRow can be copied and
    // dropped freely once its fields are handed to the view.
    GameObject* row;
    // The lit star. Switching this object off uncovers the dim one in the slot beneath it.
    GameObject* mark;
    engine::Text* amount;
};

// The 36-wide slot is centred at -258 and spans -276 to -240; the caption starts at -230, 10 units
// further right. Slot and mark use the same sprite, and the mark is stretched over the slot, so
// the lit star covers the dim one exactly.
StarRow Star(GameObject& panel, const char* name, const char* caption, float y) {
    GameObject& row = UiBuild::Centered(panel, name, {560.0f, 40.0f}, {0.0f, y});
    GameObject& slot = UiBuild::Centered(row, "Slot", {36.0f, 36.0f}, {-258.0f, 0.0f});
    UiBuild::Fill(slot, kStarDim).SetSprite(HudArt::Star());
    GameObject& mark = UiBuild::Stretched(slot, "Mark");
    UiBuild::Fill(mark, kStarLit).SetSprite(HudArt::Star());
    UiBuild::Label(row, "Caption", caption, UiBuild::kBodySize - 2, {360.0f, 40.0f}, {-50.0f, 0.0f}, UiBuild::kText,
                   engine::TextAnchor::MiddleLeft);
    engine::Text& amount = UiBuild::Label(row, "Amount", "+0", UiBuild::kBodySize, {160.0f, 40.0f}, {200.0f, 0.0f},
                                          UiBuild::kAccent, engine::TextAnchor::MiddleRight);
    amount.SetFontStyle(engine::FontStyle::Bold);
    return {&row, &mark, &amount};
}

// Fills two sets of RewardView fields: names ending in 1 belong to the plain panel, the same names
// without it to the story panel. Both panels are centred on the same spot and nothing is hidden
// here, so the view has to pick the panel, the title and the buttons to show. A widget added to
// one panel usually needs its twin in the other.
std::unique_ptr<GameObject> BuildRewardView() {
    auto root = Backdrop("RewardView");
    RewardView* view = root->AddComponent<RewardView>();
    // 70 units above the bottom edge of the plain panel, whose half height is 220.
    constexpr float kButtonsY = -150.0f;

    // Every result but a won story fight.
    GameObject& plain = UiBuild::Panel(*root, "canvasVus", {760.0f, 440.0f}, {0.0f, 0.0f});
    view->canvasVus = &plain;
    // The three titles share one position, so two active at once would be drawn over each other.
    view->IMGWIN_TITLE1 = &Title(plain, "IMGWIN_TITLE1", "VICTORY!", kWinColor, 160.0f);
    view->IMGLOSE_TITLE1 = &Title(plain, "IMGLOSE_TITLE1", "DEFEAT", kLoseColor, 160.0f);
    view->IMGRESULT_TITLE1 = &Title(plain, "IMGRESULT_TITLE1", "RUN OVER", kResultColor, 160.0f);
    view->LBL_REWARD1 = &AmountRow(plain, "Reward", "Reward", 80.0f);
    view->LBL_BONUS1 = &AmountRow(plain, "Bonus", "Bonus", 34.0f);
    Divider(plain, 4.0f);
    view->LBL_TOTAL1 = &AmountRow(plain, "Total", "Total zeni", -40.0f, 40, UiBuild::kAccent);
    // Kept as a Button, while the other buttons are kept as objects, so the view can reach the
    // button component directly.
    view->BTN_X2COIN1 = &UiBuild::ButtonWithCaption(plain, "BTN_X2COIN1", "x2 ZENI (AD)", {-240.0f, kButtonsY}, kAdvert,
                                                    Call(view, &RewardView::X2Coin));
    view->REPLAY_WIN1 = &UiBuild::ButtonWithCaption(plain, "REPLAY_WIN1", "CLAIM + AGAIN", {0.0f, kButtonsY},
                                                    UiBuild::kButton, Call(view, &RewardView::OnReplay_win))
                             .gameObject();
    view->BTN_CLAIM1 = &UiBuild::ButtonWithCaption(plain, "BTN_CLAIM1", "CLAIM", {240.0f, kButtonsY}, kClaim,
                                                   Call(view, &RewardView::OnClaim))
                            .gameObject();
    // This pair at -130 and 130 falls between the three buttons at -240, 0 and 240 on the same
    // line. The two sets are alternatives, not one row of five.
    view->BTN_MAIN_MENU1 = &UiBuild::ButtonWithCaption(plain, "BTN_MAIN_MENU1", "MAIN MENU", {-130.0f, kButtonsY},
                                                       UiBuild::kButtonQuiet, Call(view, &RewardView::OnMainMenu))
                                .gameObject();
    view->BTN_REPLAY1 = &UiBuild::ButtonWithCaption(plain, "BTN_REPLAY1", "REPLAY", {130.0f, kButtonsY},
                                                    UiBuild::kButton, Call(view, &RewardView::OnReplay))
                             .gameObject();

    // A won story fight: the level bonus and the three stars.
    GameObject& story = UiBuild::Panel(*root, "canvasAr", {760.0f, 620.0f}, {0.0f, 0.0f});
    view->canvasAr = &story;
    view->IMGWIN_TITLE = &Title(story, "IMGWIN_TITLE", "STAGE CLEAR!", kWinColor, 246.0f);
    view->IMGLOSE_TITLE = &Title(story, "IMGLOSE_TITLE", "DEFEAT", kLoseColor, 246.0f);
    view->IMGRESULT_TITLE = &Title(story, "IMGRESULT_TITLE", "RESULT", kResultColor, 246.0f);
    view->LBL_REWARD = &AmountRow(story, "Reward", "Reward", 170.0f);
    view->LBL_BONUS = &AmountRow(story, "Bonus", "Boss bonus", 126.0f);
    // The star rows step down by 44 units, the same pitch as the two amount rows above: 170, 126,
    // 76, 32, -12 with a slightly wider gap of 50 where the stars begin.
    const StarRow booster = Star(story, "Story1", "Won without a booster", 76.0f);
    const StarRow health = Star(story, "Story2", "Won with 70% HP or more", 32.0f);
    const StarRow quick = Star(story, "Story3", "Won with 2:00 left or more", -12.0f);
    view->Story1 = booster.row;
    view->Story2 = health.row;
    view->Story3 = quick.row;
    view->StarBooster = booster.mark;
    view->star80hp = health.mark;
    view->star3minute = quick.mark;
    view->LBL_USEBOOSTER = booster.amount;
    view->LBL_80HP = health.amount;
    view->LBL_3MINUTE = quick.amount;
    Divider(story, -44.0f);
    view->LBL_TOTAL = &AmountRow(story, "Total", "Total zeni", -88.0f, 40, UiBuild::kAccent);
    // The story panel is 620 high, so -240 again leaves 70 units to the bottom edge, matching the
    // plain panel.
    constexpr float kStoryButtonsY = -240.0f;
    view->BTN_X2COIN = &UiBuild::ButtonWithCaption(story, "BTN_X2COIN", "x2 ZENI (AD)", {-240.0f, kStoryButtonsY},
                                                   kAdvert, Call(view, &RewardView::X2Coin));
    view->REPLAY_WIN = &UiBuild::ButtonWithCaption(story, "REPLAY_WIN", "CLAIM + AGAIN", {0.0f, kStoryButtonsY},
                                                   UiBuild::kButton, Call(view, &RewardView::OnReplay_win))
                            .gameObject();
    view->BTN_CLAIM = &UiBuild::ButtonWithCaption(story, "BTN_CLAIM", "CLAIM", {240.0f, kStoryButtonsY}, kClaim,
                                                  Call(view, &RewardView::OnClaim))
                           .gameObject();
    view->BTN_MAIN_MENU = &UiBuild::ButtonWithCaption(story, "BTN_MAIN_MENU", "MAIN MENU", {-130.0f, kStoryButtonsY},
                                                      UiBuild::kButtonQuiet, Call(view, &RewardView::OnMainMenu))
                               .gameObject();
    view->BTN_REPLAY = &UiBuild::ButtonWithCaption(story, "BTN_REPLAY", "REPLAY", {130.0f, kStoryButtonsY},
                                                   UiBuild::kButton, Call(view, &RewardView::OnReplay))
                            .gameObject();
    return root;
}

// The countdown text, its bar and the decline button are stored in the view, which can then update
// them while the offer is open. The two accepting buttons need no field, since their callbacks are
// all they carry.
std::unique_ptr<GameObject> BuildReborn() {
    auto root = Backdrop("Reborn");
    reborn* view = root->AddComponent<reborn>();
    GameObject& panel = UiBuild::Panel(*root, "Content", {700.0f, 470.0f}, {0.0f, 0.0f});
    Title(panel, "Title", "CONTINUE?", kWinColor, 170.0f);
    UiBuild::Label(panel, "Offer", "Get back up with half your HP.", UiBuild::kBodySize, {600.0f, 36.0f}, {0.0f, 116.0f},
                   UiBuild::kTextQuiet);
    engine::Text& seconds = UiBuild::Label(panel, "txt_sec", "6", 96, {200.0f, 110.0f}, {0.0f, 30.0f});
    seconds.SetFontStyle(engine::FontStyle::Bold);
    view->txt_sec = &seconds;
    GameObject& barBack = UiBuild::Centered(panel, "BarBack", {520.0f, 16.0f}, {0.0f, -40.0f});
    UiBuild::Fill(barBack, Color::FromBytes(40, 44, 70)).SetRaycastTarget(false);
    engine::Image& bar = UiBuild::Fill(UiBuild::Stretched(barBack, "LoadingImage"), UiBuild::kAccent);
    // A filled image is drawn in proportion to its fill amount, so the bar can run down
    // horizontally without being resized.
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetRaycastTarget(false);
    view->LoadingImage = &bar;
    // The caption is made from the view's own price constant, so a changed price shows up here
    // without a second edit.
    const std::string price = "PAY " + std::to_string(reborn::kContinuePrice) + " ZENI";
    // The handler names do not tell the two ways to continue apart: paying zeni goes to
    // OnRebornDiamond, watching an advert to OnReborn.
    UiBuild::ButtonWithCaption(panel, "BtnZeni", price, {-130.0f, -110.0f}, kClaim, Call(view, &reborn::OnRebornDiamond));
    UiBuild::ButtonWithCaption(panel, "BtnAdvert", "WATCH AD", {130.0f, -110.0f}, kAdvert, Call(view, &reborn::OnReborn));
    engine::Button& decline = UiBuild::ButtonWithCaption(panel, "Btn_nothanks", "NO THANKS", {0.0f, -180.0f},
                                                         UiBuild::kButtonQuiet, Call(view, &reborn::OnBack));
    // Starts hidden; the view keeps the object so that it can reveal the button later.
    decline.gameObject().SetActive(false);
    view->Btn_nothanks = &decline.gameObject();
    return root;
}

// PauseView gets no widget pointers, because nothing on this panel changes after it is built. The
// four buttons are spaced 84 units apart, from 80 down to -172, so a fifth would need a taller
// panel than 500.
std::unique_ptr<GameObject> BuildPauseView() {
    auto root = Backdrop("PauseView");
    PauseView* view = root->AddComponent<PauseView>();
    GameObject& panel = UiBuild::Panel(*root, "Content", {460.0f, 500.0f}, {0.0f, 0.0f});
    Title(panel, "Title", "PAUSED", UiBuild::kText, 180.0f);
    UiBuild::ButtonWithCaption(panel, "BtnResume", "RESUME", {0.0f, 80.0f}, kClaim, Call(view, &PauseView::OnResume));
    UiBuild::ButtonWithCaption(panel, "BtnMoveList", "MOVE LIST", {0.0f, -4.0f}, UiBuild::kButton,
                               Call(view, &PauseView::OnMoveList));
    UiBuild::ButtonWithCaption(panel, "BtnHelp", "HELP", {0.0f, -88.0f}, UiBuild::kButton, Call(view, &PauseView::OnHelp));
    UiBuild::ButtonWithCaption(panel, "BtnExit", "LEAVE FIGHT", {0.0f, -172.0f}, UiBuild::kButtonQuiet,
                               Call(view, &PauseView::OnExit));
    return root;
}

// The resource path is the menu canvas's view prefix followed by the name, while the prefab itself
// carries the bare name. A lookup has to use the same prefix and spelling. The builder is taken by
// value and moved on into the prefab.
void RegisterView(const char* name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(std::string(MenuCanvasPrefab::kViewPrefix) + name,
                                      engine::Prefab(name, std::move(builder)));
}

}  // namespace

// Has to run before any of these views is looked up by its path. The names given here match the
// root names used in the builders, so keep the two in step when renaming.
void BattleViewPrefabs::Register() {
    RegisterView("RewardView", BuildRewardView);
    RegisterView("Reborn", BuildReborn);
    RegisterView("PauseView", BuildPauseView);
}

}  // namespace content
