/*
 * Builds the reward dialogs and the online-gift widget as trees of game objects and registers each
 * under a name. A dialog builder makes the shared frame, adds the dialog's component to the root,
 * lays out labels, discs and buttons under the frame's content, and stores pointers to the live
 * parts in the component's public fields. Clicks travel the other way, from a button through a
 * handle to a method of that component. The builders set the starting look and wiring and pay out
 * nothing themselves. Register has to run before a prefab is looked up by its name.
 */
#include "game/content/economy/QuestDialogPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/content/economy/GiftUiParts.h"
#include "game/economy/AchievementDialog.h"
#include "game/economy/DailyLoginDialog.h"
#include "game/economy/DailyTaskPanel.h"
#include "game/economy/DialyRewardDialog.h"
#include "game/economy/DialyRewardLadder.h"
#include "game/economy/GiftOnlineController.h"
#include "game/economy/GiftOnlineManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/economy/NoelGiftDialog.h"
#include "game/ui/ModalPanel.h"
#include "game/economy/NoelGiftManager.h"
#include "game/economy/QuestBook.h"
#include "game/economy/RatingDialog.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kRowColor = Color::FromBytes(38, 46, 78);
constexpr Color kDayColor = Color::FromBytes(40, 48, 84);
// The same bytes as GiftUiParts::kGold, kept apart so that the lit frame can be recoloured without
// touching the coins and amounts.
constexpr Color kDayReached = Color::FromBytes(255, 196, 64);
// The fourth byte is alpha: 242 of 255 is about 95 percent, so the card's face shows faintly
// through the claimed cover.
constexpr Color kTick = Color::FromBytes(52, 150, 84, 242);
constexpr glm::vec2 kSmallButton{170.0f, 52.0f};  // canvas units

// Lays out one row per quest and fills the panel's four lists, one entry per pass, so entry k in
// Quests, btn_Complete, btn_Wait and btn_Done belongs to the same row. Anything that reorders or
// skips a push breaks that match.
std::unique_ptr<GameObject> BuildQuests() {
    GiftUiParts::Frame frame;
    auto root = GiftUiParts::DialogFrame("Quests", "QUESTS", {1040.0f, 640.0f}, frame);
    DailyTaskPanel* panel = root->AddComponent<DailyTaskPanel>();
    // DialogFrame sets the plain pointers in frame, and they point into the tree that root owns.
    // Content can therefore be read after that call and used for as long as root lives.
    GameObject& content = *frame.content;
    constexpr float kRowHeight = 66.0f;
    constexpr float kTop = 190.0f;
    for (int k = 0; k < QuestBook::kQuests; ++k) {
        // Rows step downwards: quest 0 sits at y 190, quest 1 at 124, quest 2 at 58. Seven rows
        // fit above the footer, since the seventh (k = 6) is centred at -206 and ends at -235,
        // while the close button starts at -250. An eighth would run into it.
        const float y = kTop - kRowHeight * static_cast<float>(k);
        GameObject& row = UiBuild::Centered(content, "Quest" + std::to_string(k), {980.0f, kRowHeight - 8.0f}, {0.0f, y});
        // The row's parts are placed from its centre and must share 980 units: description -475 to
        // -15, progress -10 to 190, coin 200 to 220, reward 220 to 280, button 300 to 470.
        // Widening one column means moving those to its right.
        UiBuild::Fill(row, kRowColor).SetRaycastTarget(false);
        UiBuild::Label(row, "Description", QuestBook::kDescriptions[static_cast<size_t>(k)], 22, {460.0f, 50.0f},
                       {-245.0f, 0.0f}, UiBuild::kText, engine::TextAnchor::MiddleLeft);
        panel->Quests.push_back(&UiBuild::Label(row, "Progress", "PROGRESS: 0/5", 20, {200.0f, 50.0f}, {90.0f, 0.0f},
                                                UiBuild::kTextQuiet));
        GiftUiParts::Disc(row, "CoinIcon", 10.0f, {210.0f, 0.0f}, GiftUiParts::kGold);
        // The amount is one constant shared by all quests, so each row shows the same number.
        UiBuild::Label(row, "Reward", std::to_string(QuestBook::kReward), 22, {60.0f, 50.0f}, {250.0f, 0.0f},
                       GiftUiParts::kGold);
        // The claim button, the waiting plate and the claimed plate are stacked on this one spot,
        // so the panel can change a row's state by switching objects on and off without moving
        // anything.
        const glm::vec2 at{385.0f, 0.0f};
        // CallOn takes members without arguments, and Reward needs the quest's index, so the
        // listener is written out here. It copies k, because the loop variable is gone by the time
        // of a click, and holds the panel through a handle that it tests first.
        engine::Button& claim = GiftUiParts::SizedButton(row, "btn_Complete", "CLAIM", kSmallButton - glm::vec2(0, 6),
                                                         at, GiftUiParts::kClaim, [panel = engine::Ref<DailyTaskPanel>(panel), k] {
                                                             if (panel) panel->Reward(k);
                                                         });
        panel->btn_Complete.push_back(&claim);
        // A plain picture with a caption, not a button, so there is no click to handle while the
        // quest is unfinished. It is kept as a game object, as is the claimed plate below.
        GameObject& wait = UiBuild::Centered(row, "btn_Wait", kSmallButton - glm::vec2(0, 6), at);
        UiBuild::Fill(wait, UiBuild::kButtonQuiet).SetRaycastTarget(false);
        UiBuild::Label(wait, "Caption", "IN PROGRESS", 20, kSmallButton, {0.0f, 0.0f}, UiBuild::kTextQuiet);
        panel->btn_Wait.push_back(&wait);
        GameObject& done = UiBuild::Centered(row, "btn_Done", kSmallButton - glm::vec2(0, 6), at);
        UiBuild::Fill(done, GiftUiParts::kDone).SetRaycastTarget(false);
        UiBuild::Label(done, "Caption", "CLAIMED", 20, kSmallButton, {0.0f, 0.0f}, Color::FromBytes(170, 230, 180))
            .SetFontStyle(engine::FontStyle::Bold);
        panel->btn_Done.push_back(&done);
        // Of the three stacked states, this is the one hidden at the start. The claim button and
        // the waiting plate are handed to the panel still active.
        done.SetActive(false);
    }
    // Left empty here for the panel to fill. The text is left-aligned from x -440, so a longer
    // balance grows to the right, away from the coin, whose edge is at -458.
    panel->zenie = &UiBuild::Label(content, "zenie", "", UiBuild::kBodySize, {200.0f, 40.0f}, {-340.0f, -276.0f},
                                   GiftUiParts::kGold, engine::TextAnchor::MiddleLeft);
    GiftUiParts::Disc(content, "WalletIcon", 12.0f, {-470.0f, -276.0f}, GiftUiParts::kGold);
    GiftUiParts::SizedButton(content, "BtnClose", "CLOSE", kSmallButton, {0.0f, -276.0f}, UiBuild::kButtonQuiet,
                             CallOn(panel, &DailyTaskPanel::OnClose));
    return root;
}

// Lays out one card per day of the ladder and hands the dialog two lists indexed by day from 0:
// GetGiftDAY for the lit frames and GetV for the claimed covers. The day at kFighterDay gets a
// wider card with a portrait instead of a coin and an amount.
std::unique_ptr<GameObject> BuildDialyReward() {
    GiftUiParts::Frame frame;
    auto root = GiftUiParts::DialogFrame("DialyRewardDialog", "DAILY REWARD", {1160.0f, 560.0f}, frame);
    DialyRewardDialog* dialog = root->AddComponent<DialyRewardDialog>();
    GameObject& content = *frame.content;
    UiBuild::Label(content, "Hint", "Come back every day: the seventh day in a row brings a fighter.", 22,
                   {1000.0f, 30.0f}, {0.0f, 200.0f}, UiBuild::kTextQuiet);
    constexpr float kCardWidth = 140.0f;
    constexpr float kGap = 12.0f;
    for (int day = 0; day < DialyRewardLadder::kDays; ++day) {
        const bool fighterDay = day == DialyRewardLadder::kFighterDay;
        const float width = fighterDay ? kCardWidth + 80.0f : kCardWidth;
        // Cards step by 152. The fighter card is 80 wider and moves right by half of that, which
        // keeps its left edge in step: as the seventh card it is centred at -496 + 912 + 40 = 456
        // and starts at 346, 12 after the sixth ends. The row then runs evenly from -566 to 566. A
        // wide card anywhere but last would overlap the next one.
        const float x = -496.0f + (kCardWidth + kGap) * static_cast<float>(day) + (fighterDay ? 40.0f : 0.0f);
        // The card is 8 units larger than its face both ways, which leaves a 4-unit rim around the
        // face where the lit frame can be seen.
        GameObject& card = UiBuild::Centered(content, "Day" + std::to_string(day), {width + 8.0f, 268.0f}, {x, 30.0f});
        // The lit frame shows the days reached; the card itself is always there.
        GameObject& reached = UiBuild::Stretched(card, "GetGiftDAY");
        UiBuild::Fill(reached, kDayReached).SetRaycastTarget(false);
        dialog->GetGiftDAY.push_back(&reached);
        GameObject& face = UiBuild::Centered(card, "Face", {width, 260.0f}, {0.0f, 0.0f});
        UiBuild::Fill(face, kDayColor).SetRaycastTarget(false);
        // Days count from 0 in the code and from 1 on screen, so index 0 reads DAY 1.
        UiBuild::Label(face, "Day", "DAY " + std::to_string(day + 1), 24, {width, 36.0f}, {0.0f, 100.0f}, UiBuild::kText)
            .SetFontStyle(engine::FontStyle::Bold);
        // P1Image and P1Name are set in this branch alone, so kFighterDay must lie within the
        // ladder's days or the dialog is left without them.
        if (fighterDay) {
            GameObject& portrait = UiBuild::Centered(face, "P1Image", {150.0f, 150.0f}, {0.0f, 0.0f});
            engine::Image& image = UiBuild::Fill(portrait, Color::FromBytes(24, 28, 48));
            // Keeps a portrait that is not square from being stretched to fill the 150 by 150 box.
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
            dialog->P1Image = &image;
            dialog->P1Name = &UiBuild::Label(face, "P1Name", "", 20, {width, 30.0f}, {0.0f, -100.0f}, GiftUiParts::kGold);
        } else {
            GiftUiParts::Disc(face, "Coin", 34.0f, {0.0f, 10.0f}, GiftUiParts::kGold);
            GiftUiParts::Disc(face, "CoinInner", 24.0f, {0.0f, 10.0f}, Color::FromBytes(230, 160, 40));
            // Read for days other than the fighter day, so kZeni needs an entry at each of those
            // indexes.
            UiBuild::Label(face, "Amount", std::to_string(DialyRewardLadder::kZeni[static_cast<size_t>(day)]) + " zeni",
                           26, {width, 36.0f}, {0.0f, -80.0f}, GiftUiParts::kGold)
                .SetFontStyle(engine::FontStyle::Bold);
        }
        // Added after the face and of the same size, so it covers the day's content while leaving
        // the rim of the lit frame free.
        GameObject& tick = UiBuild::Centered(card, "GetV", {width, 260.0f}, {0.0f, 0.0f});
        UiBuild::Fill(tick, kTick).SetRaycastTarget(false);
        UiBuild::Label(tick, "Caption", "CLAIMED", 26, {width, 40.0f}, {0.0f, 0.0f}, UiBuild::kText)
            .SetFontStyle(engine::FontStyle::Bold);
        dialog->GetV.push_back(&tick);
        // Both markers start hidden, so a freshly built dialog shows no day as reached or claimed
        // until the component switches them on.
        reached.SetActive(false);
        tick.SetActive(false);
    }
    // The dialog keeps this button, unlike the close button beside it. The two are 220 wide and
    // centred at -130 and 130, which leaves 40 units between them.
    dialog->BtnClaim = &GiftUiParts::SizedButton(content, "BtnClaim", "CLAIM", {220.0f, 60.0f}, {-130.0f, -210.0f},
                                                 GiftUiParts::kClaim, CallOn(dialog, &DialyRewardDialog::GetRewardCoin));
    GiftUiParts::SizedButton(content, "BtnClose", "CLOSE", {220.0f, 60.0f}, {130.0f, -210.0f}, UiBuild::kButtonQuiet,
                             CallOn(dialog, &DialyRewardDialog::OnClose));
    return root;
}

// The smallest of the dialogs: the message starts empty and is the one part handed to the
// component, and its single button ends in OnOK.
std::unique_ptr<GameObject> BuildDailyLogin() {
    GiftUiParts::Frame frame;
    auto root = GiftUiParts::DialogFrame("DailyLoginDialog", "LOGIN BONUS", {640.0f, 340.0f}, frame);
    DailyLoginDialog* dialog = root->AddComponent<DailyLoginDialog>();
    GiftUiParts::Disc(*frame.content, "Coin", 36.0f, {0.0f, 40.0f}, GiftUiParts::kGold);
    dialog->msg = &UiBuild::Label(*frame.content, "msg", "", UiBuild::kBodySize, {580.0f, 40.0f}, {0.0f, -30.0f});
    GiftUiParts::SizedButton(*frame.content, "BtnOK", "OK", {200.0f, 60.0f}, {0.0f, -115.0f}, GiftUiParts::kClaim,
                             CallOn(dialog, &DailyLoginDialog::OnOK));
    return root;
}

// The name players see of the fighter the special gift brings.
std::string GiftFighterName() {
    // The configuration may not be loaded yet, so the pointer is tested before its records are
    // searched. The first record whose internal name matches supplies the display name.
    if (const auto& fighters = ConfigDataManager::configFighter) {
        for (const ConfigFighterRecord& row : fighters->records) {
            if (row.name == NoelGiftManager::sNoelGiftFighter) return row.DisplayName();
        }
    }
    // With no configuration or no matching record, the internal name itself is shown, so the
    // sentence in the dialog still names a fighter.
    return NoelGiftManager::sNoelGiftFighter;
}

// Builds both faces of the gift dialog in one tree: an OK button for one state, and a claim button
// with a LATER button for the other. The component receives the two groups as game objects.
std::unique_ptr<GameObject> BuildNoelGift() {
    GiftUiParts::Frame frame;
    auto root = GiftUiParts::DialogFrame("NoelGiftDialog", "SPECIAL GIFT", {700.0f, 400.0f}, frame);
    NoelGiftDialog* dialog = root->AddComponent<NoelGiftDialog>();
    GameObject& content = *frame.content;
    GameObject& box = UiBuild::Centered(content, "Box", {90.0f, 80.0f}, {0.0f, 50.0f});
    UiBuild::Fill(box, Color::FromBytes(200, 60, 70)).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(box, "Ribbon", {16.0f, 80.0f}, {0.0f, 0.0f}), GiftUiParts::kGold).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(box, "RibbonAcross", {90.0f, 14.0f}, {0.0f, 0.0f}), GiftUiParts::kGold)
        .SetRaycastTarget(false);
    // The name is looked up while the dialog is being built and becomes part of fixed text. A
    // change of gift fighter or a later load of the configuration shows up in the next dialog
    // built, not in this one.
    UiBuild::Label(content, "msg", "A special fighter, " + GiftFighterName() + ", is on the way.",
                   UiBuild::kBodySize, {640.0f, 36.0f}, {0.0f, -20.0f});
    engine::Text& cooldown = UiBuild::Label(content, "CooldownText", "Cooldown: 24:00:00", UiBuild::kHeadingSize,
                                            {640.0f, 44.0f}, {0.0f, -70.0f}, GiftUiParts::kGold);
    cooldown.SetFontStyle(engine::FontStyle::Bold);
    dialog->CooldownText = &cooldown;
    // Centred on the same row as the claim pair: it spans x -100 to 100, while CLAIM spans -215 to
    // -15 and LATER 15 to 215. The groups overlap, so they are meant to be shown one at a time.
    dialog->OKButton = &GiftUiParts::SizedButton(content, "OKButton", "OK", {200.0f, 60.0f}, {0.0f, -140.0f},
                                                 UiBuild::kButtonQuiet, CallOn(dialog, &NoelGiftDialog::OnOK))
                            .gameObject();
    engine::Button& claim = GiftUiParts::SizedButton(content, "ClaimButton", "CLAIM", {200.0f, 60.0f},
                                                     {-115.0f, -140.0f}, GiftUiParts::kClaim,
                                                     CallOn(dialog, &NoelGiftDialog::OnClaim));
    // Shown with the claim: the way out that is not a claim (the back key presses it).
    GiftUiParts::SizedButton(claim.gameObject(), "BtnClose", "LATER", {200.0f, 60.0f}, {230.0f, 0.0f},
                             UiBuild::kButtonQuiet, CallOn(dialog, &NoelGiftDialog::OnOK));
    // LATER is a child of the claim button, so switching this one object shows or hides both. Its
    // offset counts from its parent: -115 + 230 puts it at x 115, the mirror of CLAIM.
    dialog->ClaimButton = &claim.gameObject();
    return root;
}

// Shows progress twice, as a bar and as a count, and hands the component both the Image and the
// Text.
std::unique_ptr<GameObject> BuildAchievement() {
    GiftUiParts::Frame frame;
    auto root = GiftUiParts::DialogFrame("AchievementDialog", "SPONSOR REWARDS", {700.0f, 380.0f}, frame);
    AchievementDialog* dialog = root->AddComponent<AchievementDialog>();
    GameObject& content = *frame.content;
    UiBuild::Label(content, "Hint", "Every sponsor break you watch brings new fighters closer.", 22, {640.0f, 30.0f},
                   {0.0f, 70.0f}, UiBuild::kTextQuiet);
    GameObject& track = UiBuild::Centered(content, "Track", {560.0f, 36.0f}, {0.0f, 10.0f});
    UiBuild::Fill(track, Color::FromBytes(20, 24, 40)).SetRaycastTarget(false);
    // Stretched over the whole track, so a full bar covers it exactly. The filled type with a
    // horizontal method lets progress be shown by the fill amount, with no resizing of the object.
    GameObject& bar = UiBuild::Stretched(track, "ProgressBar");
    engine::Image& fill = UiBuild::Fill(bar, GiftUiParts::kSponsor);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    dialog->ProgressBar = &fill;
    dialog->CurrentAdsWatched =
        &UiBuild::Label(content, "CurrentAdsWatched", "0/30", UiBuild::kHeadingSize, {300.0f, 44.0f}, {0.0f, -50.0f});
    GiftUiParts::SizedButton(content, "BtnBack", "BACK", {200.0f, 60.0f}, {0.0f, -130.0f}, UiBuild::kButtonQuiet,
                             CallOn(dialog, &AchievementDialog::OnBack));
    return root;
}

std::unique_ptr<GameObject> BuildRating() {
    GiftUiParts::Frame frame;
    auto root = GiftUiParts::DialogFrame("RatingDialog", "ENJOYING AURA DUEL?", {700.0f, 360.0f}, frame);
    RatingDialog* dialog = root->AddComponent<RatingDialog>();
    // The number is taken from RatingDialog's own constant, so the promise in the text follows any
    // change made to the reward there.
    dialog->msg = &UiBuild::Label(*frame.content, "msg",
                                  "Rate the game and take " + std::to_string(RatingDialog::kThanksDiamonds) +
                                      " diamonds as our thanks.",
                                  UiBuild::kBodySize, {640.0f, 80.0f}, {0.0f, 20.0f});
    GiftUiParts::SizedButton(*frame.content, "BtnYes", "RATE", {200.0f, 60.0f}, {-130.0f, -110.0f}, GiftUiParts::kClaim,
                             CallOn(dialog, &RatingDialog::OnYes));
    GiftUiParts::SizedButton(*frame.content, "BtnNo", "LATER", {200.0f, 60.0f}, {130.0f, -110.0f},
                             UiBuild::kButtonQuiet, CallOn(dialog, &RatingDialog::OnNo));
    return root;
}

// The lookup key is the dialog prefix plus the name, while the prefab itself carries the bare
// name. What is handed over is the builder function, not a finished tree.
void RegisterDialog(const std::string& name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(MenuCanvasPrefab::kDialogPrefix + name, engine::Prefab(name, std::move(builder)));
}

}  // namespace

// Puts the controller on the full-screen root rather than on the pop-up, so hiding the pop-up does
// not switch the controller off. The gift button and the pop-up are siblings under that root, both
// wired to the same controller.
std::unique_ptr<GameObject> QuestDialogPrefabs::BuildGiftOnline() {
    auto root = UiBuild::StretchedRoot("GiftOnline");
    GiftOnlineController* controller = root->AddComponent<GiftOnlineController>();
    // Made as an object of its own and not as a child of root, so destroying the widget does not
    // take the manager with it. The test keeps a second widget from adding a second manager.
    if (!GiftOnlineManager::instance) {
        GameObject::Create("[GiftOnlineManager]")->AddComponent<GiftOnlineManager>();
    }
    GameObject& button = UiBuild::Centered(*root, "GiftButton", {120.0f, 120.0f}, {-540.0f, -250.0f});
    // Alpha 1 of 255 cannot be seen, yet it gives the button a graphic over its whole 120 by 120
    // square. This fill keeps its raycast target while the box, ribbon and lid give theirs up, so
    // a click on the picture reaches the button.
    UiBuild::Fill(button, Color::FromBytes(0, 0, 0, 1));
    engine::Button* open = button.AddComponent<engine::Button>();
    open->onClick().AddListener(CallOn(controller, &GiftOnlineController::OpenPopUpGiftOnline));
    // The drawn present is a group of its own, so the controller can work on it without touching
    // the timer or the badge. The box covers y -23 to 43 and the timer text -59 to -29, so they do
    // not collide.
    GameObject& box = UiBuild::Centered(button, "imggift", {76.0f, 66.0f}, {0.0f, 10.0f});
    UiBuild::Fill(box, Color::FromBytes(200, 60, 70)).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(box, "Ribbon", {14.0f, 66.0f}, {0.0f, 0.0f}), GiftUiParts::kGold).SetRaycastTarget(false);
    UiBuild::Fill(UiBuild::Centered(box, "Lid", {86.0f, 16.0f}, {0.0f, 26.0f}), Color::FromBytes(230, 80, 90))
        .SetRaycastTarget(false);
    controller->imggift = &box;
    controller->txtTime = &UiBuild::Label(button, "txtTime", "15:00", 22, {120.0f, 30.0f}, {0.0f, -44.0f});
    controller->txtTime->SetOutline(Color::Black(), {2.0f, -2.0f});
    // A container for the dot and its mark, so one switch shows or hides both. Centred at 44 and
    // 30 wide, it reaches 59, just inside the button's edge at 60.
    GameObject& badge = UiBuild::Centered(button, "warningGift", {30.0f, 30.0f}, {44.0f, 44.0f});
    GiftUiParts::Disc(badge, "Dot", 15.0f, {0.0f, 0.0f}, Color::FromBytes(230, 50, 50));
    UiBuild::Label(badge, "Mark", "!", 22, {30.0f, 30.0f}, {0.0f, 0.0f}).SetFontStyle(engine::FontStyle::Bold);
    controller->warningGift = &badge;

    // Covers the whole layer with the dimming fill, which keeps its raycast target, so the pop-up
    // takes in the area around its panel too.
    GameObject& popup = UiBuild::Stretched(*root, "GiftOnlinePopup");
    popup.AddComponent<ModalPanel>();
    UiBuild::Fill(popup, UiBuild::kDim);
    GameObject& panel = UiBuild::Panel(popup, "Content", {620.0f, 360.0f}, {0.0f, 0.0f});
    engine::Text& title = UiBuild::Label(panel, "Title", "ONLINE GIFT", UiBuild::kHeadingSize + 8, {560.0f, 60.0f},
                                         {0.0f, 136.0f}, GiftUiParts::kGold);
    title.SetFontStyle(engine::FontStyle::Bold);
    // The amount follows kGiftZeni, but the 15 minutes are plain text, as is the 15:00 that the
    // timer starts with. A change of interval has to be made in these strings as well.
    UiBuild::Label(panel, "msg",
                   std::to_string(GiftOnlineManager::kGiftZeni) + " zeni for every 15 minutes you play.",
                   UiBuild::kBodySize, {560.0f, 36.0f}, {0.0f, 70.0f});
    GiftUiParts::Disc(panel, "WalletIcon", 12.0f, {-60.0f, 10.0f}, GiftUiParts::kGold);
    controller->txtcoin = &UiBuild::Label(panel, "txtcoin", "", UiBuild::kHeadingSize, {200.0f, 44.0f}, {-5.0f, 10.0f},
                                          GiftUiParts::kGold);
    controller->claimGiftOnline =
        &GiftUiParts::SizedButton(panel, "claimGiftOnline", "CLAIM 30", {220.0f, 60.0f}, {-130.0f, -110.0f},
                                  GiftUiParts::kClaim, CallOn(controller, &GiftOnlineController::Claim));
    GiftUiParts::SizedButton(panel, "BtnClose", "CLOSE", {220.0f, 60.0f}, {130.0f, -110.0f}, UiBuild::kButtonQuiet,
                             CallOn(controller, &GiftOnlineController::ClosePopUpGiftOnline));
    // The controller gets the pop-up's root, so opening and closing work on the dimming and the
    // panel together. It is hidden last, once its parts are built and wired.
    controller->GiftOnline = &popup;
    popup.SetActive(false);
    return root;
}

// Ties each name to its builder. The names are lookup keys, so renaming one here means changing
// the code that asks for it. The online gift is registered under its own constant, without the
// dialog prefix, because it is placed on a view and is not a dialog.
void QuestDialogPrefabs::Register() {
    RegisterDialog("Quests", BuildQuests);
    RegisterDialog("DialyRewardDialog", BuildDialyReward);
    RegisterDialog("DailyLoginDialog", BuildDailyLogin);
    RegisterDialog("NoelGiftDialog", BuildNoelGift);
    RegisterDialog("AchievementDialog", BuildAchievement);
    RegisterDialog("RatingDialog", BuildRating);
    engine::Resources::RegisterPrefab(kGiftOnlinePrefab, engine::Prefab("GiftOnline", BuildGiftOnline));
}

}  // namespace content
