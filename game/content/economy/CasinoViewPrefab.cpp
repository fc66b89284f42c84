/*
 * Builds the lucky wheel screen and registers it as a view prefab. BuildCasinoView creates the
 * root with its CasinoView component, loads the weights, and then has three helpers add the wheel,
 * the featured fighter card and the spin buttons. Each helper stores pointers to the parts it
 * makes in the view, which is how the view reaches them later, and the buttons call back into the
 * view's methods. The weights have to be in the view before the wheel is built, because the prize
 * table that decides the labels is made from them.
 */
#include "game/content/economy/CasinoViewPrefab.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/economy/GiftUiParts.h"
#include "game/economy/CasinoView.h"
#include "game/economy/CasinoWheel.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

// Measured from the screen's centre, y up. With its rim the wheel reaches 279 units from here, so
// it spans -529 to 29 across and stays clear of the featured card, whose left edge is at 120.
constexpr glm::vec2 kWheelCentre{-250.0f, -35.0f};  // canvas units
constexpr float kWheelRadius = 265.0f;              // canvas units
// A slot is 70 units high along the radius, so it covers 145 to 215: outside the hub's rim at 64
// and inside the wheel's edge at 265.
constexpr float kLabelRadius = 180.0f;              // canvas units, from the wheel's centre
constexpr float kHubRadius = 58.0f;                 // canvas units
constexpr float kPanelX = 330.0f;                   // canvas units, centre of the right column
constexpr glm::vec2 kSpinButton{330.0f, 78.0f};     // canvas units
constexpr glm::vec2 kAvatarSize{150.0f, 150.0f};    // canvas units
constexpr Color kSegmentWarm = Color::FromBytes(214, 72, 64);
constexpr Color kSegmentCool = Color::FromBytes(46, 88, 170);
constexpr Color kRim = Color::FromBytes(255, 206, 92);
constexpr Color kRimShadow = Color::FromBytes(120, 70, 20);
constexpr Color kHub = Color::FromBytes(36, 40, 66);
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// The picture of each prize that is not a number: caption and colour.
struct PrizeMark {
    const char* caption;
    Color color;
};

// Money and unknown types get an empty caption, never a null one, so BuildWheel can test the first
// character directly.
PrizeMark MarkOf(CasinoRewardType type) {
    switch (type) {
        case CasinoRewardType::FIGHTER_0: return {"HERO", Color::FromBytes(255, 226, 120)};
        case CasinoRewardType::FIGHTER_1: return {"2x DMG", Color::FromBytes(255, 150, 120)};
        case CasinoRewardType::FIGHTER_2: return {"2x HP", Color::FromBytes(140, 240, 150)};
        case CasinoRewardType::FIGHTER_3: return {"2x KI", Color::FromBytes(140, 200, 255)};
        default: return {"", Color::White()};
    }
}

// Equal weights stand in when the table cannot be read, so the screen can still be built; the
// error goes to the log.
CasinoWheel::Weights Weights() {
    if (std::optional<CasinoWheel::Weights> read = CasinoWheel::LoadWeights()) return *read;
    engine::Log::Error("the lucky wheel has no usable weights; every segment is equally likely");
    CasinoWheel::Weights even{};
    even.fill(CasinoWheel::kDrawRange / CasinoWheel::kSegments);
    return even;
}

// Later siblings are drawn over earlier ones, which sets the order: shadow, rim, wheel, hub,
// pointer. Labels and spokes are children of the wheel object and turn with it; the hub and the
// pointer hang on the root and stay still.
void BuildWheel(GameObject& root, CasinoView& view) {
    GiftUiParts::Disc(root, "WheelShadow", kWheelRadius + 20.0f, kWheelCentre + glm::vec2(6.0f, -8.0f),
                      Color::FromBytes(0, 0, 0, 120));
    GiftUiParts::Disc(root, "WheelRim", kWheelRadius + 14.0f, kWheelCentre, kRim);
    GameObject& wheel = UiBuild::Centered(root, "RotateObject", glm::vec2(2.0f * kWheelRadius), kWheelCentre);
    GiftDisc* face = wheel.AddComponent<GiftDisc>();
    face->outerRadius = kWheelRadius;
    // Empties the list first, so that it ends up with exactly one colour per segment.
    face->sectors.clear();
    // Even segments are cool and odd ones warm. With an even number of segments, neighbours differ
    // all the way round, the last and the first included.
    for (int i = 0; i < CasinoWheel::kSegments; ++i) face->sectors.push_back(i % 2 == 0 ? kSegmentCool : kSegmentWarm);
    face->firstDegrees = 90.0f;
    face->SetRaycastTarget(false);
    view.RotateObject = &wheel;

    // The designer's table decides the pictures: a number for money, a mark for the rest.
    const CasinoWheel::Table table = CasinoWheel::BuildTable(view.ArrSpin);
    for (int i = 0; i < CasinoWheel::kSegments; ++i) {
        // Segment 0 sits at the top and the rest follow clockwise. With segments of 45 degrees,
        // for example, segment 1 would be at 45 and segment 2 at 0, which is the right-hand side.
        const float degrees = 90.0f - CasinoWheel::kSegmentDegrees * static_cast<float>(i);
        // Turns the angle into an offset from the wheel's centre: 90 degrees gives about {0, 180}
        // and 0 degrees gives {180, 0}.
        const glm::vec2 at = kLabelRadius * glm::vec2(std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians));
        GameObject& slot = UiBuild::Centered(wheel, "Segment" + std::to_string(i), {150.0f, 70.0f}, at);
        // Turns the slot so that its text points outwards: upright at the top (90 - 90 = 0), a
        // quarter turn clockwise on the right (0 - 90 = -90).
        slot.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees - 90.0f});
        engine::Text& amount = UiBuild::Label(slot, "RewardText", "", 40, {150.0f, 50.0f}, {0.0f, 8.0f}, Color::White());
        amount.SetFontStyle(engine::FontStyle::Bold);
        amount.SetOutline(Color::Black(), {2.0f, -2.0f});
        // Added for every segment, prizes without a number included, so that a position in
        // RewardTexts is also the segment's number.
        view.RewardTexts.push_back(&amount);
        const CasinoRewardConfig& entry = table[static_cast<size_t>(i)];
        const PrizeMark mark = MarkOf(entry.type);
        if (entry.type == CasinoRewardType::ZENIE) {
            UiBuild::Label(slot, "Unit", "zeni", 20, {150.0f, 24.0f}, {0.0f, -26.0f}, Color::FromBytes(255, 230, 160));
        } else if (*mark.caption) {
            // Reached only for a prize with a caption; a type that MarkOf does not know gets
            // neither unit nor mark.
            engine::Text& caption = UiBuild::Label(slot, "Mark", mark.caption, 30, {150.0f, 50.0f}, {0.0f, 0.0f}, mark.color);
            caption.SetFontStyle(engine::FontStyle::Bold);
            caption.SetOutline(Color::Black(), {2.0f, -2.0f});
        }
    }
    // Spokes between the segments.
    for (int i = 0; i < CasinoWheel::kSegments; ++i) {
        GameObject& spoke = UiBuild::Centered(wheel, "Spoke" + std::to_string(i), {kWheelRadius, 4.0f}, {0.0f, 0.0f});
        auto& rect = static_cast<engine::RectTransform&>(spoke.transform());
        // Moves the pivot to the middle of the left end. That end then lies on the wheel's centre,
        // and the rotation below swings the spoke round it like a clock hand.
        rect.SetPivot({0.0f, 0.5f});
        // The extra half puts the spoke on the border between two segments. With segments of 45
        // degrees, spoke 0 would stand at 67.5, halfway between the labels at 90 and 45.
        spoke.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f - CasinoWheel::kSegmentDegrees * (static_cast<float>(i) + 0.5f)});
        UiBuild::Fill(spoke, kRim).SetRaycastTarget(false);
    }
    // Added after the wheel, so the hub covers the place where the spokes meet.
    GiftUiParts::Disc(root, "Hub", kHubRadius + 6.0f, kWheelCentre, kRim);
    GiftUiParts::Disc(root, "HubInner", kHubRadius, kWheelCentre, kHub);
    engine::Text& spin = UiBuild::Label(root, "HubText", "SPIN", 30, {110.0f, 40.0f}, kWheelCentre, kRim);
    spin.SetFontStyle(engine::FontStyle::Bold);
    // The pointer over the top segment: a gold diamond with a dark edge.
    const glm::vec2 tip = kWheelCentre + glm::vec2(0.0f, kWheelRadius + 6.0f);
    // A square of 50 turned by 45 degrees reaches about 35 units from its middle. The middle lies
    // 271 above the wheel's centre, so the lower corner dips to about 236 and overlaps the wheel's
    // edge at 265.
    GameObject& edge = UiBuild::Centered(root, "PointerEdge", {50.0f, 50.0f}, tip);
    edge.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    UiBuild::Fill(edge, kRimShadow).SetRaycastTarget(false);
    GameObject& pointer = UiBuild::Centered(root, "Pointer", {40.0f, 40.0f}, tip);
    pointer.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    UiBuild::Fill(pointer, Color::FromBytes(255, 240, 200)).SetRaycastTarget(false);
}

// Stacks one avatar group per fighter of the chain in the same place on the card, with the first
// one showing.
void BuildFeatured(GameObject& root, CasinoView& view) {
    GameObject& card = UiBuild::Panel(root, "Featured", {420.0f, 230.0f}, {kPanelX, 150.0f});
    UiBuild::Label(card, "Caption", "FEATURED FIGHTER", UiBuild::kBodySize, {400.0f, 30.0f}, {0.0f, 92.0f},
                   GiftUiParts::kGold)
        .SetFontStyle(engine::FontStyle::Bold);
    // The pictures and names are filled when the screen shows: the fighter table loads after
    // the menus are built.
    for (size_t i = 0; i < CasinoWheel::kFeaturedChain.size(); ++i) {
        GameObject& avatar = UiBuild::Centered(card, "Avatar" + std::to_string(i), {400.0f, 180.0f}, {0.0f, -20.0f});
        // Eight units larger than the picture and behind it, which leaves a gold border 4 units
        // wide on each side.
        GameObject& frame = UiBuild::Centered(avatar, "Frame", kAvatarSize + glm::vec2(8.0f), {-110.0f, 0.0f});
        UiBuild::Fill(frame, GiftUiParts::kGold).SetRaycastTarget(false);
        GameObject& back = UiBuild::Centered(avatar, "Back", kAvatarSize, {-110.0f, 0.0f});
        UiBuild::Fill(back, Color::FromBytes(52, 60, 104)).SetRaycastTarget(false);
        GameObject& picture = UiBuild::Centered(avatar, "Picture", kAvatarSize, {-110.0f, 0.0f});
        // Fully transparent, so the backing colour shows until the view sets a picture.
        engine::Image& image = UiBuild::Fill(picture, Color::FromBytes(0, 0, 0, 0));
        image.SetRaycastTarget(false);
        image.SetPreserveAspect(true);
        engine::Text& name = UiBuild::Label(avatar, "Name", "", UiBuild::kHeadingSize - 4, {220.0f, 80.0f}, {90.0f, 10.0f});
        name.SetFontStyle(engine::FontStyle::Bold);
        UiBuild::Label(avatar, "Hint", "land on HERO to win", 20, {220.0f, 30.0f}, {90.0f, -40.0f}, UiBuild::kTextQuiet);
        // The three lists grow together: entry i in each belongs to fighter i of the chain, so
        // they must be filled in the same order.
        view.Avatar.push_back(&avatar);
        view.AvatarPictures.push_back(&image);
        view.AvatarNames.push_back(&name);
        avatar.SetActive(i == 0);
    }
}

// The three buttons are 78 high and 95 apart, which leaves 17 units between them. Prices in the
// captions come from the same constants the rest of the code can use, so a changed price shows
// here too.
void BuildButtons(GameObject& root, CasinoView& view) {
    // Gets no caption of its own because its text varies. The free label and the cooldown and
    // price lines are separate children, all active after building, and the view receives pointers
    // to switch between them.
    engine::Button& free = GiftUiParts::SizedButton(root, "FreeButton", "", kSpinButton, {kPanelX, -20.0f},
                                                    GiftUiParts::kClaim, CallOn(&view, &CasinoView::FreeSpin));
    GameObject& freeText = UiBuild::Stretched(free.gameObject(), "FreeText");
    UiBuild::Label(freeText, "Caption", "FREE SPIN", UiBuild::kHeadingSize, kSpinButton, {0.0f, 0.0f})
        .SetFontStyle(engine::FontStyle::Bold);
    engine::Text& cooldown =
        UiBuild::Label(free.gameObject(), "FreeCooldownText", "Free on 15:00", UiBuild::kBodySize, {300.0f, 30.0f},
                       {0.0f, 16.0f});
    cooldown.SetFontStyle(engine::FontStyle::Bold);
    // Grouped under its own object so the price line can be shown or hidden as one; it sits at
    // -18, below the cooldown line at 16.
    GameObject& zeniText = UiBuild::Stretched(free.gameObject(), "ZeniText");
    UiBuild::Label(zeniText, "Price", "SPIN FOR " + std::to_string(CasinoWheel::kZeniSpinPrice) + " ZENI", 20,
                   {300.0f, 26.0f}, {0.0f, -18.0f}, Color::FromBytes(255, 230, 160));
    view.FreeButton = &free;
    view.FreeText = &freeText;
    view.FreeCooldownText = &cooldown;
    view.ZeniText = &zeniText;

    view.BuyButton = &GiftUiParts::SizedButton(root, "BuyButton",
                                               "SPIN FOR " + std::to_string(CasinoView::SpinPrice) + " DIAMONDS",
                                               kSpinButton, {kPanelX, -115.0f}, UiBuild::kButton,
                                               CallOn(&view, &CasinoView::BuySpin));
    engine::Button& ads = GiftUiParts::SizedButton(root, "AdsButton", "", kSpinButton, {kPanelX, -210.0f},
                                                   GiftUiParts::kSponsor, CallOn(&view, &CasinoView::AdsSpin));
    engine::Text& adsText = UiBuild::Label(ads.gameObject(), "AdsText", "SPONSOR BREAK SPIN", UiBuild::kBodySize,
                                           {300.0f, 30.0f}, {0.0f, 12.0f});
    adsText.SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(ads.gameObject(), "AdsHint", "watch a short break, spin once", 18, {300.0f, 24.0f}, {0.0f, -18.0f},
                   Color::FromBytes(255, 236, 200));
    view.AdsButton = &ads;
    view.AdsText = &adsText;
    UiBuild::Label(root, "Rule", "One free spin every 15 minutes", 20, {420.0f, 26.0f}, {kPanelX, -280.0f},
                   UiBuild::kTextQuiet);
}

std::unique_ptr<GameObject> BuildCasinoView() {
    auto root = UiBuild::StretchedRoot("CasinoView");
    UiBuild::Fill(*root, Color::FromBytes(16, 14, 34));
    // The component belongs to the root and the buttons are the root's descendants, so the bare
    // pointer bound into their callbacks points at an object in the same tree.
    CasinoView* view = root->AddComponent<CasinoView>();
    // Must come before BuildWheel, which reads ArrSpin to choose the segments' labels.
    view->ArrSpin = Weights();
    engine::Text& title = UiBuild::Label(*root, "txt_bar", CasinoView::kTitle, 54, {700.0f, 70.0f}, {0.0f, 310.0f},
                                         GiftUiParts::kGold);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetOutline(Color::Black(), {3.0f, -3.0f});
    view->txt_bar = &title;
    GiftUiParts::SizedButton(*root, "BtnBack", "BACK", {160.0f, 56.0f}, {-540.0f, 305.0f}, UiBuild::kButtonQuiet,
                             CallOn(view, &CasinoView::OnBack));
    // Centred at 470 and 300 wide, the wallet ends at 620, inside the canvas edge at 640. The
    // amounts are left-aligned, so they grow away from their icons: the zeni text starts at -110,
    // just after its disc ends at -111.
    GameObject& wallet = UiBuild::Panel(*root, "Wallet", {300.0f, 56.0f}, {470.0f, 305.0f});
    GiftUiParts::Disc(wallet, "ZeniIcon", 14.0f, {-125.0f, 0.0f}, GiftUiParts::kGold);
    view->zenie = &UiBuild::Label(wallet, "zenie", "0", UiBuild::kBodySize, {110.0f, 40.0f}, {-55.0f, 0.0f},
                                  UiBuild::kText, engine::TextAnchor::MiddleLeft);
    GameObject& gem = UiBuild::Centered(wallet, "DiamondIcon", {20.0f, 20.0f}, {10.0f, 0.0f});
    gem.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    UiBuild::Fill(gem, Color::FromBytes(120, 210, 255)).SetRaycastTarget(false);
    view->diamondText = &UiBuild::Label(wallet, "diamond", "0", UiBuild::kBodySize, {100.0f, 40.0f}, {80.0f, 0.0f},
                                        UiBuild::kText, engine::TextAnchor::MiddleLeft);
    BuildWheel(*root, *view);
    BuildFeatured(*root, *view);
    BuildButtons(*root, *view);
    return root;
}

}  // namespace

void CasinoViewPrefab::Register() {
    // The prefix is made a std::string first, because two C strings cannot be joined with +.
    engine::Resources::RegisterPrefab(std::string(MenuCanvasPrefab::kViewPrefix) + "CasinoView",
                                      engine::Prefab("CasinoView", BuildCasinoView));
}

}  // namespace content
