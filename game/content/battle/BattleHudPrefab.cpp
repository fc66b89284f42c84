/*
 * Builds the whole fight HUD in code and returns pointers to the parts that are driven later.
 * Build makes the canvas and fills it in a deliberate order, starting with the tap area that must
 * lie beneath the rest. Hub mirrors one layout for both fighters, and BuildControlPieces makes the
 * touch controls with or without live input. Parts that appear just at certain moments start
 * inactive, and many decorations refuse raycasts so that they do not take touches meant for the
 * controls.
 */
#include "game/content/battle/BattleHudPrefab.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/battle/HudArt.h"
#include "game/content/boot/UiBuild.h"
#include "game/match/OnScreenControls.h"
#include "game/match/OnScreenControlsLayout.h"
#include "game/match/OnScreenControlsPiece.h"
#include "game/match/TrainingInputs.h"
#include "game/match/VirtualButton.h"
#include "game/match/VirtualStick.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

// Panel geometry, canvas units.
constexpr glm::vec2 kPanelSize{490.0f, 112.0f};
// Distance from the top corner. Hub flips x for the right side and negates y, since y grows
// upwards.
constexpr glm::vec2 kPanelMargin{16.0f, 14.0f};
constexpr float kAvatarSize = 96.0f;
// Start of the bars from the panel's outer edge: the 96-unit portrait plus a gap of 14.
constexpr float kBarsX = 110.0f;
constexpr glm::vec2 kHpBarSize{360.0f, 26.0f};
constexpr glm::vec2 kKiBarSize{260.0f, 14.0f};
// Inset of the fill on all four sides, so the 360 x 26 HP bar holds a fill of 356 x 22.
constexpr float kBarEdge = 2.0f;
constexpr float kKiMarkWidth = 3.0f;
constexpr float kKiMarkOverhang = 3.0f;  // above and below the bar

constexpr Color kFrame = Color::FromBytes(14, 16, 28, 230);
constexpr Color kFrameEdge = Color::FromBytes(230, 220, 180);
constexpr Color kBarBack = Color::FromBytes(30, 20, 26, 235);
constexpr Color kHpColor = Color::FromBytes(120, 226, 84);
constexpr Color kTrailColor = Color::FromBytes(236, 64, 48);
constexpr Color kKiColor = Color::FromBytes(80, 196, 255);
constexpr Color kKiMark = Color::FromBytes(255, 244, 200);
constexpr Color kBannerBand = Color::FromBytes(0, 0, 0, 120);
constexpr Color kControlFace = Color::FromBytes(34, 40, 70, 185);
constexpr Color kControlAtk = Color::FromBytes(200, 56, 44, 210);
constexpr Color kControlSpecial = Color::FromBytes(54, 80, 180, 200);
constexpr Color kStarDim = Color::FromBytes(70, 74, 96);
constexpr Color kStarLit = Color::FromBytes(255, 210, 70);
constexpr Color kWarning = Color::FromBytes(255, 80, 64);

// The cast is unchecked, so the object must have a RectTransform as its transform.
engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

// A child placed by one anchor point and a pivot, as HUD parts hug the corners of the screen.
GameObject& Place(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                  glm::vec2 size) {
    return UiBuild::Anchored(parent, std::move(name), anchor, pivot, position, size);
}

// The colour tints the sprite, which lets one star picture serve as both the dim and the lit star.
engine::Image& Picture(GameObject& object, const std::shared_ptr<engine::Sprite>& sprite, Color color) {
    engine::Image& image = UiBuild::Fill(object, color);
    image.SetSprite(sprite);
    return image;
}

// Makes the fill inside a bar's background. The origin is the end that stays filled: left for the
// left fighter and right for the right one, so both bars empty towards the portrait side.
engine::Image& Bar(GameObject& parent, std::string name, Color color, bool fromRight) {
    GameObject& object = UiBuild::Stretched(parent, std::move(name));
    RectOf(object).SetOffsetMin(glm::vec2(kBarEdge));
    RectOf(object).SetOffsetMax(glm::vec2(-kBarEdge));
    engine::Image& image = UiBuild::Fill(object, color);
    // In this mode a fill amount reveals part of the image, so a changing value needs no resizing
    // of the rectangle.
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    image.SetFillOrigin(fromRight ? engine::Image::Right : engine::Image::Left);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Outlined(engine::Text& text, Color outline, float distance) {
    text.SetOutline(outline, {distance, -distance});
    return text;
}

// Builds one fighter's panel. Anchor and pivot share the same top corner and the x offsets are
// multiplied by side, so one set of numbers serves both panels: the margin of 16 gives x = 16 on
// the left and x = -16 on the right.
BattleHudPrefab::HubParts Hub(GameObject& canvas, const char* name, bool right) {
    BattleHudPrefab::HubParts parts;
    const float side = right ? -1.0f : 1.0f;
    const glm::vec2 corner{right ? 1.0f : 0.0f, 1.0f};
    GameObject& root = Place(canvas, name, corner, corner, {kPanelMargin.x * side, -kPanelMargin.y}, kPanelSize);
    parts.root = &root;
    const engine::TextAnchor along = right ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;

    GameObject& frame = Place(root, "AvatarFrame", corner, corner, glm::vec2(0.0f), glm::vec2(kAvatarSize));
    UiBuild::Fill(frame, kFrameEdge).SetRaycastTarget(false);
    GameObject& avatarBack = UiBuild::Stretched(frame, "AvatarBack");
    // Three units of the frame's colour stay visible as a border, leaving 90 of the 96 units for
    // the portrait.
    RectOf(avatarBack).SetOffsetMin(glm::vec2(3.0f));
    RectOf(avatarBack).SetOffsetMax(glm::vec2(-3.0f));
    UiBuild::Fill(avatarBack, kFrame).SetRaycastTarget(false);
    GameObject& avatar = UiBuild::Stretched(avatarBack, "IMG_AVATAR");
    parts.avatar = &UiBuild::Fill(avatar, Color::White());
    parts.avatar->SetPreserveAspect(true);
    parts.avatar->SetRaycastTarget(false);

    GameObject& nameBox = Place(root, "Name_Chrt", corner, corner, {kBarsX * side, 0.0f}, {kHpBarSize.x, 30.0f});
    parts.name = nameBox.AddComponent<engine::Text>();
    parts.name->SetFontSize(24);
    parts.name->SetFontStyle(engine::FontStyle::Bold);
    parts.name->SetAlignment(along);
    parts.name->SetRaycastTarget(false);
    Outlined(*parts.name, Color::Black(), 2.0f);

    GameObject& hpBack = Place(root, "HpBar", corner, corner, {kBarsX * side, -34.0f}, kHpBarSize);
    UiBuild::Fill(hpBack, kBarBack).SetRaycastTarget(false);
    // Created before the HP fill so that the fill lies over it and the trail shows just where HP
    // has been lost. In the other order the trail would hide the HP colour.
    parts.delayHp = &Bar(hpBack, "IMG_DELAYHP", kTrailColor, right);
    parts.hp = &Bar(hpBack, "IMG_HP", kHpColor, right);
    GameObject& hpTextBox = UiBuild::Stretched(hpBack, "HpTxt");
    RectOf(hpTextBox).SetOffsetMin({10.0f, 0.0f});
    RectOf(hpTextBox).SetOffsetMax({-10.0f, 0.0f});
    parts.hpText = hpTextBox.AddComponent<engine::Text>();
    parts.hpText->SetFontSize(18);
    parts.hpText->SetFontStyle(engine::FontStyle::Bold);
    // Opposite to the name's alignment, which puts the number at the inner end of the bar, away
    // from the portrait.
    parts.hpText->SetAlignment(right ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    parts.hpText->SetRaycastTarget(false);
    Outlined(*parts.hpText, Color::Black(), 1.5f);

    GameObject& kiBack = Place(root, "KiBar", corner, corner, {kBarsX * side, -66.0f}, kKiBarSize);
    UiBuild::Fill(kiBack, kBarBack).SetRaycastTarget(false);
    parts.ki = &Bar(kiBack, "IMG_KI", kKiColor, right);
    // A child of the panel, not of the bar, because it stands beside it: the bar ends at 110 + 260
    // = 370 and the text starts at 380, mirrored on the right.
    GameObject& kiTextBox =
        Place(root, "KiTxt", corner, corner, {(kBarsX + kKiBarSize.x + 10.0f) * side, -60.0f}, {140.0f, 24.0f});
    parts.kiText = kiTextBox.AddComponent<engine::Text>();
    parts.kiText->SetFontSize(18);
    parts.kiText->SetColor(kKiColor);
    parts.kiText->SetAlignment(along);
    parts.kiText->SetRaycastTarget(false);
    Outlined(*parts.kiText, Color::Black(), 1.5f);
    // Thin bright ticks across the KI bar where each KI move becomes affordable.
    for (size_t i = 0; i < parts.kiMarks.size(); ++i) {
        GameObject& mark = UiBuild::Stretched(kiBack, "KiMark" + std::to_string(i));
        engine::RectTransform& rect = RectOf(mark);
        // Pinned to the bar's left edge over its full height. The offsets of 1.5 to each side give
        // a width of 3, and the overhang of 3 above and below makes the tick 20 units tall on a
        // 14-unit bar.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetOffsetMin({-kKiMarkWidth * 0.5f, -kKiMarkOverhang});
        rect.SetOffsetMax({kKiMarkWidth * 0.5f, kKiMarkOverhang});
        UiBuild::Fill(mark, kKiMark).SetRaycastTarget(false);
        // All ticks are still at the same spot here, so they stay hidden; kiMarks keeps their
        // rectangles for placing them.
        mark.SetActive(false);
        parts.kiMarks[i] = &rect;
    }
    // The KI bar reaches from -66 down to -80, so this warning starts 4 units below it.
    GameObject& shortBox = Place(root, "KiShortTxt", corner, corner, {kBarsX * side, -84.0f}, {kKiBarSize.x, 24.0f});
    parts.kiShort = shortBox.AddComponent<engine::Text>();
    parts.kiShort->SetFontSize(18);
    parts.kiShort->SetFontStyle(engine::FontStyle::Bold);
    parts.kiShort->SetColor(kWarning);
    parts.kiShort->SetAlignment(along);
    parts.kiShort->SetRaycastTarget(false);
    Outlined(*parts.kiShort, Color::Black(), 1.5f);
    shortBox.SetActive(false);
    return parts;
}

// Makes a hidden caption across the full reference width. A startScale of 0 keeps a banner
// invisible even when activated, until something scales it up, as with READY, FIGHT and K.O.; the
// win and lose banners start at 1 and appear at full size.
engine::Transform* Banner(GameObject& canvas, const char* name, const char* caption, Color color, Color outline,
                          float startScale) {
    GameObject& root = UiBuild::Centered(canvas, name, {engine::Canvas::kReferenceWidth, 170.0f}, {0.0f, 40.0f});
    UiBuild::Fill(root, kBannerBand).SetRaycastTarget(false);
    engine::Text& text = UiBuild::Label(root, "Caption", caption, 120, {engine::Canvas::kReferenceWidth, 170.0f}, glm::vec2(0.0f), color);
    text.SetFontStyle(engine::FontStyle::Bold);
    Outlined(text, outline, 4.0f);
    root.transform().SetLocalScale(glm::vec3(startScale, startScale, 1.0f));
    root.SetActive(false);
    return &root.transform();
}

// Builds one goal row and hands the lit star back through mark. The lit star lies exactly over the
// dim one, so activating it is enough to show the goal as reached.
void StarGoal(GameObject& panel, const char* name, const char* caption, float y, GameObject*& mark) {
    GameObject& row = UiBuild::Centered(panel, name, {560.0f, 46.0f}, {0.0f, y});
    GameObject& slot = UiBuild::Centered(row, "Slot", {42.0f, 42.0f}, {-250.0f, 0.0f});
    Picture(slot, HudArt::Star(), kStarDim).SetRaycastTarget(false);
    GameObject& lit = UiBuild::Stretched(slot, "Mark");
    Picture(lit, HudArt::Star(), kStarLit).SetRaycastTarget(false);
    lit.SetActive(false);
    mark = &lit;
    // The box is 470 wide around x = 30, so it begins at -205, 24 units to the right of the star
    // slot's edge at -229.
    UiBuild::Label(row, "Caption", caption, UiBuild::kBodySize, {470.0f, 46.0f}, {30.0f, 0.0f}, UiBuild::kText,
                   engine::TextAnchor::MiddleLeft);
}

// A caption is shrunk until it fits across its circle with a margin, so long names
// ("TELEPORT", "COUNTER") stay inside the button in any font.
constexpr float kCaptionFill = 0.8f;  // of the diameter
// Shrinking stops here even if the caption is still wider than its share of the circle.
constexpr int kMinCaptionSize = 10;     // canvas units

// One on-screen control at its default place and size, ready for a layout to move it.
GameObject& Piece(GameObject& parent, const OnScreenControlsLayout::Control& c, const std::string& name) {
    // With the anchor at the bottom-left and the pivot in the middle, the layout's centre can be
    // used directly as the position.
    GameObject& object = Place(parent, name, {0.0f, 0.0f}, {0.5f, 0.5f}, c.centre, glm::vec2(c.size));
    OnScreenControlsPiece* piece = object.AddComponent<OnScreenControlsPiece>();
    piece->id = c.id;
    // The base values keep the default measures, so a resized control can be computed from them
    // and not from its last size.
    piece->baseSize = c.size;
    piece->group = object.AddComponent<engine::CanvasGroup>();
    return object;
}

// A round button; the caption is shrunk until it fits.
engine::Text& RoundControl(GameObject& parent, const OnScreenControlsLayout::Control& c, Color face, bool live) {
    GameObject& button = Piece(parent, c, "Btn_" + c.id);
    const float diameter = c.size;
    // The disc is the part meant to take the touch; the rim and the caption above it have their
    // raycasts turned off.
    Picture(button, HudArt::Disc(), face);
    GameObject& rim = UiBuild::Stretched(button, "Rim");
    Picture(rim, HudArt::Ring(), Color::FromBytes(255, 255, 255, 130)).SetRaycastTarget(false);
    engine::Text& label = UiBuild::Label(button, "Caption", std::string(OnScreenControlsLayout::Caption(c.id)),
                                         diameter > 100.0f ? 26 : 17, {diameter, diameter}, glm::vec2(0.0f));
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    label.SetRaycastTarget(false);
    // Goes down one unit at a time. A 100-unit button starts at size 17 and allows 80 units of
    // text, so a caption measuring 90 is reduced until it measures 80 or less, or reaches size 10.
    while (label.fontSize() > kMinCaptionSize && label.preferredWidth() > diameter * kCaptionFill) {
        label.SetFontSize(label.fontSize() - 1);
    }
    Outlined(label, Color::Black(), 1.5f);
    OnScreenControlsPiece* piece = button.GetComponent<OnScreenControlsPiece>();
    piece->caption = &label;
    // Stored after the shrinking, so the base is a size already fitted to the default diameter.
    piece->baseFontSize = label.fontSize();
    if (live) button.AddComponent<VirtualButton>()->SetControl(c.id);
    return label;
}

}  // namespace

// Builds the stick and the buttons under root from the default layout and returns the same root.
// With live false the pieces look alike and keep their layout data, but get no input components.
// The defaults must hold at least one button besides the stick and ATK, because the caption row is
// read from its first element.
GameObject& BattleHudPrefab::BuildControlPieces(GameObject& root, bool live) {
    const auto& defaults = OnScreenControlsLayout::Defaults();
    // The index is used without a check, so the defaults must contain an entry named "Stick".
    const OnScreenControlsLayout::Control& stickAt = defaults[static_cast<size_t>(OnScreenControlsLayout::IndexOf("Stick"))];
    GameObject& stick = Piece(root, stickAt, "Stick");
    Picture(stick, HudArt::Disc(), Color::FromBytes(20, 24, 44, 110));
    GameObject& stickRim = UiBuild::Stretched(stick, "Rim");
    Picture(stickRim, HudArt::Ring(), Color::FromBytes(255, 255, 255, 150)).SetRaycastTarget(false);
    constexpr float kKnob = 50.0f;
    GameObject& knob = UiBuild::Centered(stick, "Knob", glm::vec2(kKnob), glm::vec2(0.0f));
    Picture(knob, HudArt::Disc(), Color::FromBytes(220, 226, 250, 170)).SetRaycastTarget(false);
    OnScreenControlsPiece* stickPiece = stick.GetComponent<OnScreenControlsPiece>();
    // The piece and, when live, the VirtualStick point to the same knob: one needs it with its
    // base size for the layout, the other for input.
    stickPiece->knob = &RectOf(knob);
    stickPiece->baseKnobSize = kKnob;
    if (live) stick.AddComponent<VirtualStick>()->knob = &RectOf(knob);

    // The attack stands out in red, the moves that spend KI in blue, the beam in orange.
    std::vector<engine::Text*> row;
    for (const OnScreenControlsLayout::Control& c : defaults) {
        // Already built above, as it needs a knob and no caption.
        if (c.id == "Stick") continue;
        const Color face = c.id == "ATK"                                           ? kControlAtk
                           : c.id == "VORTHA"                                      ? Color::FromBytes(220, 150, 40, 200)
                           : (c.id == "KI" || c.id == "CHARGE" || c.id == "DASK") ? kControlSpecial
                                                                                   : kControlFace;
        engine::Text& caption = RoundControl(root, c, face, live);
        // ATK keeps its own caption size and has no say in the row's common one.
        if (c.id != "ATK") row.push_back(&caption);
    }
    // One caption size along the row, the one the longest name allows, so it reads evenly.
    int rowSize = row.front()->fontSize();
    // If the captions came out at 17, 14 and 12, the whole row takes 12, which fits them all
    // because it is no larger than any one's own size.
    for (const engine::Text* caption : row) rowSize = std::min(rowSize, caption->fontSize());
    for (engine::Text* caption : row) {
        caption->SetFontSize(rowSize);
        // The caption's parent is the button that carries the piece. Its base size must follow the
        // common size, or sizes worked out from it later would differ along the row again.
        caption->gameObject().transform().parent()->gameObject().GetComponent<OnScreenControlsPiece>()->baseFontSize = rowSize;
    }
    return root;
}

namespace {

// Wraps the live controls in one full-screen root. Its group acts on all of them together, while
// the group on a single piece acts on that control alone.
OnScreenControls* Controls(GameObject& canvas) {
    GameObject& root = UiBuild::Stretched(canvas, "OnScreenControls");
    engine::CanvasGroup* group = root.AddComponent<engine::CanvasGroup>();
    BattleHudPrefab::BuildControlPieces(root, true);
    OnScreenControls* controls = root.AddComponent<OnScreenControls>();
    controls->group = group;
    return controls;
}

}  // namespace

// Creates the parts in their stacking order and fills in the pointers. Parts owns nothing it
// points to by raw pointer, so those pointers hold just as long as the HUD's objects live.
BattleHudPrefab::Parts BattleHudPrefab::Build() {
    Parts parts;
    parts.root = UiBuild::StretchedRoot("InGameGUI");
    GameObject& canvas = *parts.root;
    canvas.AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);

    // Taps that land on nothing else push in a beam struggle.
    GameObject& tapArea = UiBuild::Stretched(canvas, "ScreenTab");
    // The clear image cannot be seen but gives taps a surface to land on.
    UiBuild::Fill(tapArea, Color::Clear());
    tapArea.AddComponent<VirtualButton>()->SetControl("SCREEN_TAB");

    // Added after the tap area, so that a touch on a control reaches the control and does not
    // count as a screen tap.
    parts.controls = Controls(canvas);
    parts.p1 = Hub(canvas, "P1", false);
    {
        // Training only: the player's last inputs down the left edge, under the player's bars.
        GameObject& inputs = Place(canvas, "TrainingInputs", {0.0f, 0.5f}, {0.0f, 1.0f}, {14.0f, 170.0f},
                                   {220.0f, 400.0f});
        // One component drives both training texts, although the damage tally sits at the opposite
        // edge and is not its child.
        TrainingInputs* display = inputs.AddComponent<TrainingInputs>();
        engine::Text& lines = UiBuild::Label(inputs, "Lines", " ", 16, {220.0f, 400.0f}, glm::vec2(0.0f), kFrameEdge,
                                             engine::TextAnchor::UpperLeft);
        lines.SetRaycastTarget(false);
        Outlined(lines, Color::FromBytes(0, 0, 0), 1.5f);
        display->label = &lines;
        GameObject& counters = Place(canvas, "TrainingDamage", {1.0f, 0.5f}, {1.0f, 1.0f}, {-14.0f, 170.0f},
                                     {260.0f, 80.0f});
        engine::Text& tally = UiBuild::Label(counters, "Lines", " ", 18, {260.0f, 80.0f}, glm::vec2(0.0f), kFrameEdge,
                                             engine::TextAnchor::UpperRight);
        tally.SetRaycastTarget(false);
        Outlined(tally, Color::FromBytes(0, 0, 0), 1.5f);
        display->damage = &tally;
    }
    parts.p2 = Hub(canvas, "P2", true);

    GameObject& clock = Place(canvas, "Clock", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {170.0f, 58.0f});
    UiBuild::Fill(clock, kFrame).SetRaycastTarget(false);
    GameObject& clockText = UiBuild::Stretched(clock, "TimeOut");
    // Parts keeps the text and not the clock's box; the box is the text's parent, and that is what
    // must be activated to show the clock.
    parts.timeOut = clockText.AddComponent<engine::Text>();
    parts.timeOut->SetFontSize(36);
    parts.timeOut->SetFontStyle(engine::FontStyle::Bold);
    parts.timeOut->SetAlignment(engine::TextAnchor::MiddleCenter);
    parts.timeOut->SetRaycastTarget(false);
    parts.timeOut->SetText("05 : 00");
    clock.SetActive(false);

    // The clock ends 14 + 58 = 72 units below the top edge, so the warning at 78 leaves a gap of
    // 6.
    GameObject& warning = Place(canvas, "Warning", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -78.0f}, {440.0f, 34.0f});
    engine::Text& warningText = UiBuild::Label(warning, "Caption", "TIME IS RUNNING OUT!", 24, {440.0f, 34.0f},
                                               glm::vec2(0.0f), kWarning);
    warningText.SetFontStyle(engine::FontStyle::Bold);
    Outlined(warningText, Color::Black(), 2.0f);
    warning.SetActive(false);
    parts.warning = &warning;

    // Sits just right of the clock: the clock reaches 85 units from the centre, and this button,
    // 50 wide around 114, begins at 89.
    GameObject& menuBtn = Place(canvas, "BtnPause", {0.5f, 1.0f}, {0.5f, 1.0f}, {114.0f, -18.0f}, {50.0f, 50.0f});
    Picture(menuBtn, HudArt::Disc(), kFrame);
    UiBuild::Label(menuBtn, "Caption", "II", 26, {50.0f, 50.0f}, glm::vec2(0.0f)).SetFontStyle(engine::FontStyle::Bold);
    parts.pauseButton = menuBtn.AddComponent<engine::Button>();
    menuBtn.SetActive(false);
    parts.menuBtn = &menuBtn;

    GameObject& push = Place(canvas, "BtnPush", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {340.0f, 96.0f});
    UiBuild::Fill(push, Color::FromBytes(255, 150, 40, 220));
    engine::Text& pushText = UiBuild::Label(push, "Caption", "TAP TO PUSH!", 34, {340.0f, 96.0f}, glm::vec2(0.0f));
    pushText.SetFontStyle(engine::FontStyle::Bold);
    Outlined(pushText, Color::FromBytes(120, 40, 0), 2.0f);
    // Uses the tap area's control name, so a tap on the button and a tap beside it count as the
    // same input.
    push.AddComponent<VirtualButton>()->SetControl("SCREEN_TAB");
    push.SetActive(false);
    parts.pushBtn = &push;

    GameObject& goals = UiBuild::Panel(canvas, "StartComlile", {640.0f, 270.0f}, {0.0f, 30.0f});
    UiBuild::Label(goals, "Title", "STAR GOALS", UiBuild::kHeadingSize, {600.0f, 44.0f}, {0.0f, 96.0f},
                   UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    // The rows are 56 units apart, at 40, -16 and -72, and each call fills in one star pointer of
    // Parts.
    StarGoal(goals, "GoalBooster", "Win without a booster", 40.0f, parts.starBooster);
    StarGoal(goals, "GoalHp", "Win with 70% of your HP or more", -16.0f, parts.star80hp);
    StarGoal(goals, "GoalTime", "Win with 2:00 or more on the clock", -72.0f, parts.star3Minute);
    goals.SetActive(false);
    parts.startComlile = &goals;

    // Added last, so the banners lie over the other HUD parts.
    parts.readyImg = Banner(canvas, "ReadyImg", "READY?", Color::White(), Color::FromBytes(30, 70, 200), 0.0f);
    parts.fightImg = Banner(canvas, "FightImg", "FIGHT!", Color::FromBytes(255, 214, 70), Color::FromBytes(170, 40, 10), 0.0f);
    parts.koImg = Banner(canvas, "KoImg", "K.O.", Color::FromBytes(255, 70, 50), Color::FromBytes(20, 0, 0), 0.0f);
    parts.winImg = Banner(canvas, "WinImg", "YOU WIN!", Color::FromBytes(255, 220, 90), Color::FromBytes(140, 60, 0), 1.0f);
    parts.loseImg = Banner(canvas, "LoseImg", "YOU LOSE", Color::FromBytes(180, 190, 220), Color::FromBytes(20, 24, 50), 1.0f);
    return parts;
}

}  // namespace content
