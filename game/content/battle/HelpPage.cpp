/*
 * Builds the help dialog as a tree of UI objects: a dimmed full-screen root, a panel with a title
 * and a goal line, a row of headings, a table laid out from kLines, and a closing button. The
 * root's HelpView is added before the table because the rows hand it their key and controller
 * texts, and the button calls back into it. Register stores Build under the dialog prefix, so the
 * page can be made by name.
 */
#include "game/content/battle/HelpPage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/match/HelpView.h"

namespace content {
namespace {

constexpr glm::vec2 kPanelSize{1180.0f, 668.0f};  // canvas units
constexpr float kRowHeight = 38.0f;               // canvas units
// The centre of the first row. With eleven lines the last row is centred at 180 - 10 * 38 = -200
// and ends at -219, above the closing button centred at -282. Adding lines uses up that gap.
constexpr float kFirstRowY = 180.0f;              // canvas units from the panel's centre
constexpr float kActionX = -300.0f;               // column centres, canvas units
constexpr float kTouchX = 90.0f;
constexpr float kKeyboardX = 290.0f;
constexpr float kControllerX = 470.0f;
// Cells are centred on their column's x: the action cell runs from -300 - 280 = -580 to -20, and
// the touch cell begins at 90 - 95 = -5.
constexpr glm::vec2 kActionCell{560.0f, kRowHeight};
constexpr glm::vec2 kCell{190.0f, kRowHeight};
constexpr int kCellSize = 21;  // canvas units
constexpr engine::Color kStripe = engine::Color::FromBytes(40, 48, 80);
constexpr engine::Color kTouchColor = engine::Color::FromBytes(255, 214, 120);

struct Line {
    // Identifies the row in its object's name and in the view's list. It is not shown to the
    // player, so its spelling is a key rather than wording to tidy up.
    const char* control;
    const char* action;
    const char* touch;
    const char* keyboard;    // shown until the bindings in force are read
    const char* controller;  // the same
};

constexpr Line kLines[] = {
    {"Horizontal", "Move left and right", "stick", "A / Left / D / Right", "left stick"},
    {"Vertical", "Fly up and down (there is no gravity)", "stick", "S / Down / W / Up", "left stick"},
    {"ATK", "Attack: tap again to chain up to four hits", "ATK", "J", "A"},
    {"BLOCK", "Block while held", "BLOCK", "K", "B"},
    {"PUNCH", "Counter stance: answers the next strike", "COUNTER", "U", "RB"},
    {"TELEPORT", "Teleport next to the opponent and strike", "TELEPORT", "Space", "LB"},
    {"KI", "Energy blast (spends KI)", "KI", "L", "X"},
    {"CHARGE", "Charge KI while held; a full bar transforms", "CHARGE", "I", "Y"},
    {"DASK", "Strong dash attack (spends KI)", "DASH", "O", "LT"},
    {"VORTHA", "Ultimate beam (spends KI)", "BEAM", "P", "RT"},
    {"SCREEN_TAB", "Beam struggle: tap fast to push", "tap screen", "Return", "R3"},
};

// Wraps a HelpView method as a plain callback for a button. The callback holds a Ref instead of
// the raw pointer, so a press that comes after the view is gone does nothing.
template <class Handler>
std::function<void()> Call(HelpView* view, Handler handler) {
    engine::Ref<HelpView> target(view);
    return [target, handler] {
        if (target) (target.Get()->*handler)();
    };
}

}  // namespace

std::unique_ptr<engine::GameObject> HelpPage::Build() {
    auto root = UiBuild::StretchedRoot(kName);
    UiBuild::Fill(*root, UiBuild::kDim);
    HelpView* view = root->AddComponent<HelpView>();
    engine::GameObject& panel = UiBuild::Panel(*root, "Content", kPanelSize, glm::vec2(0.0f));
    UiBuild::Label(panel, "Title", "HOW TO FIGHT", UiBuild::kHeadingSize + 4, {800.0f, 50.0f}, {0.0f, 292.0f},
                   UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(panel, "Goal", "Bring your opponent's HP to 0. Charge KI to power blasts, dashes and the beam.",
                   UiBuild::kBodySize - 4, {1100.0f, 30.0f}, {0.0f, 256.0f}, UiBuild::kTextQuiet);

    // The headings sit one row above the table, at 180 + 38 = 218, and share its column centres
    // and cell sizes so that they line up with it.
    const float headerY = kFirstRowY + kRowHeight;
    const auto header = [&](const char* name, const char* text, float x, glm::vec2 size, engine::TextAnchor anchor) {
        UiBuild::Label(panel, name, text, kCellSize - 3, size, {x, headerY}, UiBuild::kTextQuiet, anchor)
            .SetFontStyle(engine::FontStyle::Bold);
    };
    header("HeadAction", "ACTION", kActionX, kActionCell, engine::TextAnchor::MiddleLeft);
    header("HeadTouch", "TOUCH", kTouchX, kCell, engine::TextAnchor::MiddleCenter);
    header("HeadKeyboard", "KEYBOARD", kKeyboardX, kCell, engine::TextAnchor::MiddleCenter);
    header("HeadController", "CONTROLLER", kControllerX, kCell, engine::TextAnchor::MiddleCenter);

    float y = kFirstRowY;
    int index = 0;
    for (const Line& line : kLines) {
        engine::GameObject& row = UiBuild::Centered(panel, std::string("Row_") + line.control,
                                                    {kPanelSize.x - 40.0f, kRowHeight}, {0.0f, y});
        // Rows 0, 2, 4 and so on get a stripe. It is left out of raycasts, so this decoration does
        // not catch the pointer.
        if (index++ % 2 == 0) UiBuild::Fill(row, kStripe).SetRaycastTarget(false);
        UiBuild::Label(row, "Action", line.action, kCellSize, kActionCell, {kActionX, 0.0f}, UiBuild::kText,
                       engine::TextAnchor::MiddleLeft);
        UiBuild::Label(row, "Touch", line.touch, kCellSize, kCell, {kTouchX, 0.0f}, kTouchColor)
            .SetFontStyle(engine::FontStyle::Bold);
        engine::Text& keys = UiBuild::Label(row, "Keyboard", line.keyboard, kCellSize, kCell, {kKeyboardX, 0.0f});
        engine::Text& pad = UiBuild::Label(row, "Controller", line.controller, kCellSize, kCell, {kControllerX, 0.0f});
        // The view keeps these two texts to replace the default key names with the bindings in
        // force. The touch label is not handed over, so it stays as written in kLines.
        view->rows.push_back({line.control, &keys, &pad});
        y -= kRowHeight;
    }
    UiBuild::ButtonWithCaption(panel, "BtnClose", "CLOSE", {0.0f, -282.0f}, UiBuild::kButton,
                               Call(view, &HelpView::OnClose));
    return root;
}

// Build is passed as a function and not called here; registering the page creates no objects.
void HelpPage::Register() {
    engine::Resources::RegisterPrefab(std::string(MenuCanvasPrefab::kDialogPrefix) + kName, engine::Prefab(kName, Build));
}

}  // namespace content
