/*
 * Builds the training mode's UI in code: an options panel, a move list, and a button and frame
 * meter on an existing HUD canvas. Each builder adds the controlling component first, then makes
 * the widgets, hands it pointers to the ones it works with and binds clicks to its methods. The
 * two dialogs are returned detached and owned by the caller. MenuCanvasPrefab::Build pools just
 * the paths registered by then, so Register has to run before it.
 */
#include "game/content/battle/TrainingPrefabs.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/match/MoveListView.h"
#include "game/match/TrainingPanel.h"
#include "game/match/TrainingRoom.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

constexpr glm::vec2 kPanelSize{620.0f, 640.0f};  // canvas units
constexpr glm::vec2 kOptionSize{520.0f, 52.0f};  // canvas units
constexpr float kOptionPitch = 62.0f;            // canvas units
constexpr int kOptionFont = 22;                  // canvas units
constexpr glm::vec2 kListSize{1160.0f, 640.0f};  // canvas units
constexpr float kRowHeight = 56.0f;              // canvas units
constexpr int kVisibleRows = 7;
constexpr int kCellFont = 20;  // canvas units
constexpr Color kRowFace = Color::FromBytes(40, 48, 80);
constexpr Color kRowFaceAlt = Color::FromBytes(34, 40, 68);
constexpr Color kMeterBack = Color::FromBytes(14, 16, 28, 200);
constexpr Color kMeterText = Color::FromBytes(230, 220, 180);
constexpr Color kFrameFace = Color::FromBytes(14, 16, 28, 230);

// Columns of the move list: centre x and width, canvas units.
struct Column {
    // Names the cell object and, after "Head", the heading label; BuildMoveList also compares it
    // to choose which Row field gets the cell.
    const char* name;
    const char* heading;
    // Measured from the row's centre. Neighbouring spans must not overlap: Name covers -550 to
    // -290 and Input starts at -280.
    float x;
    float width;
};
constexpr Column kColumns[] = {
    {"Name", "MOVE", -420.0f, 260.0f}, {"Input", "PRESS", -210.0f, 140.0f},       {"Damage", "DAMAGE", -80.0f, 110.0f},
    {"Ki", "KI COST", 30.0f, 100.0f},  {"Beats", "GETS THROUGH", 300.0f, 420.0f},
};

// Binds a member function to a click through a Ref, tested at click time, so the click does
// nothing once the target no longer exists. The handler takes no arguments and its result is
// dropped.
template <class Target, class Handler>
std::function<void()> Call(Target* target, Handler handler) {
    engine::Ref<Target> ref(target);
    return [ref, handler] {
        if (ref) (ref.Get()->*handler)();
    };
}

engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

engine::Text& CaptionOf(engine::Button& button) { return *button.gameObject().GetComponentInChildren<engine::Text>(); }

// Makes one option button. Its caption starts as a blank and is returned so that BuildPanel can
// store it in the matching TrainingPanel field.
engine::Text& Option(GameObject& panel, const char* name, float y, std::function<void()> onClick) {
    engine::Button& button = UiBuild::SizedButton(panel, name, " ", kOptionSize, {0.0f, y}, UiBuild::kButton,
                                                  kOptionFont, std::move(onClick));
    return CaptionOf(button);
}

}  // namespace

std::unique_ptr<GameObject> TrainingPrefabs::BuildPanel() {
    auto root = UiBuild::StretchedRoot(kPanelName);
    UiBuild::Fill(*root, UiBuild::kDim);
    TrainingPanel* panel = root->AddComponent<TrainingPanel>();
    GameObject& content = UiBuild::Panel(*root, "Content", kPanelSize, glm::vec2(0.0f));
    UiBuild::Label(content, "Title", "TRAINING", UiBuild::kHeadingSize + 4, {560.0f, 50.0f}, {0.0f, 272.0f},
                   UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    // Centre of the top option. Each later button steps down by the pitch of 62: 206, 144, 82, 20,
    // -42, then -104 for the reset and -166 for the move list, which leaves room above the close
    // button at -268.
    float y = 206.0f;
    panel->dummyCaption = &Option(content, "BtnDummy", y, Call(panel, &TrainingPanel::OnDummy));
    panel->aiRowCaption = &Option(content, "BtnAiRow", y -= kOptionPitch, Call(panel, &TrainingPanel::OnAiRow));
    panel->playerKiCaption =
        &Option(content, "BtnPlayerKi", y -= kOptionPitch, Call(panel, &TrainingPanel::OnPlayerKi));
    panel->dummyKiCaption = &Option(content, "BtnDummyKi", y -= kOptionPitch, Call(panel, &TrainingPanel::OnDummyKi));
    panel->boxesCaption = &Option(content, "BtnBoxes", y -= kOptionPitch, Call(panel, &TrainingPanel::OnBoxes));
    y -= kOptionPitch;
    UiBuild::SizedButton(content, "BtnReset", "RESET POSITIONS (R)", kOptionSize, {0.0f, y}, UiBuild::kButtonQuiet,
                         kOptionFont, Call(panel, &TrainingPanel::OnReset));
    UiBuild::SizedButton(content, "BtnMoveList", "MOVE LIST", kOptionSize, {0.0f, y -= kOptionPitch},
                         UiBuild::kButtonQuiet, kOptionFont, Call(panel, &TrainingPanel::OnMoveList));
    UiBuild::ButtonWithCaption(content, "BtnClose", "CLOSE", {0.0f, -268.0f}, Color::FromBytes(60, 150, 80),
                               Call(panel, &TrainingPanel::OnClose));
    return root;
}

std::unique_ptr<GameObject> TrainingPrefabs::BuildMoveList() {
    auto root = UiBuild::StretchedRoot(kMoveListName);
    UiBuild::Fill(*root, UiBuild::kDim);
    MoveListView* view = root->AddComponent<MoveListView>();
    GameObject& content = UiBuild::Panel(*root, "Content", kListSize, glm::vec2(0.0f));
    engine::Text& title = UiBuild::Label(content, "Title", "MOVE LIST", UiBuild::kHeadingSize, {1000.0f, 50.0f},
                                         {0.0f, 276.0f}, UiBuild::kAccent);
    title.SetFontStyle(engine::FontStyle::Bold);
    view->title = &title;

    // Seven rows of 56 make 392 units, so the viewport runs from y 226 down to -166 with its
    // centre at 30. The headings sit 18 above its top, and the hint lies below it at -214.
    const float listHeight = kRowHeight * kVisibleRows;
    const float listTop = 226.0f;
    // Headings are children of the panel, not of the scrolled list, so they stay put while the
    // rows move. The viewport is centred at x 0, so one column x serves both headings and cells.
    for (const Column& column : kColumns) {
        UiBuild::Label(content, std::string("Head") + column.name, column.heading, kCellFont - 2, {column.width, 30.0f},
                       {column.x, listTop + 18.0f}, UiBuild::kTextQuiet, engine::TextAnchor::MiddleLeft)
            .SetFontStyle(engine::FontStyle::Bold);
    }
    const glm::vec2 listSize{kListSize.x - 40.0f, listHeight};
    GameObject& viewport = UiBuild::Centered(content, "Moves", listSize, {0.0f, listTop - listHeight / 2.0f});
    auto* scroll = viewport.AddComponent<engine::ScrollRect>();
    GameObject& list = UiBuild::Centered(viewport, "Content", listSize, glm::vec2(0.0f));
    engine::RectTransform& listRect = RectOf(list);
    // Pins the list to the viewport's top edge and stretches it across. With stretched anchors the
    // size delta's x is added to the parent's width, so it must go back to 0 for an exact fit. The
    // height becomes 12 rows of 56, 672 units, and the top pivot makes the surplus hang below.
    listRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({0.0f, kRowHeight * kMoveListRows});
    listRect.SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetContent(&listRect);
    view->scroll = scroll;
    // The bar at the list's right edge shows how much more lies below.
    engine::Scrollbar* bar = &UiBuild::ListScrollbar(content, "MovesBar", {10.0f, listHeight},
                                                     {listSize.x / 2.0f + 10.0f, listTop - listHeight / 2.0f},
                                                     static_cast<float>(kVisibleRows) / static_cast<float>(kMoveListRows));
    bar->SetValueWithoutNotify(1.0f);
    scroll->SetScrollbar(bar);
    view->bar = bar;
    view->rowHeight = kRowHeight;
    view->visibleRows = kVisibleRows;
    // Rows hang from the list's top centre: row 0 at y 0, row 11 at -616. Each is 52 high in a
    // pitch of 56, which leaves a gap of 4.
    for (int i = 0; i < kMoveListRows; ++i) {
        // Each row is a button so that the focus walks down the list and scrolls it.
        GameObject& row =
            UiBuild::Anchored(list, "Row_" + std::to_string(i), {0.5f, 1.0f}, {0.5f, 1.0f},
                              {0.0f, -kRowHeight * static_cast<float>(i)}, {listSize.x, kRowHeight - 4.0f});
        engine::Image& face = UiBuild::Fill(row, i % 2 == 0 ? kRowFace : kRowFaceAlt);
        row.AddComponent<engine::Button>()->SetTargetGraphic(&face);
        MoveListView::Row refs;
        refs.root = &row;
        for (const Column& column : kColumns) {
            engine::Text& cell = UiBuild::Label(row, column.name, " ", kCellFont, {column.width, kRowHeight},
                                                {column.x, 0.0f}, UiBuild::kText, engine::TextAnchor::MiddleLeft);
            // A std::string makes the comparisons below go by text; comparing the const char*
            // values would compare addresses.
            const std::string name = column.name;
            if (name == "Name") {
                cell.SetFontStyle(engine::FontStyle::Bold);
                refs.name = &cell;
            } else if (name == "Input") {
                cell.SetColor(Color::FromBytes(255, 214, 120));
                refs.input = &cell;
            } else if (name == "Damage") {
                refs.damage = &cell;
            } else if (name == "Ki") {
                refs.ki = &cell;
            } else {
                // This branch takes whatever the tests above did not match, which is now just
                // "Beats". A new column needs a branch of its own, or its cell would land in this
                // field.
                cell.SetFontSize(kCellFont - 2);
                refs.beats = &cell;
            }
        }
        view->rows.push_back(refs);
    }
    UiBuild::Label(content, "Hint",
                   "Damage as the records have it; \"-\" gets through nothing: it can be guarded and countered.",
                   kCellFont - 4, {1100.0f, 28.0f}, {0.0f, -214.0f}, UiBuild::kTextQuiet);
    engine::Button& other = UiBuild::ButtonWithCaption(content, "BtnSwitch", "OPPONENT'S MOVES", {-140.0f, -268.0f},
                                                       UiBuild::kButton, Call(view, &MoveListView::OnSwitch));
    view->switchCaption = &CaptionOf(other);
    UiBuild::ButtonWithCaption(content, "BtnClose", "CLOSE", {140.0f, -268.0f}, Color::FromBytes(60, 150, 80),
                               Call(view, &MoveListView::OnClose));
    return root;
}

// The new objects go under the given canvas, and the room keeps pointers to the button, text,
// cells and meter. Button and meter start inactive, so neither shows until it is activated.
void TrainingPrefabs::AddToHud(GameObject& canvas) {
    TrainingRoom* room = canvas.AddComponent<TrainingRoom>();

    // The panel's button beside the pause button, for touch and the mouse.
    GameObject& button =
        UiBuild::Anchored(canvas, "BtnTraining", {0.5f, 1.0f}, {0.5f, 1.0f}, {114.0f, -76.0f}, {96.0f, 40.0f});
    UiBuild::Fill(button, kFrameFace);
    UiBuild::Label(button, "Caption", "T MENU", 18, {96.0f, 40.0f}, glm::vec2(0.0f))
        .SetFontStyle(engine::FontStyle::Bold);
    engine::Ref<TrainingRoom> target(room);
    button.AddComponent<engine::Button>()->onClick().AddListener([target] {
        if (target) target->OpenPanel();
    });
    button.SetActive(false);
    room->panelButton = &button;

    // The frame meter: a line of text and a strip of one cell per frame, under the HUD's bars.
    constexpr float kCell = 9.0f;  // canvas units
    constexpr float kGap = 2.0f;
    // Counts one gap per cell, not one fewer, so half a gap is left over at each end of the row of
    // cells.
    const float stripWidth = (kCell + kGap) * TrainingRoom::kStripCells;
    GameObject& meter = UiBuild::Anchored(canvas, "FrameMeter", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -124.0f},
                                          {stripWidth + 400.0f, 50.0f});
    engine::Text& text =
        UiBuild::Label(meter, "Text", " ", 16, {stripWidth + 400.0f, 22.0f}, {0.0f, 12.0f}, kMeterText);
    text.SetOutline(Color::Black(), {1.5f, -1.5f});
    // Raycasts are off for the text, the strip and its cells, so the meter does not take clicks
    // meant for what lies under it.
    text.SetRaycastTarget(false);
    room->meterText = &text;
    GameObject& strip = UiBuild::Centered(meter, "Strip", {stripWidth + 6.0f, kCell + 6.0f}, {0.0f, -12.0f});
    UiBuild::Fill(strip, kMeterBack).SetRaycastTarget(false);
    for (int i = 0; i < TrainingRoom::kStripCells; ++i) {
        // Centre of cell i, measured from the strip's middle. At a pitch of 11 the first centre is
        // 5.5 in from the left end, the second 16.5, and the last 5.5 in from the right end, so
        // the row stays centred whatever the count.
        const float x = -stripWidth / 2.0f + (kCell + kGap) * (static_cast<float>(i) + 0.5f);
        engine::Image& cell =
            UiBuild::Fill(UiBuild::Centered(strip, "F" + std::to_string(i), glm::vec2(kCell), {x, 0.0f}), kMeterBack);
        cell.SetRaycastTarget(false);
        room->meterCells.emplace_back(&cell);
    }
    meter.SetActive(false);
    room->meter = &meter;
}

void TrainingPrefabs::Register() {
    // The key joins the dialog prefix to the name the builder also gives its root.
    // MenuCanvasPrefab::Build looks dialogs up by prefix and pool name, so a name changed here
    // alone would leave the dialog out of the pool.
    engine::Resources::RegisterPrefab(std::string(MenuCanvasPrefab::kDialogPrefix) + kPanelName,
                                      engine::Prefab(kPanelName, BuildPanel));
    engine::Resources::RegisterPrefab(std::string(MenuCanvasPrefab::kDialogPrefix) + kMoveListName,
                                      engine::Prefab(kMoveListName, BuildMoveList));
}

}  // namespace content
