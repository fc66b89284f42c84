/*
 * Builds the story mode screen in code: a sliding level map with a page per chapter, an opponent
 * dialog, a fighter list and a loading overlay. Build creates a root outside the scene, and the
 * helpers hang objects under it while storing pointers to them in the components that drive the
 * screen. Presses return to those components through the callbacks made by Call. Creation order
 * matters, because later siblings draw over earlier ones and some parts are found by child index
 * or list position. The scene receives the tree once it is complete.
 */
#include "game/content/story/StoryScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/content/battle/HudArt.h"
#include "game/content/boot/UiBuild.h"
#include "game/match/story/DialogEnemyStory.h"
#include "game/match/story/LevelStoryController.h"
#include "game/match/story/StoryController.h"
#include "game/match/story/StoryFighterTile.h"
#include "game/match/story/StoryLevels.h"
#include "game/match/story/StoryList.h"
#include "game/match/story/StoryMapNavigation.h"
#include "game/ui/ModalPanel.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

// The look and wording of one chapter page. The entries of kChapters are filled by position, so a
// new field must be added in the same place in each of them.
struct Chapter {
    const char* title;
    const char* name;
    Color backdrop;
    Color glow;
    Color face;
};

// Indexed by the zero-based chapter number. The glows have an alpha of 40 out of 255, so the
// backdrop shows through and two overlapping lights stay soft.
constexpr Chapter kChapters[StoryLevels::kChapterCount] = {
    {"CHAPTER 1", "THE FIRST TRIALS", Color::FromBytes(46, 30, 24), Color::FromBytes(255, 140, 60, 40),
     Color::FromBytes(226, 128, 58)},
    {"CHAPTER 2", "STORM OVER THE CITY", Color::FromBytes(16, 30, 54), Color::FromBytes(80, 170, 255, 40),
     Color::FromBytes(64, 150, 230)},
    {"CHAPTER 3", "BEYOND THE STARS", Color::FromBytes(34, 18, 52), Color::FromBytes(190, 110, 255, 40),
     Color::FromBytes(150, 90, 220)},
    {"CHAPTER 4", "THE FINAL AURA", Color::FromBytes(52, 12, 18), Color::FromBytes(255, 70, 70, 40),
     Color::FromBytes(210, 56, 64)},
};

constexpr Color kClosedFace = Color::FromBytes(52, 56, 72);
constexpr Color kClosedText = Color::FromBytes(120, 126, 150);
constexpr Color kBossFace = Color::FromBytes(236, 62, 48);
constexpr Color kRim = Color::FromBytes(18, 20, 32);
constexpr Color kStarDim = Color::FromBytes(40, 42, 58, 220);
constexpr Color kStarLit = Color::FromBytes(255, 214, 70);
constexpr Color kPathDot = Color::FromBytes(255, 255, 255, 70);
constexpr Color kFight = Color::FromBytes(210, 70, 50);
constexpr Color kLampOff = Color::FromBytes(60, 64, 80);
constexpr Color kLampOn = Color::FromBytes(120, 230, 120);
constexpr float kButtonSize = 92.0f;  // canvas units
constexpr float kBossSize = 118.0f;   // canvas units
// PathPoint never rises above 90, which leaves room for a level's stars beneath the title and the
// name under it.
constexpr float kMapTop = 250.0f;     // canvas units above the centre: the page's path stays below the title

// Binds a member function to its object as a click handler. The handler keeps a Ref instead of the
// bare pointer and tests it at each call, so a press that comes when the Ref is empty is ignored.
template <class T, class Handler>
std::function<void()> Call(T* target, Handler handler) {
    engine::Ref<T> ref(target);
    return [ref, handler] {
        if (ref) (ref.Get()->*handler)();
    };
}

// The cast is unchecked: the object must have a RectTransform as its transform, as the UI objects
// built here do.
engine::RectTransform& Rect(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

// Where level k of a page sits: a winding road from the left edge to the boss on the right.
glm::vec2 PathPoint(int k) {
    // Levels are 130 units apart: level 0 is at x = -520, level 1 at -390, level 2 at -260.
    const float x = -520.0f + 130.0f * static_cast<float>(k);
    // The sine keeps y between -170 and 90. Level 0 gets 130 * sin(0.3) - 40, about -2, and level
    // 1 gets 130 * sin(1.25) - 40, about 83.
    const float y = 130.0f * std::sin(static_cast<float>(k) * 0.95f + 0.3f) - 40.0f;
    return {x, y};
}

// Adds a tinted sprite that takes no raycasts, so decoration laid over a button leaves the presses
// to the button. The image is returned so that callers can reach its object, for example to hide
// it.
engine::Image& Picture(GameObject& parent, std::string name, const std::shared_ptr<engine::Sprite>& sprite,
                       glm::vec2 size, glm::vec2 offset, Color color) {
    engine::Image& image = UiBuild::Fill(UiBuild::Centered(parent, std::move(name), size, offset), color);
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

// A level button; its children by index are the ones the level map marks.
GameObject& LevelButton(GameObject& page, StoryList& list, int level, const Chapter& chapter) {
    // The boss level differs in size, face colour, number size and caption, but has the same
    // children in the same order, so code that indexes them needs no special case.
    const bool boss = StoryLevels::IsBoss(level);
    const float size = boss ? kBossSize : kButtonSize;
    // The level number runs through all chapters, while the position is counted within the page.
    // The remainder puts the first level of each chapter at PathPoint(0).
    GameObject& object = UiBuild::Centered(page, "Level" + std::to_string(level), {size, size},
                                           PathPoint(level % StoryLevels::kLevelsPerChapter));
    // The rim is the button's own graphic and stays a raycast target, so it takes the presses that
    // the pictures above it let through. The discs on it are 10 units smaller, which leaves a
    // 5-unit edge visible.
    engine::Image& rim = UiBuild::Fill(object, kRim);
    rim.SetSprite(HudArt::Disc());
    engine::Button* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(&rim);
    engine::Ref<StoryList> target(&list);
    // The level is captured by value, so each button keeps its own number after the building loop
    // has moved on.
    button->onClick().AddListener([target, level] {
        if (target) target->ChooseStoryLevel(level);
    });
    // Levels count from 0 in code and from 1 on screen: level 0 shows "1".
    const std::string number = std::to_string(level + 1);
    // 0: the level being played, a glowing ring around the button.
    Picture(object, "Current", HudArt::Ring(), glm::vec2(size + 34.0f), {0.0f, 0.0f}, UiBuild::kAccent)
        .gameObject()
        .SetActive(false);
    // 1: closed.
    GameObject& closed = Picture(object, "Closed", HudArt::Disc(), glm::vec2(size - 10.0f), {0.0f, 0.0f}, kClosedFace)
                             .gameObject();
    UiBuild::Label(closed, "Number", number, boss ? 34 : 28, glm::vec2(size), {0.0f, 0.0f}, kClosedText)
        .SetFontStyle(engine::FontStyle::Bold);
    // 2: open.
    GameObject& open =
        Picture(object, "Open", HudArt::Disc(), glm::vec2(size - 10.0f), {0.0f, 0.0f}, boss ? kBossFace : chapter.face)
            .gameObject();
    engine::Text& openNumber = UiBuild::Label(open, "Number", number, boss ? 38 : 32, glm::vec2(size), {0.0f, 0.0f});
    openNumber.SetFontStyle(engine::FontStyle::Bold);
    openNumber.SetOutline(Color::Black(), {2.0f, -2.0f});
    // Open starts hidden and Closed stays visible, which agrees with the button being made
    // non-interactable below.
    open.SetActive(false);
    // 3: the caption under the button.
    engine::Text& caption = UiBuild::Label(object, "Caption", boss ? "BOSS" : "", 20, {140.0f, 26.0f},
                                           {0.0f, -size / 2.0f - 18.0f}, boss ? kBossFace : UiBuild::kTextQuiet);
    caption.SetFontStyle(engine::FontStyle::Bold);
    caption.SetOutline(Color::Black(), {1.0f, -1.0f});
    // 4-6: the three empty star slots; 7-9: the stars earned, over them.
    const glm::vec2 stars[3] = {{-30.0f, size / 2.0f + 20.0f}, {0.0f, size / 2.0f + 30.0f}, {30.0f, size / 2.0f + 20.0f}};
    // The slots and the stars need separate loops. A single loop would alternate them and break
    // the child order of 4-6 for slots and 7-9 for stars.
    for (int s = 0; s < 3; ++s) Picture(object, "StarSlot" + std::to_string(s), HudArt::Star(), {28.0f, 28.0f}, stars[s], kStarDim);
    for (int s = 0; s < 3; ++s) {
        Picture(object, "Star" + std::to_string(s), HudArt::Star(), {28.0f, 28.0f}, stars[s], kStarLit).gameObject().SetActive(false);
    }
    // A level can't be pressed until other code enables its button.
    button->SetInteractable(false);
    return object;
}

// Builds one page of the map and appends its level buttons to the list. Calls must go in chapter
// order, starting at 0, so that an index in ListLevel equals the level number.
void ChapterPage(GameObject& strip, StoryList& list, int chapterIndex) {
    const Chapter& chapter = kChapters[chapterIndex];
    // Pages sit side by side on the strip: chapter 0 at x = 0, chapter 1 one page width to the
    // right, and so on. Sliding the strip left by one width brings up the next page.
    GameObject& page = UiBuild::Centered(strip, "Chapter" + std::to_string(chapterIndex + 1), {StoryScene::kPageWidth, 720.0f},
                                         {StoryScene::kPageWidth * static_cast<float>(chapterIndex), 0.0f});
    UiBuild::Fill(page, chapter.backdrop).SetRaycastTarget(false);
    // Soft lights behind the road.
    Picture(page, "GlowA", HudArt::Disc(), {760.0f, 520.0f}, {-300.0f, 60.0f}, chapter.glow);
    Picture(page, "GlowB", HudArt::Disc(), {620.0f, 460.0f}, {360.0f, -80.0f}, chapter.glow);
    engine::Text& title = UiBuild::Label(page, "Title", chapter.title, UiBuild::kHeadingSize, {600.0f, 40.0f},
                                         {-300.0f, kMapTop}, UiBuild::kAccent, engine::TextAnchor::MiddleLeft);
    title.SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(page, "Name", chapter.name, UiBuild::kBodySize, {600.0f, 34.0f}, {-300.0f, kMapTop - 36.0f},
                   UiBuild::kText, engine::TextAnchor::MiddleLeft);
    // The road: dots between neighbouring levels.
    for (int k = 0; k + 1 < StoryLevels::kLevelsPerChapter; ++k) {
        // The loop stops one level early because each pass joins a level to the next one, and the
        // last has no neighbour on this page.
        const glm::vec2 a = PathPoint(k);
        const glm::vec2 b = PathPoint(k + 1);
        for (int d = 1; d <= 4; ++d) {
            // The fractions are 0.2, 0.4, 0.6 and 0.8, leaving out both ends, where the buttons
            // sit. Between levels 0 and 1 the dots fall at x = -494, -468, -442 and -416.
            const float t = static_cast<float>(d) / 5.0f;
            Picture(page, "Road", HudArt::Disc(), {10.0f, 10.0f}, a + (b - a) * t, kPathDot);
        }
    }
    // The buttons are made after the glows and the road so that they draw on top of them.
    for (int k = 0; k < StoryLevels::kLevelsPerChapter; ++k) {
        // Turns the place on the page into the number that runs through all chapters, which
        // ChooseStoryLevel receives on a press.
        const int level = chapterIndex * StoryLevels::kLevelsPerChapter + k;
        list.ListLevel.emplace_back(&LevelButton(page, list, level, chapter));
    }
}

// Builds the bar that goes with the map's pages. The handle is nested in a sliding area within the
// track, and the bar gets it both as the graphic to tint and as the rectangle to move.
engine::Scrollbar& MapScrollbar(GameObject& panel) {
    GameObject& track = UiBuild::Centered(panel, "Scrollbar", {560.0f, 18.0f}, {-210.0f, -330.0f});
    UiBuild::Fill(track, Color::FromBytes(0, 0, 0, 140));
    engine::Scrollbar* bar = track.AddComponent<engine::Scrollbar>();
    GameObject& handleArea = UiBuild::Stretched(track, "Sliding Area");
    GameObject& handle = UiBuild::Stretched(handleArea, "Handle");
    engine::Image& knob = UiBuild::Fill(handle, UiBuild::kAccent);
    bar->SetTargetGraphic(&knob);
    bar->SetHandleRect(&Rect(handle));
    bar->SetDirection(engine::Scrollbar::Direction::LeftToRight);
    // The handle covers a quarter of the track, 140 of its 560 units. This share is written by
    // hand, so it does not follow a change of kChapterCount.
    bar->SetSize(0.25f);
    // One step per chapter makes the bar stop at whole pages.
    bar->SetNumberOfSteps(StoryLevels::kChapterCount);
    return *bar;
}

// The three booster rows of the opponent panel.
void BoosterRows(GameObject& panel, DialogEnemyStory& dialog) {
    // The names, the handlers and the dialog's arrays share one index: 0 is power, 1 health, 2
    // energy. Reordering one of them without the others would make a row switch a different
    // booster from the one it names.
    const char* names[DialogEnemyStory::kBoosters] = {"POWER +30%", "HEALTH +30%", "ENERGY +30%"};
    void (DialogEnemyStory::*toggles[DialogEnemyStory::kBoosters])() = {&DialogEnemyStory::BTNpower,
                                                                       &DialogEnemyStory::BTNHP, &DialogEnemyStory::BTNKI};
    for (int i = 0; i < DialogEnemyStory::kBoosters; ++i) {
        // The rows are 64 units apart, at y = 10, -54 and -118; at 56 units high they leave gaps
        // of 8.
        const float y = 10.0f - 64.0f * static_cast<float>(i);
        GameObject& row = UiBuild::Centered(panel, "Booster" + std::to_string(i), {460.0f, 56.0f}, {150.0f, y});
        GameObject& lampObject = UiBuild::Centered(row, "Lamp", {26.0f, 26.0f}, {-210.0f, 0.0f});
        engine::Image& lampFace = UiBuild::Fill(lampObject, Color::White());
        lampFace.SetSprite(HudArt::Disc());
        lampFace.SetRaycastTarget(false);
        // The lamp is a button used as an indicator: its interactable flag selects the lit or the
        // dark colour. The three enabled states share one colour so that a lit lamp looks the same
        // in each. Its face takes no raycasts, so it isn't pressed itself.
        engine::Button* lamp = lampObject.AddComponent<engine::Button>();
        lamp->SetTargetGraphic(&lampFace);
        engine::ColorBlock lampColors = lamp->colors();
        lampColors.normal = kLampOn;
        lampColors.highlighted = kLampOn;
        lampColors.pressed = kLampOn;
        lampColors.disabled = kLampOff;
        lamp->SetColors(lampColors);
        // Boosters start switched off, so the lamp starts dark.
        lamp->SetInteractable(false);
        dialog.IconBooter[static_cast<size_t>(i)] = lamp;
        UiBuild::Label(row, "Name", names[i], UiBuild::kBodySize, {220.0f, 40.0f}, {-84.0f, 0.0f}, UiBuild::kText,
                       engine::TextAnchor::MiddleLeft);
        dialog.QUANTILY[static_cast<size_t>(i)] =
            &UiBuild::Label(row, "Stock", "0", UiBuild::kBodySize, {60.0f, 40.0f}, {50.0f, 0.0f}, UiBuild::kAccent,
                            engine::TextAnchor::MiddleRight);
        engine::Button& toggle =
            UiBuild::ButtonWithCaption(row, "Toggle", DialogEnemyStory::kUse, {160.0f, 0.0f}, UiBuild::kButton,
                                       Call(&dialog, toggles[i]));
        Rect(toggle.gameObject()).SetSizeDelta({130.0f, 48.0f});
        dialog.Btn_Booter[static_cast<size_t>(i)] = &toggle;
        // Relies on ButtonWithCaption making the caption the button's first child. The dialog
        // keeps this text so that it can change the wording on the button.
        dialog.TxTBtn[static_cast<size_t>(i)] = toggle.gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    }
    UiBuild::Label(panel, "StockHeading", "IN STOCK", 18, {120.0f, 24.0f}, {170.0f, 56.0f}, UiBuild::kTextQuiet,
                   engine::TextAnchor::MiddleRight);
}

// Builds the dialog shown for a chosen level. Two components share it: StoryList gets the
// portrait, name, HP and KI fields, while DialogEnemyStory gets the booster controls. The returned
// object is the full-screen dim layer, so showing or hiding it affects the whole dialog.
GameObject& OpponentPanel(GameObject& root, StoryList& list) {
    GameObject& dim = UiBuild::Stretched(root, "DialogEnemy");
    UiBuild::Fill(dim, UiBuild::kDim);  // catches taps outside the panel
    // The component sits on the dim layer, not on the panel, because Build looks it up on the
    // object returned from here.
    DialogEnemyStory* dialog = dim.AddComponent<DialogEnemyStory>();
    GameObject& panel = UiBuild::Panel(dim, "Panel", {900.0f, 500.0f}, {0.0f, 0.0f});
    UiBuild::Fill(UiBuild::Centered(panel, "PortraitBack", {280.0f, 380.0f}, {-290.0f, 20.0f}), UiBuild::kBackdrop)
        .SetRaycastTarget(false);
    engine::Image& portrait = UiBuild::Fill(UiBuild::Centered(panel, "P1Image", {260.0f, 370.0f}, {-290.0f, 20.0f}),
                                            Color::White());
    portrait.SetRaycastTarget(false);
    list.P1Image = &portrait;
    UiBuild::Label(panel, "Heading", "YOUR OPPONENT", 20, {400.0f, 30.0f}, {150.0f, 206.0f}, UiBuild::kTextQuiet);
    engine::Text& name = UiBuild::Label(panel, "NameEnemy", "", 40, {460.0f, 50.0f}, {150.0f, 170.0f}, UiBuild::kAccent);
    name.SetFontStyle(engine::FontStyle::Bold);
    list.NameEnemy = &name;
    UiBuild::Label(panel, "HPCaption", "HP", UiBuild::kBodySize, {80.0f, 36.0f}, {10.0f, 118.0f}, UiBuild::kTextQuiet);
    list.HP = &UiBuild::Label(panel, "HP", "0", 30, {130.0f, 36.0f}, {100.0f, 118.0f}, UiBuild::kText,
                              engine::TextAnchor::MiddleLeft);
    UiBuild::Label(panel, "KICaption", "KI", UiBuild::kBodySize, {80.0f, 36.0f}, {200.0f, 118.0f}, UiBuild::kTextQuiet);
    list.KI = &UiBuild::Label(panel, "KI", "0", 30, {130.0f, 36.0f}, {290.0f, 118.0f}, UiBuild::kText,
                              engine::TextAnchor::MiddleLeft);
    UiBuild::Fill(UiBuild::Centered(panel, "Divider", {440.0f, 2.0f}, {150.0f, 84.0f}), UiBuild::kPanelEdge)
        .SetRaycastTarget(false);
    UiBuild::Label(panel, "BoostersHeading", "BOOSTERS", 20, {200.0f, 28.0f}, {10.0f, 56.0f},
                   UiBuild::kTextQuiet, engine::TextAnchor::MiddleLeft);
    BoosterRows(panel, *dialog);
    // BACK goes to the list, which closes the dialog, while FIGHT! goes to the dialog component,
    // which holds the booster controls.
    UiBuild::ButtonWithCaption(panel, "BTN_CLOSE", "BACK", {40.0f, -200.0f}, UiBuild::kButtonQuiet,
                               Call(&list, &StoryList::CloseDialog));
    engine::Button& fight =
        UiBuild::ButtonWithCaption(panel, "BTN_FIGHT", "FIGHT!", {270.0f, -200.0f}, kFight, Call(dialog, &DialogEnemyStory::OnNext));
    (void)fight;
    // Hidden only after its parts are wired; the map is what shows first.
    dim.SetActive(false);
    return dim;
}

// Makes one tile of the fighter list and hands its ownership to the caller. It serves as a prefab
// factory, so each call must build a complete new tile. The pointers stored in StoryFighterTile
// lead to parts of that same tile.
std::unique_ptr<GameObject> FighterTile() {
    auto tile = std::make_unique<GameObject>("CharacterItem");
    engine::RectTransform* rect = tile->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({76.0f, 76.0f});
    engine::Image& back = UiBuild::Fill(*tile, UiBuild::kPanelEdge);
    engine::Button* button = tile->AddComponent<engine::Button>();
    button->SetTargetGraphic(&back);
    StoryFighterTile* item = tile->AddComponent<StoryFighterTile>();
    item->button = button;
    GameObject& highlight = UiBuild::Stretched(*tile, "Highlight");
    UiBuild::Fill(highlight, UiBuild::kAccent).SetRaycastTarget(false);
    // The highlight reaches 5 units past the 76-unit tile on each side, making it 86 wide. The
    // avatar made after it is inset by 3, so 70 wide, and covers its middle; what remains is a
    // frame 8 units thick.
    Rect(highlight).SetOffsetMin(glm::vec2(-5.0f));
    Rect(highlight).SetOffsetMax(glm::vec2(5.0f));
    highlight.SetActive(false);
    item->highlight = &highlight;
    GameObject& face = UiBuild::Stretched(*tile, "Avatar");
    Rect(face).SetOffsetMin(glm::vec2(3.0f));
    Rect(face).SetOffsetMax(glm::vec2(-3.0f));
    engine::Image& avatar = UiBuild::Fill(face, Color::White());
    avatar.SetRaycastTarget(false);
    item->avatar = &avatar;
    // The cover is made last so that it darkens the avatar, and it starts visible: a tile looks
    // locked until its lockCover is hidden.
    GameObject& cover = UiBuild::Stretched(*tile, "Lock");
    UiBuild::Fill(cover, Color::FromBytes(0, 0, 0, 170)).SetRaycastTarget(false);
    UiBuild::Label(cover, "Caption", "LOCKED", 14, {76.0f, 20.0f}, {0.0f, -24.0f}, UiBuild::kTextQuiet);
    item->lockCover = &cover;
    return tile;
}

// Builds the full-screen fighter choice: a grid on the left and a preview of the chosen fighter on
// the right. LevelStoryController receives pointers to the parts it fills, while the button to the
// map goes to the StoryController passed in.
GameObject& FighterList(GameObject& root, StoryController& controller) {
    GameObject& panel = UiBuild::Stretched(root, "SelectCharacter");
    // Over the map: the keyboard and controller focus moves among its tiles and buttons.
    panel.AddComponent<ModalPanel>();
    UiBuild::Fill(panel, UiBuild::kBackdrop);
    LevelStoryController* list = panel.AddComponent<LevelStoryController>();
    engine::Text& title = UiBuild::Label(panel, "Title", "CHOOSE YOUR FIGHTER", UiBuild::kHeadingSize, {700.0f, 50.0f},
                                         {-200.0f, 310.0f}, UiBuild::kAccent);
    title.SetFontStyle(engine::FontStyle::Bold);
    list->CountCharacter = &UiBuild::Label(panel, "CountCharacter", "0 / 0", UiBuild::kBodySize, {200.0f, 36.0f},
                                           {-200.0f, 272.0f}, UiBuild::kTextQuiet);
    list->zenie = &UiBuild::Label(panel, "zenie", "0", UiBuild::kBodySize, {200.0f, 36.0f}, {520.0f, 310.0f},
                                  UiBuild::kAccent, engine::TextAnchor::MiddleLeft);
    UiBuild::Label(panel, "ZeniCaption", "ZENI", 18, {80.0f, 30.0f}, {370.0f, 310.0f}, UiBuild::kTextQuiet,
                   engine::TextAnchor::MiddleRight);
    // The tiles: rows of nine, laid out as the list fills.
    GameObject& grid = UiBuild::Centered(panel, "fighterListContent", {860.0f, 480.0f}, {-200.0f, -20.0f});
    list->fighterListContent = &grid.transform();
    // No tile exists yet at this point. The prefab holds the factory, and the tiles appear under
    // the grid when the list makes them.
    list->characterItem = engine::Prefab("CharacterItem", FighterTile);
    GameObject& side = UiBuild::Panel(panel, "Preview", {340.0f, 560.0f}, {440.0f, -30.0f});
    engine::Image& portrait = UiBuild::Fill(UiBuild::Centered(side, "P1Image", {240.0f, 330.0f}, {0.0f, 80.0f}), Color::White());
    portrait.SetRaycastTarget(false);
    list->P1Image = &portrait;
    engine::Text& name = UiBuild::Label(side, "Name_Ct", "", 30, {320.0f, 40.0f}, {0.0f, -110.0f}, UiBuild::kText);
    name.SetFontStyle(engine::FontStyle::Bold);
    list->Name_Ct = &name;
    UiBuild::Label(side, "HPCaption", "HP", UiBuild::kBodySize, {60.0f, 30.0f}, {-110.0f, -154.0f}, UiBuild::kTextQuiet);
    list->HP = &UiBuild::Label(side, "HP", "0", UiBuild::kBodySize, {100.0f, 30.0f}, {-40.0f, -154.0f});
    UiBuild::Label(side, "KICaption", "KI", UiBuild::kBodySize, {60.0f, 30.0f}, {40.0f, -154.0f}, UiBuild::kTextQuiet);
    list->KI = &UiBuild::Label(side, "KI", "0", UiBuild::kBodySize, {100.0f, 30.0f}, {110.0f, -154.0f});
    UiBuild::ButtonWithCaption(side, "BTN_MAP", "TO THE MAP", {0.0f, -220.0f}, UiBuild::kButton,
                               Call(&controller, &StoryController::ShowStory))
        .SetBackButton(true);
    return panel;
}

// Places the tiles of the fighter list in rows once they exist.
class TileGrid : public engine::Component {
public:
    // Positions whatever children the grid has at that moment. It is not repeated, so tiles added
    // afterwards would keep the position they were made with.
    void Start() override {
        engine::Transform& grid = transform();
        constexpr int kColumns = 9;
        constexpr float kStep = 92.0f;
        for (int i = 0; i < grid.childCount(); ++i) {
            // The cast is unchecked, so each child of the grid must have a RectTransform, as the
            // tiles from FighterTile do.
            auto* rect = static_cast<engine::RectTransform*>(grid.GetChild(i));
            const int column = i % kColumns;
            const int row = i / kColumns;
            // Column 4 is the centre, so columns 0 to 8 run from x = -368 to 368. Tile 13 is in
            // column 4 of row 1 and lands at (0, 98). With 76-unit tiles, a step of 92 leaves gaps
            // of 16.
            rect->SetAnchoredPosition({(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kStep, 190.0f - kStep * static_cast<float>(row)});
        }
    }
};

}  // namespace

void StoryScene::Build(engine::Scene& scene) {
    engine::GameObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->SetBackgroundColor(UiBuild::kBackdrop);

    // The root is owned here until the last line, so the helpers can work with plain references
    // into it.
    auto root = UiBuild::StretchedRoot("StoryCanvas");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    engine::CanvasGroup* group = root->AddComponent<engine::CanvasGroup>();
    StoryController* controller = root->AddComponent<StoryController>();
    // The group sits on the canvas root, so the controller can act on the map, the fighter list
    // and the overlay together.
    controller->anim = group;

    // The level map.
    GameObject& mapPanel = UiBuild::Stretched(*root, "StoryList");
    UiBuild::Fill(mapPanel, UiBuild::kBackdrop);
    StoryList* list = mapPanel.AddComponent<StoryList>();
    GameObject& strip = UiBuild::Centered(mapPanel, "Chapters", {kPageWidth, 720.0f}, {0.0f, 0.0f});
    list->mapContent = &Rect(strip);
    // The way from the first page to the last is one page fewer than there are chapters: with four
    // chapters the strip travels three widths.
    list->mapTravel = kPageWidth * static_cast<float>(StoryLevels::kChapterCount - 1);
    // Ascending order keeps ListLevel in level order. The strip is filled before the bars are
    // made, so they draw over its pages.
    for (int c = 0; c < StoryLevels::kChapterCount; ++c) ChapterPage(strip, *list, c);
    // The top bar and the bottom bar.
    GameObject& top = UiBuild::Centered(mapPanel, "TopBar", {1280.0f, 76.0f}, {0.0f, 322.0f});
    UiBuild::Fill(top, Color::FromBytes(0, 0, 0, 150));
    engine::Button& back = UiBuild::ButtonWithCaption(top, "BTN_BACK", "BACK", {-520.0f, 0.0f}, UiBuild::kButtonQuiet,
                                                      Call(controller, &StoryController::OnBack));
    Rect(back.gameObject()).SetSizeDelta({180.0f, 56.0f});
    engine::Text& heading = UiBuild::Label(top, "Title", "STORY MODE", UiBuild::kHeadingSize, {500.0f, 60.0f}, {0.0f, 0.0f},
                                           UiBuild::kText);
    heading.SetFontStyle(engine::FontStyle::Bold);
    engine::Button& fighters = UiBuild::ButtonWithCaption(top, "BTN_FIGHTER", "FIGHTER", {520.0f, 0.0f}, UiBuild::kButton,
                                                          Call(controller, &StoryController::ShowListCharacter));
    Rect(fighters.gameObject()).SetSizeDelta({180.0f, 56.0f});
    GameObject& bottom = UiBuild::Centered(mapPanel, "BottomBar", {1280.0f, 60.0f}, {0.0f, -330.0f});
    // The scrollbar made below lies at the same height, so it is drawn over this bar.
    UiBuild::Fill(bottom, Color::FromBytes(0, 0, 0, 150)).SetRaycastTarget(false);
    UiBuild::Label(bottom, "Hint", "Arrows: choose a level   Enter: open   Esc: back", 18, {460.0f, 30.0f},
                   {380.0f, 0.0f}, UiBuild::kTextQuiet, engine::TextAnchor::MiddleRight);
    UiBuild::Label(bottom, "Chapters", "CHAPTERS", 18, {140.0f, 30.0f}, {-560.0f, 0.0f}, UiBuild::kTextQuiet);
    list->scrollbar = &MapScrollbar(mapPanel);
    // The focus of keyboard and controller play.
    StoryMapNavigation* navigation = mapPanel.AddComponent<StoryMapNavigation>();
    navigation->map = list;
    // The ring is 112 units across, which leaves 10 units around a plain level's 92-unit button.
    GameObject& ring = UiBuild::Centered(mapPanel, "Focus", {112.0f, 112.0f}, {0.0f, 0.0f});
    engine::Image& ringFace = UiBuild::Fill(ring, Color::FromBytes(255, 255, 255, 210));
    ringFace.SetSprite(HudArt::Ring());
    ringFace.SetRaycastTarget(false);
    ring.SetActive(false);
    navigation->focusRing = &Rect(ring);

    // Made after the map, its bars and the focus ring, so that the dialog covers them all.
    GameObject& dialog = OpponentPanel(mapPanel, *list);
    list->DialogEnemy = &dialog;
    navigation->dialog = dialog.GetComponent<DialogEnemyStory>();
    controller->StoryList = &mapPanel;

    // The fighter list.
    GameObject& fighterPanel = FighterList(*root, *controller);
    // The name must match the one FighterList gives the grid, because the result of the search is
    // used without a test.
    fighterPanel.transform().Find("fighterListContent")->gameObject().AddComponent<TileGrid>();
    controller->SelectCharacter = &fighterPanel;
    fighterPanel.SetActive(false);

    // The loading overlay over both panels.
    GameObject& loading = UiBuild::Stretched(*root, "Loading");
    // The fill stays a raycast target, so while the overlay is shown it keeps presses from the
    // panels beneath. Being the last child of the root, it must remain after both panels here.
    UiBuild::Fill(loading, Color::FromBytes(6, 8, 18, 235));
    UiBuild::Label(loading, "Caption", "LOADING...", UiBuild::kHeadingSize, {400.0f, 60.0f}, {0.0f, 0.0f}, UiBuild::kTextQuiet);
    loading.SetActive(false);
    controller->loading = &loading;

    // Ownership of the whole tree passes to the scene. The objects themselves stay where they are,
    // so the pointers stored in the components remain valid, while root is empty from here on.
    scene.Add(std::move(root));
}

}  // namespace content
