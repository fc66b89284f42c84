/*
 * Holds the builders of the menu screens, the settings dialog and the roster tile, and registers
 * them as prefabs. A builder makes a root, adds the view component to it, then creates the
 * widgets, storing pointers to them in the view's fields and tying clicks to its methods. The view
 * has to exist before the widgets, since the click handlers refer to it through an engine::Ref.
 * RosterGrid and Figure serve both fighter selection screens, and the roster loads the tile prefab
 * by name, so that one must be registered before a roster is built.
 */
#include "game/content/menus/MenuPrefabs.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/economy/QuestDialogPrefabs.h"
#include "game/content/menus/MenuLook.h"
#include "game/content/menus/TouchLayoutPanel.h"
#include "game/menus/ArcadeView.h"
#include "game/menus/CharacterItem.h"
#include "game/menus/ControlsMap.h"
#include "game/menus/FighterWidget.h"
#include "game/menus/MenuView.h"
#include "game/menus/PrepareFightView.h"
#include "game/menus/SelectModeView.h"
#include "game/menus/SettingView.h"
#include "game/menus/TouchLayoutEditor.h"
#include "game/menus/VersusView.h"

namespace content {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Text;

// The main menu places these 280 apart across and 95 apart down, which leaves gaps of 30 and 23.
constexpr glm::vec2 kMenuButton{250.0f, 72.0f};
constexpr glm::vec2 kGiftAt{520.0f, 175.0f};  // the online gift, beside the title
constexpr glm::vec2 kModeButton{300.0f, 86.0f};
constexpr glm::vec2 kBigButton{300.0f, 84.0f};

// The cast is unchecked: pass objects whose transform is a RectTransform, as the ones built
// through UiBuild here are.
engine::RectTransform& RectOf(GameObject& o) { return static_cast<engine::RectTransform&>(o.transform()); }

// A bold Label. It returns the text so that a builder can keep its address in a view field or go
// on styling it.
Text& Heading(GameObject& parent, const std::string& name, const std::string& text, int size, glm::vec2 box,
              glm::vec2 at, Color color = UiBuild::kText) {
    Text& t = UiBuild::Label(parent, name, text, size, box, at, color);
    t.SetFontStyle(engine::FontStyle::Bold);
    return t;
}

// ---------------------------------------------------------------- main menu

std::unique_ptr<GameObject> BuildMenuView() {
    auto root = MenuLook::Backdrop("MenuView");
    // The root owns the component. Returning the root passes on ownership without moving the
    // object, so the pointers stored below stay good.
    MenuView* view = root->AddComponent<MenuView>();
    const MenuLook::Bar bar = MenuLook::TopBar(*root, "MENU");
    view->txt_bar = bar.title;
    view->zenie = bar.zeni;
    // Txt_Bar and txt_bar are two fields that differ only in case: txt_bar, set above, is the
    // bar's title, and this one is a separate line under the bar.
    view->Txt_Bar = &UiBuild::Label(*root, "Txt_Bar", " ", UiBuild::kBodySize, {400.0f, 30.0f}, {0.0f, 250.0f});
    Text& title = Heading(*root, "Title", "AURA DUEL", 88, {1000.0f, 110.0f}, {0.0f, 180.0f}, UiBuild::kAccent);
    title.SetOutline(Color::FromBytes(120, 60, 10), {3.0f, -3.0f});
    UiBuild::Label(*root, "Tagline", "One fighter. One rival. Every ounce of aura.", UiBuild::kBodySize,
                   {900.0f, 36.0f}, {0.0f, 108.0f}, UiBuild::kTextQuiet);

    // Call holds a Ref to the view, so a click that arrives after the view is gone does nothing.
    Button& play = UiBuild::SizedButton(*root, "BtnPlay", "PLAY", {360.0f, 92.0f}, {0.0f, 20.0f}, MenuLook::kGo, 40,
                                        MenuLook::Call(view, &MenuView::OnStartGame));
    (void)play;
    // One row of the button table. The handler is a pointer to a member of MenuView, which lets a
    // single loop create all the buttons and bind each to its own method.
    struct Entry {
        const char* name;
        const char* caption;
        void (MenuView::*handler)();
        glm::vec2 at;
    };
    // Two rows of four: the columns are at -420, -140, 140 and 420, symmetrical about the middle.
    // A new entry needs a free place as well as a handler.
    const Entry entries[] = {
        {"BtnShop", "FIGHTER SHOP", &MenuView::OnShop, {-420.0f, -100.0f}},
        {"BtnCasino", "LUCKY WHEEL", &MenuView::OnCasino, {-140.0f, -100.0f}},
        {"BtnDailyMission", "QUESTS", &MenuView::OnDailyMission, {140.0f, -100.0f}},
        {"BtnDailyReward", "LOGIN REWARD", &MenuView::OnDailyReward, {420.0f, -100.0f}},
        {"BtnIAP", "EXCHANGE", &MenuView::OnIAP, {-420.0f, -195.0f}},
        {"BtnAchievement", "ACHIEVEMENTS", &MenuView::OnAdsAchievement, {-140.0f, -195.0f}},
        {"BtnHowToPlay", "HOW TO PLAY", &MenuView::OnHowToPlay, {140.0f, -195.0f}},
        {"BtnSetting", "SETTINGS", &MenuView::OnSetting, {420.0f, -195.0f}},
    };
    for (const Entry& e : entries) {
        Button& b = UiBuild::SizedButton(*root, e.name, e.caption, kMenuButton, e.at, UiBuild::kButton,
                                         UiBuild::kBodySize, MenuLook::Call(view, e.handler));
        // Made a std::string so that == below compares the text; two char pointers would compare
        // addresses.
        const std::string name = e.name;
        // Three of the buttons carry a badge. Badge returns it hidden, and the view keeps the
        // pointer so it can light it later.
        if (name == "BtnCasino") view->OBJ_CASINO_NOTE = &MenuLook::Badge(b.gameObject(), "OBJ_CASINO_NOTE");
        if (name == "BtnDailyMission") view->OBJ_DAILY_TASK_NOTE = &MenuLook::Badge(b.gameObject(), "OBJ_DAILY_TASK_NOTE");
        if (name == "BtnDailyReward") view->WarnDailyWard = &MenuLook::Badge(b.gameObject(), "WarnDailyWard");
    }
    // Has the size and place of MenuLook::BackButton but is built by hand, because that one has a
    // fixed caption. The back flag therefore has to be set here too.
    Button& exit = UiBuild::SizedButton(*root, "BtnExit", "EXIT", {180.0f, 60.0f}, {-520.0f, -310.0f},
                                        UiBuild::kButtonQuiet, UiBuild::kBodySize, MenuLook::Call(view, &MenuView::OnExit));
    exit.SetBackButton(true);
    UiBuild::Label(*root, "Hint", "Arrows or d-pad to move  -  Enter or A to choose  -  Esc or B to go back",
                   18, {800.0f, 30.0f}, {120.0f, -310.0f}, UiBuild::kTextQuiet);
    // The online gift: a box beside the title that fills with zeni while the game runs; its
    // pop-up lies over the whole menu.
    GameObject* gift = root->AddChild(QuestDialogPrefabs::BuildGiftOnline());
    // The box is found by name inside the gift. Without a child of that name the gift stays where
    // its own builder put it.
    if (engine::Transform* box = gift->transform().Find("GiftButton")) {
        static_cast<engine::RectTransform&>(*box).SetAnchoredPosition(kGiftAt);
    }
    return root;
}

// ---------------------------------------------------------------- mode selection

std::unique_ptr<GameObject> BuildSelectModeView() {
    auto root = MenuLook::Backdrop("SelectModeView");
    SelectModeView* view = root->AddComponent<SelectModeView>();
    const MenuLook::Bar bar = MenuLook::TopBar(*root, "SELECT MODE");
    view->txt_bar = bar.title;
    view->LBL_ZENIE = bar.zeni;
    const char* captions[] = {"STORY", "VERSUS", "SURVIVAL", "TRAINING"};
    // The index is the mode's identity: it picks the caption, is what OnSelectMode receives, and
    // is the position in both Selectmode and BTN_MODES. Reordering the captions therefore changes
    // which mode a button starts.
    for (int i = 0; i < 4; ++i) {
        // Buttons go down in steps of 105, at 170, 65, -40 and -145. They are 86 high and their
        // glows 102, so neighbouring glows stay 3 units apart.
        const glm::vec2 at{-400.0f, 170.0f - 105.0f * static_cast<float>(i)};
        // Created before the button so that it lies behind it. Being 16 larger both ways, it shows
        // as a rim of 8 units.
        GameObject& glow = UiBuild::Centered(*root, "Selectmode" + std::to_string(i), kModeButton + glm::vec2(16.0f), at);
        // The chosen mode glows cyan, apart from the gold frame of the keyboard focus.
        UiBuild::Fill(glow, Color::FromBytes(90, 210, 255)).SetRaycastTarget(false);
        view->Selectmode.emplace_back(&glow);
        // A lambda stands in for MenuLook::Call because the handler needs the index as an
        // argument. Both the Ref and i are captured by value, as neither variable outlives this
        // turn of the loop.
        engine::Ref<SelectModeView> ref(view);
        Button& b = UiBuild::SizedButton(*root, std::string("BtnMode") + captions[i], captions[i], kModeButton, at,
                                         UiBuild::kButton, UiBuild::kHeadingSize, [ref, i] {
                                             if (ref) ref->OnSelectMode(i);
                                         });
        view->BTN_MODES.emplace_back(&b);
    }
    GameObject& panel = UiBuild::Panel(*root, "ModePanel", {640.0f, 440.0f}, {190.0f, 20.0f});
    // The texts in this panel start empty. The builder fixes their place and style and leaves the
    // words to the view.
    view->LBL_MODE_NAME = &Heading(panel, "LBL_MODE_NAME", "", 40, {600.0f, 60.0f}, {0.0f, 170.0f}, UiBuild::kAccent);
    view->LBL_RULE = &UiBuild::Label(panel, "LBL_RULE", "", UiBuild::kBodySize, {580.0f, 150.0f}, {0.0f, 60.0f});
    UiBuild::Label(panel, "RewardCaption", "REWARD", UiBuild::kBodySize, {200.0f, 40.0f}, {-170.0f, -50.0f},
                   UiBuild::kTextQuiet);
    view->LBL_REWARD = &Heading(panel, "LBL_REWARD", "", UiBuild::kHeadingSize, {200.0f, 40.0f}, {20.0f, -50.0f},
                                UiBuild::kAccent);
    view->LBL_DIFFICULT = &Heading(panel, "LBL_DIFFICULT", "", UiBuild::kBodySize + 2, {360.0f, 40.0f},
                                   {-120.0f, -140.0f});
    Button& difficult = UiBuild::SizedButton(panel, "BTN_DIFFICULT", "CHANGE", {180.0f, 60.0f}, {190.0f, -140.0f},
                                             UiBuild::kButton, UiBuild::kBodySize,
                                             MenuLook::Call(view, &SelectModeView::OnDifficultChange));
    view->BTN_DIFFICULT = &difficult.gameObject();
    UiBuild::SizedButton(*root, "BtnGo", "GO!", kBigButton, {440.0f, -290.0f}, MenuLook::kGo, 40,
                         MenuLook::Call(view, &SelectModeView::OnGo));
    MenuLook::BackButton(*root, MenuLook::Call(view, &SelectModeView::OnBack));
    return root;
}

// ---------------------------------------------------------------- fighter selection

std::unique_ptr<GameObject> BuildCharacterItem() {
    // A tile is made without a parent, so unlike the widgets from UiBuild it gets its
    // RectTransform and size by hand.
    auto root = std::make_unique<GameObject>("CharacterItem");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    CharacterItem* item = root->AddComponent<CharacterItem>();
    // TileSprite caches both pictures, so all the tiles of a roster point at the same two sprites.
    item->SPR_NORMAL = MenuLook::TileSprite(false);
    item->SPR_ACTIVE = MenuLook::TileSprite(true);
    engine::Image& bg = UiBuild::Fill(*root, Color::White());
    bg.SetSprite(item->SPR_NORMAL);
    item->IMG_BG = &bg;
    Button* button = root->AddComponent<Button>();
    // The button reacts through the background picture. The images laid over it have raycasts off,
    // so they do not catch the click in its place.
    button->SetTargetGraphic(&bg);
    item->BTN_CHOOSE = button;
    // 88 in a tile of 100 leaves a margin of 6 on each side, where the background shows whether
    // the tile is chosen.
    GameObject& avatar = UiBuild::Centered(*root, "IMG_AVATAR", {88.0f, 88.0f}, {0.0f, 0.0f});
    engine::Image& face = UiBuild::Fill(avatar, Color::White());
    face.SetRaycastTarget(false);
    item->IMG_AVATAR = &face;
    GameObject& lock = UiBuild::Stretched(*root, "Lock_item");
    // Lies over the avatar, which was added earlier, and darkens it: alpha 150 of 255 covers about
    // 59% and keeps the face recognisable.
    UiBuild::Fill(lock, Color::FromBytes(6, 8, 20, 150)).SetRaycastTarget(false);
    // A small padlock: the shackle's three bars over the body.
    const Color steel = Color::FromBytes(200, 206, 228);
    // The side bars reach from y = 8 to 20. The body ends at 10 and the top bar starts at 18, so
    // the parts overlap by 2 and no gap shows. The top bar is 18 wide to meet the outer sides of
    // the two bars at -9 and 9.
    UiBuild::Fill(UiBuild::Centered(lock, "ShackleL", {4.0f, 12.0f}, {-7.0f, 14.0f}), steel).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(lock, "ShackleR", {4.0f, 12.0f}, {7.0f, 14.0f}), steel).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(lock, "ShackleT", {18.0f, 4.0f}, {0.0f, 20.0f}), steel).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(lock, "Body", {24.0f, 18.0f}, {0.0f, 1.0f}), steel).SetRaycastTarget(false);
    item->Lock_item = &lock;
    // The route markers sit on a strip along the bottom.
    auto marker = [&](const char* name, const char* text, Color color) -> GameObject& {
        // The four markers share one strip, from -48 to -26, so they would cover each other: show
        // one at a time.
        GameObject& m = UiBuild::Centered(*root, name, {96.0f, 22.0f}, {0.0f, -37.0f});
        UiBuild::Fill(m, color).SetRaycastTarget(false);
        UiBuild::Label(m, "Text", text, 15, {96.0f, 22.0f}, {0.0f, 0.0f}, UiBuild::kBackdrop)
            .SetFontStyle(engine::FontStyle::Bold);
        return m;
    };
    item->Coin = &marker("Coin", "ZENI", UiBuild::kAccent);
    item->Ads = &marker("Ads", "SPONSOR", Color::FromBytes(120, 220, 140));
    item->Price = &marker("Price", "SPECIAL", Color::FromBytes(190, 150, 255));
    item->Ruby = &marker("Ruby", "DIAMOND", Color::FromBytes(120, 200, 255));
    GameObject& trial = UiBuild::Centered(*root, "Trial", {56.0f, 22.0f}, {0.0f, 0.0f});
    // Centered placed it in the middle; now it hangs on the tile's upper left corner. With its
    // centre 30 right and 13 down, a 56 by 22 label keeps 2 units from both edges.
    RectOf(trial).SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    RectOf(trial).SetAnchoredPosition({30.0f, -13.0f});
    UiBuild::Fill(trial, Color::FromBytes(232, 52, 64)).SetRaycastTarget(false);
    UiBuild::Label(trial, "Text", "TRY", 15, {56.0f, 22.0f}, {0.0f, 0.0f}).SetFontStyle(engine::FontStyle::Bold);
    item->Trial = &trial;
    // A fresh tile shows neither a lock nor a marker. The code that fills the tile switches on
    // what applies to its fighter.
    for (GameObject* o : {item->Coin.Get(), item->Ads.Get(), item->Price.Get(), item->Ruby.Get(), item->Trial.Get(),
                          item->Lock_item.Get()}) {
        o->SetActive(false);
    }
    return root;
}

// The scrollable roster grid; returns the content rectangle the tiles go into.
engine::RectTransform& RosterGrid(GameObject& root, FighterSelectView& view, int columns, int visibleRows,
                                  glm::vec2 at) {
    // The cell comes from the view's own tile size and gap, so a screen that wants other values
    // has to set them before calling this, as BuildVersusView does.
    const float cell = view.tileSize * FighterSelectView::kTileScale + view.tileGap;
    const glm::vec2 size{cell * static_cast<float>(columns), cell * static_cast<float>(visibleRows)};
    // Stored so that the view can lay out its tiles in the number of columns the frame was sized
    // for.
    view.gridColumns = columns;
    // A panel 10 units larger on each side. It is a sibling created before the viewport, so it
    // stays behind the tiles and does not scroll with them.
    GameObject& frame = UiBuild::Panel(root, "RosterFrame", size + glm::vec2(20.0f), at);
    (void)frame;
    GameObject& viewport = UiBuild::Centered(root, "Roster", size, at);
    auto* scroll = viewport.AddComponent<engine::ScrollRect>();
    GameObject& content = UiBuild::Centered(viewport, "Content", {size.x, size.y}, {0.0f, 0.0f});
    engine::RectTransform& contentRect = RectOf(content);
    // Anchored along the viewport's upper edge with the pivot there too: when the list grows
    // taller it extends downwards and its first row stays in place. A width of 0 means no
    // difference from the viewport's width.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, size.y});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetContent(&contentRect);
    // The bar to the right of the grid.
    engine::Scrollbar* bar =
        &UiBuild::ListScrollbar(root, "RosterBar", {14.0f, size.y}, at + glm::vec2(size.x / 2 + 24.0f, 0.0f), 0.5f);
    // Set before the bar is connected and without notifying, so that giving it a start value does
    // not scroll anything.
    bar->SetValueWithoutNotify(1.0f);
    scroll->SetScrollbar(bar);
    view.fighterListContent = &contentRect;
    // Looked up when a roster is built, so Register must have run by then.
    view.characterItem = engine::Resources::LoadPrefab(MenuPrefabs::kTilePrefab);
    return contentRect;
}

// Builds a fighter's stand: a fixed holder that carries the widget, a stretched child with the
// picture, and a strip of floor. Keeping the picture in its own child lets it be scaled or
// mirrored without touching the holder's place or the floor.
FighterWidget& Figure(GameObject& root, const std::string& name, glm::vec2 at, bool mirrored) {
    GameObject& holder = UiBuild::Centered(root, name, {300.0f, 420.0f}, at);
    FighterWidget* widget = holder.AddComponent<FighterWidget>();
    GameObject& figure = UiBuild::Stretched(holder, "Figure");
    engine::Image& image = UiBuild::Fill(figure, Color::White());
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // A negative x scale flips the picture to face the other way.
    if (mirrored) figure.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // The breath scales the figure from its feet.
    RectOf(figure).SetPivot({0.5f, 0.0f});
    // Put back to zero after the pivot has moved to the lower edge, so that the figure's feet rest
    // on the bottom of the holder.
    RectOf(figure).SetAnchoredPosition({0.0f, 0.0f});
    widget->figure = &image;
    // The holder's lower edge is at -210 and this strip covers -220 to -204, so the feet stand
    // within it.
    GameObject& floor = UiBuild::Centered(holder, "Floor", {240.0f, 16.0f}, {0.0f, -212.0f});
    UiBuild::Fill(floor, Color::FromBytes(60, 74, 130, 160)).SetRaycastTarget(false);
    // It was added after the figure and would be drawn over the feet; as first sibling it goes
    // behind them.
    floor.transform().SetAsFirstSibling();
    return *widget;
}

std::unique_ptr<GameObject> BuildArcadeView() {
    auto root = MenuLook::Backdrop("ArcadeView");
    ArcadeView* view = root->AddComponent<ArcadeView>();
    const MenuLook::Bar bar = MenuLook::TopBar(*root, "SURVIVAL");
    view->txt_bar = bar.title;
    view->LBL_ZENIE = bar.zeni;
    UiBuild::Label(*root, "Caption", "YOUR FIGHTER", UiBuild::kBodySize, {360.0f, 30.0f}, {-450.0f, 250.0f},
                   UiBuild::kTextQuiet);
    view->charImage = &Figure(*root, "charImage", {-450.0f, 15.0f}, false);
    view->namePlayer = &Heading(*root, "namePlayer", "", UiBuild::kHeadingSize, {380.0f, 44.0f}, {-450.0f, -225.0f},
                                UiBuild::kAccent);
    // Six columns by four visible rows, in the view's default tile size. Further rows are reached
    // by scrolling.
    RosterGrid(*root, *view, 6, 4, {150.0f, 10.0f});
    UiBuild::SizedButton(*root, "BtnFight", "FIGHT!", kBigButton, {440.0f, -295.0f}, MenuLook::kGo, 36,
                         MenuLook::Call(view, &ArcadeView::OnFight));
    // The Ref is made inside the capture and tested at the click, so the button may outlive the
    // view.
    MenuLook::BackButton(*root, [ref = engine::Ref<ArcadeView>(view)] {
        if (ref) ref->OnBack();
    });
    return root;
}

std::unique_ptr<GameObject> BuildVersusView() {
    auto root = MenuLook::Backdrop("VersusView");
    VersusView* view = root->AddComponent<VersusView>();
    const MenuLook::Bar bar = MenuLook::TopBar(*root, "VERSUS");
    view->txt_bar = bar.title;
    view->LBL_ZENIE = bar.zeni;
    UiBuild::Label(*root, "CaptionP1", "YOU", UiBuild::kBodySize, {300.0f, 30.0f}, {-490.0f, 250.0f},
                   UiBuild::kTextQuiet);
    UiBuild::Label(*root, "CaptionP2", "OPPONENT", UiBuild::kBodySize, {300.0f, 30.0f}, {490.0f, 250.0f},
                   UiBuild::kTextQuiet);
    view->P1Image = &Figure(*root, "P1Image", {-490.0f, 15.0f}, false);
    // Mirrored, so the two fighters look in opposite directions.
    view->P2Image = &Figure(*root, "P2Image", {490.0f, 15.0f}, true);
    view->namePlayer = &Heading(*root, "namePlayer", "", UiBuild::kHeadingSize, {320.0f, 44.0f}, {-490.0f, -225.0f},
                                UiBuild::kAccent);
    view->nameEnemy = &Heading(*root, "nameEnemy", "", UiBuild::kHeadingSize, {320.0f, 44.0f}, {490.0f, -225.0f},
                               Color::FromBytes(255, 120, 110));
    // These must come before RosterGrid, which computes its cell from them; five smaller columns
    // have to fit between the two figures.
    view->tileSize = 90.0f;
    view->tileGap = 10.0f;
    RosterGrid(*root, *view, 5, 4, {0.0f, 30.0f});
    Button& p1 = UiBuild::SizedButton(*root, "P1DoneBtn", "CONFIRM FIGHTER", {320.0f, 72.0f}, {0.0f, -290.0f},
                                      MenuLook::kGo, UiBuild::kBodySize + 2,
                                      MenuLook::Call(view, &VersusView::OnP1ChooseDone));
    // Sits in exactly the same place as the first confirm button. One of the two may be active at
    // a time, so this one is hidden below until the first choice is made.
    Button& p2 = UiBuild::SizedButton(*root, "P2DoneBtn", "CONFIRM OPPONENT", {320.0f, 72.0f}, {0.0f, -290.0f},
                                      MenuLook::kGo, UiBuild::kBodySize + 2,
                                      MenuLook::Call(view, &VersusView::OnP2ChooseDone));
    view->P1DoneBtn = &p1.gameObject();
    view->P2DoneBtn = &p2.gameObject();
    p2.gameObject().SetActive(false);
    // The button's own caption stays empty because two labels lie over it, one for the idle state
    // and one for the draw. They fill the same box, so the view has to show them in turn.
    Button& random = UiBuild::SizedButton(*root, "BtnRandom", "", {200.0f, 60.0f}, {330.0f, -290.0f},
                                          UiBuild::kButton, UiBuild::kBodySize, MenuLook::Call(view, &VersusView::RandomNpc));
    view->BtnRandom = &random;
    view->LOCKRANDOM = &UiBuild::Label(random.gameObject(), "LOCKRANDOM", "RANDOM", UiBuild::kBodySize,
                                      {200.0f, 60.0f}, {0.0f, 0.0f})
                            .gameObject();
    view->UNLOCKRANDOM = &UiBuild::Label(random.gameObject(), "UNLOCKRANDOM", "DRAWING...", UiBuild::kBodySize,
                                        {200.0f, 60.0f}, {0.0f, 0.0f}, UiBuild::kAccent)
                              .gameObject();
    MenuLook::BackButton(*root, [ref = engine::Ref<VersusView>(view)] {
        if (ref) ref->OnBack();
    });
    return root;
}

// ---------------------------------------------------------------- fight preparation

std::unique_ptr<GameObject> BuildPrepareFightView() {
    auto root = MenuLook::Backdrop("PrepareFightView");
    PrepareFightView* view = root->AddComponent<PrepareFightView>();
    // The fighters wait beyond the left and right edges and slide in to 250 units from them.
    view->p1Image = &Figure(*root, "p1Image", {0.0f, -20.0f}, false);
    view->p2Image = &Figure(*root, "p2Image", {0.0f, -20.0f}, true);
    // Figure places its holder from the middle. Anchoring to the left edge instead makes the
    // distance hold for any screen width: at -200 a holder 300 wide ends 50 units outside. The
    // right side mirrors this.
    RectOf(view->p1Image->gameObject()).SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    RectOf(view->p1Image->gameObject()).SetAnchoredPosition({-200.0f, -20.0f});
    RectOf(view->p2Image->gameObject()).SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    RectOf(view->p2Image->gameObject()).SetAnchoredPosition({200.0f, -20.0f});
    Text& vs = Heading(*root, "Versus", "VS", 120, {300.0f, 150.0f}, {0.0f, 20.0f}, UiBuild::kAccent);
    vs.SetOutline(Color::FromBytes(120, 60, 10), {4.0f, -4.0f});
    UiBuild::Label(*root, "Loading", "GET READY", UiBuild::kHeadingSize, {500.0f, 50.0f}, {0.0f, -290.0f},
                   UiBuild::kTextQuiet);
    return root;
}

// ---------------------------------------------------------------- credits and tutorial

std::unique_ptr<GameObject> BuildCreditView() {
    auto root = MenuLook::Backdrop("CreditView");
    CreditView* view = root->AddComponent<CreditView>();
    // Without the balance, and the returned texts are dropped because nothing here changes the
    // title later.
    MenuLook::TopBar(*root, "CREDITS", false);
    GameObject& panel = UiBuild::Panel(*root, "Content", {820.0f, 460.0f}, {0.0f, 10.0f});
    Heading(panel, "Game", "AURA DUEL", 48, {760.0f, 70.0f}, {0.0f, 170.0f}, UiBuild::kAccent);
    UiBuild::Label(panel, "Lines",
                   "Design, code and art: the Aura Duel team\n"
                   "Fighters drawn from their own skeletons\n"
                   "Music and sound synthesized in the game\n"
                   "Built on our own engine with SDL2 and OpenAL Soft\n\n"
                   "Thank you for playing!",
                   UiBuild::kBodySize, {760.0f, 300.0f}, {0.0f, -20.0f});
    Button& close = MenuLook::BackButton(*root, MenuLook::Call(view, &CreditView::OnClose));
    (void)close;
    return root;
}

std::unique_ptr<GameObject> BuildTutorialView() {
    auto root = MenuLook::Backdrop("TutorialView");
    TutorialView* view = root->AddComponent<TutorialView>();
    MenuLook::TopBar(*root, "HOW TO PLAY", false);
    struct Page {
        const char* title;
        const char* body;
    };
    // The order here is the reading order: it sets the page numbers and the order of tutorialStep.
    // The total in the page number below is written out as 4, so a change in the number of pages
    // has to be made there as well.
    const Page pages[] = {
        {"MOVE AND FLY",
         "Walk and fly freely with the stick, the arrow keys or WASD.\nTap TELEPORT (Space) to appear next to your "
         "rival and strike."},
        {"ATTACK AND BLOCK",
         "ATK (J) chains combos of up to four hits.\nHold BLOCK (K) to guard; block at the last moment to counter."},
        {"KI AND SPECIALS",
         "Hold CHARGE (I) to fill your KI.\nSpend it on a blast (L), a dash strike (O) or your ultimate beam (P).\n"
         "Full KI lets you transform into a stronger form."},
        {"BEAM STRUGGLE",
         "When two beams meet, push with every tap of the push button.\nThe stronger beam wins the struggle."},
    };
    int i = 0;
    for (const Page& page : pages) {
        // The pages are stacked on the same spot, so the view has to show one and hide the rest.
        // Object names count from 0, the number the player sees from 1.
        GameObject& p = UiBuild::Panel(*root, "Page" + std::to_string(i), {900.0f, 420.0f}, {0.0f, 20.0f});
        Heading(p, "Title", page.title, 44, {840.0f, 64.0f}, {0.0f, 140.0f}, UiBuild::kAccent);
        UiBuild::Label(p, "Body", page.body, UiBuild::kBodySize + 2, {820.0f, 220.0f}, {0.0f, -20.0f});
        UiBuild::Label(p, "Number", std::to_string(i + 1) + " / 4", UiBuild::kBodySize, {200.0f, 30.0f},
                       {0.0f, -180.0f}, UiBuild::kTextQuiet);
        view->tutorialStep.emplace_back(&p);
        ++i;
    }
    // One pair of buttons serves all pages. They belong to the root, not to a page, and so stay
    // when the page changes.
    UiBuild::SizedButton(*root, "BtnNext", "NEXT  >", {240.0f, 64.0f}, {300.0f, -250.0f}, UiBuild::kButton,
                         UiBuild::kBodySize, MenuLook::Call(view, &TutorialView::OnNext));
    UiBuild::SizedButton(*root, "BtnPre", "<  PREVIOUS", {240.0f, 64.0f}, {-300.0f, -250.0f}, UiBuild::kButton,
                         UiBuild::kBodySize, MenuLook::Call(view, &TutorialView::OnPre));
    MenuLook::BackButton(*root, MenuLook::Call(view, &TutorialView::OnBack));
    return root;
}

// ---------------------------------------------------------------- settings panel

struct Switch {
    // Both parts belong to the panel the row was built in; the struct only carries them to the
    // caller, which stores them in the view.
    Text* label;
    GameObject* knob;
};

// Adds a caption, a clickable track with a knob, and a state text. The key names all four objects,
// so it must differ from row to row within a panel. The row is built in its ON state, with the
// knob 30 right of the middle and its edge at 53 of the track's 55; showing the real setting is
// left to the view.
Switch SwitchRow(GameObject& panel, const std::string& key, const std::string& caption, float y,
                 std::function<void()> onClick) {
    UiBuild::Label(panel, "Caption" + key, caption, UiBuild::kBodySize + 2, {300.0f, 50.0f}, {-150.0f, y},
                   UiBuild::kText, engine::TextAnchor::MiddleLeft);
    Button& track = UiBuild::SizedButton(panel, "Btn" + key, "", {110.0f, 46.0f}, {110.0f, y}, UiBuild::kButtonQuiet,
                                         UiBuild::kBodySize, std::move(onClick));
    GameObject& knob = UiBuild::Centered(track.gameObject(), key, {46.0f, 40.0f}, {30.0f, 0.0f});
    // The knob lies on the track, so without this it would catch clicks meant for the button.
    UiBuild::Fill(knob, UiBuild::kAccent).SetRaycastTarget(false);
    Text& label = Heading(panel, "LBL_" + key, "ON", UiBuild::kBodySize, {100.0f, 46.0f}, {230.0f, y});
    return {&label, &knob};
}

// The progress panel of the settings: the code, the keypad that types one, what it would change.
void BuildProgressPanel(GameObject& root, SettingView* view) {
    GameObject& panel = UiBuild::Panel(root, "Progress", {1040.0f, 680.0f}, {0.0f, 0.0f});
    view->PANEL_PROGRESS = &panel;
    view->LBL_PROGRESS_TITLE = &Heading(panel, "Title", "PROGRESS", 40, {900.0f, 56.0f}, {0.0f, 300.0f}, UiBuild::kAccent);
    view->LBL_CODE = &Heading(panel, "LBL_CODE", " ", 26, {980.0f, 76.0f}, {0.0f, 235.0f});
    GameObject& keypad = UiBuild::Centered(panel, "Keypad", {1000.0f, 300.0f}, {0.0f, 50.0f});
    view->KEYPAD = &keypad;
    // One Ref for all the keys; each key's lambda takes its own copy along with its character.
    engine::Ref<SettingView> ref(view);
    const std::string_view alphabet = ProgressCode::Alphabet();
    // The keypad follows the code's alphabet, so a change there changes the keys too. There is
    // room for four rows of eight: the fourth ends at -88 and the action buttons start at -99, so
    // more than 32 characters would run into them.
    for (size_t i = 0; i < alphabet.size(); ++i) {
        const char c = alphabet[i];
        // Eight keys to a row. Key 10 is in column 2 of row 1: x = -297 + 170 = -127 and y = 110 -
        // 58 = 52. The row is an integer division, so the cast has to come after it.
        const glm::vec2 at{-297.0f + 85.0f * static_cast<float>(i % 8), 110.0f - 58.0f * static_cast<float>(i / 8)};
        UiBuild::SizedButton(keypad, std::string("Key_") + c, std::string(1, c), {74.0f, 48.0f}, at, UiBuild::kButton,
                             UiBuild::kBodySize, [ref, c] {
                                 if (ref) ref->OnCodeKey(c);
                             });
    }
    // The keypad's bottom row as a table. Apart from the handler and the x position the buttons
    // are alike.
    struct Action {
        const char* name;
        const char* caption;
        void (SettingView::*handler)();
        float x;
    };
    const Action actions[] = {
        {"BtnCodeDelete", "DELETE", &SettingView::OnCodeDelete, -345.0f},
        {"BtnCodeClear", "CLEAR", &SettingView::OnCodeClear, -115.0f},
        {"BtnCodeFile", "FROM FILE", &SettingView::OnCodeFromFile, 115.0f},
        {"BtnCodeCheck", "CHECK", &SettingView::OnCodeCheck, 345.0f},
    };
    for (const Action& a : actions) {
        // The handler also picks the colour: the button that checks the code stands out, the
        // others stay quiet. The row belongs to the keypad, so hiding the keypad hides it too.
        UiBuild::SizedButton(keypad, a.name, a.caption, {200.0f, 52.0f}, {a.x, -125.0f},
                             a.handler == &SettingView::OnCodeCheck ? MenuLook::kGo : UiBuild::kButtonQuiet,
                             UiBuild::kBodySize, MenuLook::Call(view, a.handler));
    }
    view->LBL_PROGRESS_INFO = &UiBuild::Label(panel, "LBL_PROGRESS_INFO", " ", 18, {980.0f, 150.0f}, {0.0f, -200.0f},
                                              UiBuild::kText, engine::TextAnchor::UpperCenter);
    Button& apply = UiBuild::SizedButton(panel, "BtnApply", "APPLY", {200.0f, 56.0f}, {130.0f, -295.0f}, MenuLook::kGo,
                                         UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnApplyProgress));
    // The view gets the whole object rather than the Button, so it can switch the button off and
    // on as a unit.
    view->BTN_APPLY = &apply.gameObject();
    Button& back = UiBuild::SizedButton(panel, "BtnProgressBack", "BACK", {200.0f, 56.0f}, {-130.0f, -295.0f},
                                        UiBuild::kButtonQuiet, UiBuild::kBodySize,
                                        MenuLook::Call(view, &SettingView::OnProgressBack));
    back.SetBackButton(true);
    // Starts closed; the view opens it through PANEL_PROGRESS. Hiding comes last, once the
    // contents are in place.
    panel.SetActive(false);
}

// The controls screen of the settings: one row per fight control, its key and controller button.
void BuildControlsPanel(GameObject& root, SettingView* view) {
    GameObject& panel = UiBuild::Panel(root, "Controls", {1040.0f, 680.0f}, {0.0f, 0.0f});
    view->PANEL_CONTROLS = &panel;
    Heading(panel, "Title", "CONTROLS", 40, {900.0f, 56.0f}, {0.0f, 300.0f}, UiBuild::kAccent);
    UiBuild::Label(panel, "HeadKeyboard", "KEYBOARD", UiBuild::kBodySize, {240.0f, 30.0f}, {20.0f, 252.0f},
                   UiBuild::kTextQuiet);
    UiBuild::Label(panel, "HeadController", "CONTROLLER", UiBuild::kBodySize, {240.0f, 30.0f}, {290.0f, 252.0f},
                   UiBuild::kTextQuiet);
    engine::Ref<SettingView> ref(view);
    // The rows follow this list, and a control's position in it is what ties together its row, its
    // entries in LBL_KEYS and LBL_PADS and the index given to OnRemap.
    const auto& controls = ControlsMap::Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const int index = static_cast<int>(i);
        // Rows are 37 apart. Row 11 lies at -195 and ends at -212, and the info line starts at
        // -218, so the panel has room for twelve rows.
        const float y = 212.0f - 37.0f * static_cast<float>(i);
        const std::string id = controls[i].id;
        std::string key;
        // Signs in an id are spelled as letters in the object names: an id ending in - gets N and
        // one ending in + gets P, so a pair that differs only by its sign still has two names.
        for (const char c : id) key += (c == '-' ? 'N' : c == '+' ? 'P' : c);
        UiBuild::Label(panel, "Caption" + key, controls[i].caption, UiBuild::kBodySize, {300.0f, 34.0f}, {-300.0f, y},
                       UiBuild::kText, engine::TextAnchor::MiddleLeft);
        // The false tells OnRemap that the keyboard binding is meant; the controller button below
        // passes true.
        Button& k = UiBuild::SizedButton(panel, "BtnKey" + key, "-", {240.0f, 33.0f}, {20.0f, y}, UiBuild::kButton, 18,
                                         [ref, index] {
                                             if (ref) ref->OnRemap(index, false);
                                         });
        // SizedButton creates the caption itself, so its Text is fetched from the button's
        // children for the view to write the key's name into.
        view->LBL_KEYS.emplace_back(k.gameObject().GetComponentInChildren<Text>());
        if (controls[i].keyboardOnly) {
            // A plain label instead of a button, since this control's pad input cannot be changed.
            // It still goes into LBL_PADS, or the entries after it would no longer match their
            // rows.
            view->LBL_PADS.emplace_back(&UiBuild::Label(panel, "LBL_PAD" + key, "STICK / D-PAD", 18, {240.0f, 33.0f},
                                                        {290.0f, y}, UiBuild::kTextQuiet));
        } else {
            Button& p = UiBuild::SizedButton(panel, "BtnPad" + key, "-", {240.0f, 33.0f}, {290.0f, y}, UiBuild::kButton,
                                             18, [ref, index] {
                                                 if (ref) ref->OnRemap(index, true);
                                             });
            view->LBL_PADS.emplace_back(p.gameObject().GetComponentInChildren<Text>());
        }
    }
    view->LBL_CONTROLS_INFO = &UiBuild::Label(panel, "LBL_CONTROLS_INFO", " ", 18, {980.0f, 44.0f}, {0.0f, -240.0f});
    UiBuild::SizedButton(panel, "BtnControlsReset", "RESET TO DEFAULTS", {280.0f, 56.0f}, {150.0f, -295.0f},
                         UiBuild::kButtonQuiet, UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnControlsReset));
    Button& back = UiBuild::SizedButton(panel, "BtnControlsBack", "BACK", {200.0f, 56.0f}, {-150.0f, -295.0f},
                                        UiBuild::kButtonQuiet, UiBuild::kBodySize,
                                        MenuLook::Call(view, &SettingView::OnControlsBack));
    back.SetBackButton(true);
    // Closed until the view opens it, like the progress panel.
    panel.SetActive(false);
}

std::unique_ptr<GameObject> BuildSettingDialog() {
    auto root = UiBuild::StretchedRoot("OnSetting");
    // The dimming covers the whole screen and keeps its raycasts, so clicks beside the panel do
    // not reach the menu behind.
    UiBuild::Fill(*root, UiBuild::kDim);
    GameObject& content = UiBuild::Panel(*root, "Content", {680.0f, 660.0f}, {0.0f, 0.0f});
    // Added to the root and not to the content panel: the view stays on an active object while
    // PANEL_MAIN is hidden in favour of another panel.
    SettingView* view = root->AddComponent<SettingView>();
    view->PANEL_MAIN = &content;
    Heading(content, "Title", "SETTINGS", 44, {600.0f, 60.0f}, {0.0f, 280.0f}, UiBuild::kAccent);
    // The four switch rows are 60 apart, from 205 down to 25, and the touch row continues the
    // spacing at -35.
    const Switch sound = SwitchRow(content, "SOUND", "SOUND", 205.0f, MenuLook::Call(view, &SettingView::OnSoundChange));
    const Switch music = SwitchRow(content, "MUSIC", "MUSIC", 145.0f, MenuLook::Call(view, &SettingView::OnMusicChange));
    const Switch vibrate =
        SwitchRow(content, "VIBRATE", "VIBRATION", 85.0f, MenuLook::Call(view, &SettingView::OnVibrateChange));
    const Switch full =
        SwitchRow(content, "FULLSCREEN", "FULLSCREEN", 25.0f, MenuLook::Call(view, &SettingView::OnFullscreenChange));
    view->LBL_SOUND = sound.label;
    view->SOUND = sound.knob;
    view->LBL_MUSIC = music.label;
    view->MUSIC = music.knob;
    view->LBL_VIBRATE = vibrate.label;
    view->VIBRATE = vibrate.knob;
    view->LBL_FULLSCREEN = full.label;
    view->FULLSCREEN = full.knob;
    UiBuild::Label(content, "CaptionTOUCH", "TOUCH CONTROLS", UiBuild::kBodySize + 2, {300.0f, 50.0f},
                   {-150.0f, -35.0f}, UiBuild::kText, engine::TextAnchor::MiddleLeft);
    Button& touch = UiBuild::SizedButton(content, "BtnTOUCH", "", {220.0f, 46.0f}, {165.0f, -35.0f}, UiBuild::kButton,
                                         UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnTouchControlsChange));
    // The button is built without a caption; the view writes the current touch mode into this
    // text.
    view->LBL_TOUCH = touch.gameObject().GetComponentInChildren<Text>();
    UiBuild::SizedButton(content, "BtnExportProgress", "EXPORT PROGRESS", {280.0f, 52.0f}, {-150.0f, -105.0f},
                         UiBuild::kButton, UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnExportProgress));
    UiBuild::SizedButton(content, "BtnImportProgress", "IMPORT PROGRESS", {280.0f, 52.0f}, {150.0f, -105.0f},
                         UiBuild::kButton, UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnImportProgress));
    UiBuild::SizedButton(content, "BtnControls", "CONTROLS", {280.0f, 52.0f}, {-150.0f, -170.0f}, UiBuild::kButton,
                         UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnControls));
    UiBuild::SizedButton(content, "BtnTouchLayout", "TOUCH LAYOUT", {280.0f, 52.0f}, {150.0f, -170.0f},
                         UiBuild::kButton, UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnTouchLayout));
    UiBuild::SizedButton(content, "BtnHelp", "HELP", {180.0f, 60.0f}, {-200.0f, -255.0f}, UiBuild::kButton,
                         UiBuild::kBodySize, MenuLook::Call(view, &SettingView::HELP));
    UiBuild::SizedButton(content, "BtnCredit", "CREDITS", {180.0f, 60.0f}, {0.0f, -255.0f}, UiBuild::kButton,
                         UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnCredit));
    UiBuild::SizedButton(content, "BtnClose", "CLOSE", {180.0f, 60.0f}, {200.0f, -255.0f}, UiBuild::kButtonQuiet,
                         UiBuild::kBodySize, MenuLook::Call(view, &SettingView::OnClose));
    // The sub-panels are siblings created after the main panel, so they lie over it when shown. At
    // 1040 by 680 they cover its 680 by 660 completely.
    BuildProgressPanel(*root, view);
    BuildControlsPanel(*root, view);
    // Gets the main panel as well as the root, and its result is kept so that the view can reach
    // the editor.
    view->TOUCH_LAYOUT = &TouchLayoutPanel::Build(*root, content);
    return root;
}

// Files a builder under the view prefix plus its name, while the prefab itself carries the bare
// name. A screen is therefore found only by the prefixed name.
void RegisterView(const std::string& name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(MenuCanvasPrefab::kViewPrefix + name, engine::Prefab(name, std::move(builder)));
}

}  // namespace

void MenuPrefabs::Register() {
    // The tile goes in first and under its own key, with no prefix: the roster screens load it
    // while they are being built.
    engine::Resources::RegisterPrefab(kTilePrefab, engine::Prefab("CharacterItem", BuildCharacterItem));
    RegisterView("MenuView", BuildMenuView);
    RegisterView("SelectModeView", BuildSelectModeView);
    RegisterView("ArcadeView", BuildArcadeView);
    RegisterView("VersusView", BuildVersusView);
    RegisterView("PrepareFightView", BuildPrepareFightView);
    RegisterView("CreditView", BuildCreditView);
    RegisterView("TutorialView", BuildTutorialView);
    // Settings use the dialog prefix, so they cannot go through RegisterView.
    engine::Resources::RegisterPrefab(std::string(MenuCanvasPrefab::kDialogPrefix) + "OnSetting",
                                      engine::Prefab("OnSetting", BuildSettingDialog));
}

}  // namespace content
