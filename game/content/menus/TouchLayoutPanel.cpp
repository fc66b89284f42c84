/*
 * Assembles a hidden object tree and hands its moving parts to one TouchLayoutEditor component,
 * which later receives all the input. Build makes the editor first, then the backdrop, the control
 * pieces and their dressing, the bar and the prompt, and each helper stores pointers to what it
 * made in the editor's fields. Later siblings lie over earlier ones, so the order of these steps
 * is also the layering. Callbacks written here hold a Ref to the editor and test it before the
 * call. The layout numbers assume a 1280 by 720 area with its origin in the middle.
 */
#include "game/content/menus/TouchLayoutPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/content/battle/BattleHudPrefab.h"
#include "game/content/battle/HudArt.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/menus/MenuLook.h"
#include "game/match/OnScreenControlsLayout.h"
#include "game/match/OnScreenControlsPiece.h"
#include "game/menus/FighterWidget.h"
#include "game/menus/TouchLayoutEditor.h"
#include "game/menus/TouchLayoutSurface.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

// The cast is unchecked, so pass only objects whose transform is a RectTransform, as the UiBuild
// objects used here are.
engine::RectTransform& RectOf(GameObject& o) { return static_cast<engine::RectTransform&>(o.transform()); }

// Takes the image out of pointer hits, so that decoration does not cover what lies behind it. It
// returns the same image, which lets a call wrap a Fill and still go on configuring the result.
engine::Image& Quiet(engine::Image& image) {
    image.SetRaycastTarget(false);
    return image;
}

// The fight the controls are laid over: sky, hills, ground, two fighters and the HUD's panels.
void Backdrop(GameObject& area, TouchLayoutEditor& editor) {
    // The bands meet edge to edge: the sky covers y from -120 to 360, the hills from -240 to -120
    // and the ground from -360 to -240. Moving one means resizing its neighbours.
    Quiet(UiBuild::Fill(UiBuild::Centered(area, "Sky", {1280.0f, 480.0f}, {0.0f, 120.0f}), Color::FromBytes(64, 96, 170)));
    Quiet(UiBuild::Fill(UiBuild::Centered(area, "Hills", {1280.0f, 120.0f}, {0.0f, -180.0f}),
                        Color::FromBytes(70, 84, 120)));
    Quiet(UiBuild::Fill(UiBuild::Centered(area, "Ground", {1280.0f, 120.0f}, {0.0f, -300.0f}),
                        Color::FromBytes(92, 74, 58)));
    Quiet(UiBuild::Fill(UiBuild::Centered(area, "GroundLine", {1280.0f, 4.0f}, {0.0f, -240.0f}),
                        Color::FromBytes(150, 126, 96)));
    // Both fighters stand on the ground line. A holder 330 high centred at -240 + 165 = -75 has
    // its bottom edge at -240, the y of GroundLine.
    const float xs[] = {-230.0f, 230.0f};
    for (int i = 0; i < 2; ++i) {
        GameObject& holder = UiBuild::Centered(area, i == 0 ? "Player" : "Opponent", {240.0f, 330.0f},
                                               {xs[i], -240.0f + 165.0f});
        // A negative x scale mirrors the second fighter, so the two face each other.
        if (i == 1) holder.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        FighterWidget* widget = holder.AddComponent<FighterWidget>();
        GameObject& figure = UiBuild::Stretched(holder, "Figure");
        engine::Image& image = Quiet(UiBuild::Fill(figure, Color::White()));
        image.SetPreserveAspect(true);
        // The pivot is the middle of the bottom edge, the point where the figure meets the ground.
        RectOf(figure).SetPivot({0.5f, 0.0f});
        // The widget needs its image before the editor gets the widget, since only the widget is
        // handed over here.
        widget->figure = &image;
        editor.fighters.emplace_back(widget);
    }
    const Color panel = Color::FromBytes(14, 16, 28, 220);
    Quiet(UiBuild::Fill(UiBuild::Centered(area, "PanelP1", {490.0f, 112.0f}, {-379.0f, 290.0f}), panel));
    Quiet(UiBuild::Fill(UiBuild::Centered(area, "PanelP2", {490.0f, 112.0f}, {379.0f, 290.0f}), panel));
    // The dimming sheet is added last so that it covers the whole backdrop. Build adds the
    // controls afterwards, which keeps them at full brightness.
    Quiet(UiBuild::Fill(UiBuild::Centered(area, "Dim", {1280.0f, 720.0f}, {0.0f, 0.0f}), Color::FromBytes(0, 0, 0, 120)));
}

// The choice ring, the resize square and the focus of one control.
TouchLayoutEditor::Part Dress(OnScreenControlsPiece& piece, TouchLayoutEditor& editor, int index) {
    // `index` must be the place this part will take in editor.parts, because the press callback
    // sends it back as the only clue to which control was chosen.
    TouchLayoutEditor::Part part;
    part.piece = &piece;
    GameObject& object = piece.gameObject();
    GameObject& mark = UiBuild::Stretched(object, "Mark");
    // The ring reaches 8 units past the control on each side, so a control 100 wide gets a ring
    // 116 wide. The offsets are relative to the stretched edges, and the ring follows when the
    // control is resized.
    RectOf(mark).SetOffsetMin(glm::vec2(-8.0f));
    RectOf(mark).SetOffsetMax(glm::vec2(8.0f));
    engine::Image& ring = Quiet(UiBuild::Fill(mark, UiBuild::kAccent));
    ring.SetSprite(HudArt::Ring());
    part.mark = &ring;
    // The ring, the handle and the cancel object all start hidden, and the part keeps pointers
    // through which the editor can show them.
    mark.SetActive(false);
    GameObject& handle = UiBuild::Centered(object, "Handle", glm::vec2(TouchLayoutEditor::kHandleSize), glm::vec2(0.0f));
    // Moves the anchor from the middle to the control's top right corner. The zero position set
    // next is then measured from that corner, so the square stays there at any control size.
    RectOf(handle).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(handle).SetAnchoredPosition(glm::vec2(0.0f));
    UiBuild::Fill(handle, UiBuild::kAccent);
    GameObject& grip = UiBuild::Stretched(handle, "Grip");
    // The inset is 8 units on each side, which leaves the accent colour visible as a border around
    // the dark grip.
    RectOf(grip).SetOffsetMin(glm::vec2(8.0f));
    RectOf(grip).SetOffsetMax(glm::vec2(-8.0f));
    Quiet(UiBuild::Fill(grip, Color::FromBytes(40, 30, 10)));
    handle.SetActive(false);
    part.handle = &handle;
    // Neither button has a picture: the pointer never lands on them, only the focus does.
    engine::Ref<TouchLayoutEditor> ref(&editor);
    GameObject& focus = UiBuild::Stretched(object, "Focus");
    engine::Button* press = focus.AddComponent<engine::Button>();
    press->onClick().AddListener([ref, index] {
        if (ref) ref->OnControlPressed(index);
    });
    part.focus = press;
    // A back button of the control's own. It is kept inactive here, so that it does not compete
    // with the bar's BACK until it is switched on.
    GameObject& cancel = UiBuild::Stretched(object, "Cancel");
    engine::Button* back = cancel.AddComponent<engine::Button>();
    back->SetBackButton(true);
    back->onClick().AddListener([ref] {
        if (ref) ref->OnTakenCancel();
    });
    cancel.SetActive(false);
    part.cancel = &cancel;
    return part;
}

// The group sits on the bar, so it governs everything under the bar but not the prompt, which is a
// separate child of the panel.
void Chrome(GameObject& panel, TouchLayoutEditor& editor) {
    GameObject& bar = UiBuild::Panel(panel, "Bar", {840.0f, 200.0f}, {0.0f, 250.0f});
    editor.chrome = bar.AddComponent<engine::CanvasGroup>();
    UiBuild::Label(bar, "Title", "TOUCH LAYOUT", 30, {800.0f, 40.0f}, {0.0f, 74.0f}, UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    editor.chosen = &UiBuild::Label(bar, "LBL_CHOSEN", " ", 20, {420.0f, 36.0f}, {-185.0f, 32.0f}, UiBuild::kText,
                                    engine::TextAnchor::MiddleLeft);
    UiBuild::SizedButton(bar, "BtnOpacityLess", "-", {44.0f, 36.0f}, {60.0f, 32.0f}, UiBuild::kButton, 24,
                         MenuLook::Call(&editor, &TouchLayoutEditor::OnOpacityLess));
    // The track spans x from 90 to 310. The two step buttons end at 82 and begin at 318, which
    // leaves a gap of 8 on either side.
    GameObject& track = UiBuild::Centered(bar, "Opacity", {220.0f, 16.0f}, {200.0f, 32.0f});
    UiBuild::Fill(track, UiBuild::kPanelEdge);
    GameObject& knob = UiBuild::Stretched(track, "Handle");
    // Lets the knob stand 8 units above and below the track, 32 high on a track of 16, for an
    // easier grab.
    RectOf(knob).SetOffsetMin({0.0f, -8.0f});
    RectOf(knob).SetOffsetMax({0.0f, 8.0f});
    UiBuild::Fill(knob, UiBuild::kAccent);
    auto* slider = track.AddComponent<engine::Scrollbar>();
    slider->SetHandleRect(&RectOf(knob));
    // The knob takes a tenth of the track's length, 22 of its 220 units.
    slider->SetSize(0.1f);
    slider->onValueChanged().AddListener([ref = engine::Ref<TouchLayoutEditor>(&editor)](float v) {
        if (ref) ref->OnOpacityChanged(v);
    });
    editor.opacity = slider;
    UiBuild::SizedButton(bar, "BtnOpacityMore", "+", {44.0f, 36.0f}, {340.0f, 32.0f}, UiBuild::kButton, 24,
                         MenuLook::Call(&editor, &TouchLayoutEditor::OnOpacityMore));
    editor.info = &UiBuild::Label(bar, "LBL_INFO", " ", 16, {800.0f, 44.0f}, {0.0f, -14.0f}, UiBuild::kText);
    UiBuild::SizedButton(bar, "BtnTouchReset", "RESET TO DEFAULTS", {260.0f, 46.0f}, {-260.0f, -68.0f},
                         UiBuild::kButtonQuiet, 20, MenuLook::Call(&editor, &TouchLayoutEditor::OnReset));
    UiBuild::SizedButton(bar, "BtnTouchSave", "SAVE", {200.0f, 46.0f}, {0.0f, -68.0f}, MenuLook::kGo, 22,
                         MenuLook::Call(&editor, &TouchLayoutEditor::OnSave));
    UiBuild::SizedButton(bar, "BtnTouchBack", "BACK", {200.0f, 46.0f}, {260.0f, -68.0f}, UiBuild::kButtonQuiet, 22,
                         MenuLook::Call(&editor, &TouchLayoutEditor::OnBack))
        .SetBackButton(true);
}

// The box is built hidden, and its buttons appear and vanish with it. KEEP EDITING is the one
// marked as back button, so backing out of the question discards nothing.
void Prompt(GameObject& panel, TouchLayoutEditor& editor) {
    GameObject& box = UiBuild::Panel(panel, "Prompt", {700.0f, 230.0f}, {0.0f, -20.0f});
    UiBuild::Label(box, "Question", "The layout has changes that are not saved.\nSave them before leaving?", 22,
                   {640.0f, 80.0f}, {0.0f, 45.0f});
    UiBuild::SizedButton(box, "BtnPromptSave", "SAVE", {200.0f, 52.0f}, {-220.0f, -55.0f}, MenuLook::kGo, 22,
                         MenuLook::Call(&editor, &TouchLayoutEditor::OnPromptSave));
    UiBuild::SizedButton(box, "BtnPromptDiscard", "DISCARD", {200.0f, 52.0f}, {0.0f, -55.0f}, UiBuild::kButtonQuiet,
                         22, MenuLook::Call(&editor, &TouchLayoutEditor::OnPromptDiscard));
    UiBuild::SizedButton(box, "BtnPromptBack", "KEEP EDITING", {200.0f, 52.0f}, {220.0f, -55.0f}, UiBuild::kButton,
                         22, MenuLook::Call(&editor, &TouchLayoutEditor::OnPromptStay))
        .SetBackButton(true);
    box.SetActive(false);
    editor.prompt = &box;
}

}  // namespace

TouchLayoutEditor& TouchLayoutPanel::Build(GameObject& root, GameObject& returnTo) {
    GameObject& panel = UiBuild::Stretched(root, "TouchLayout");
    TouchLayoutEditor* editor = panel.AddComponent<TouchLayoutEditor>();
    editor->returnTo = &returnTo;
    GameObject& area = UiBuild::Stretched(panel, "Area");
    // Quiet turns the pointer off and this turns it on again for the same image: the area has to
    // be hit, because the surface component beside it takes the pointer for the editor.
    Quiet(UiBuild::Fill(area, Color::FromBytes(20, 26, 48))).SetRaycastTarget(true);
    area.AddComponent<TouchLayoutSurface>()->editor = editor;
    Backdrop(area, *editor);
    GameObject& controls = UiBuild::Stretched(area, "Controls");
    BattleHudPrefab::BuildControlPieces(controls, false);
    std::vector<OnScreenControlsPiece*> pieces;
    controls.GetComponentsInChildren<OnScreenControlsPiece>(pieces);
    // Parts follow the order of the default layout, not the order in which the pieces were built.
    // A piece whose id has no default gets no part, and a default without a piece is passed over.
    for (const OnScreenControlsLayout::Control& c : OnScreenControlsLayout::Defaults()) {
        for (OnScreenControlsPiece* piece : pieces) {
            // The size is read before the push, so it equals the index the new part is about to
            // get: 0 for the first, 1 for the second.
            if (piece->id == c.id) editor->parts.push_back(Dress(*piece, *editor, static_cast<int>(editor->parts.size())));
        }
    }
    Chrome(panel, *editor);
    Prompt(panel, *editor);
    // Hidden only once everything is built and wired.
    panel.SetActive(false);
    return *editor;
}

}  // namespace content
