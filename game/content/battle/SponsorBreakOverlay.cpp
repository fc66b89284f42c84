/*
 * Builds and runs the sponsor break panel. Build lays out the screen and fills in the component's
 * fields; OnEnable stops game time for a rewarded break and draws the first state; Update then
 * counts down in unscaled time. At the end it releases the time scale, runs the callback and
 * destroys the object, while OnDestroy covers a break that is removed early.
 */
#include "game/content/battle/SponsorBreakOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"

namespace content {
namespace {

constexpr glm::vec2 kPanelSize{780.0f, 420.0f};    // canvas units
constexpr glm::vec2 kLineSize{700.0f, 40.0f};      // canvas units
constexpr glm::vec2 kBarSize{600.0f, 18.0f};       // canvas units
constexpr float kCountdownSize = 120.0f;           // canvas units
constexpr engine::Color kShade = engine::Color::FromBytes(6, 8, 18, 235);
constexpr engine::Color kBarBack = engine::Color::FromBytes(50, 56, 84);

}  // namespace

std::unique_ptr<engine::GameObject> SponsorBreakOverlay::Build(Kind kind, float seconds,
                                                              std::function<void()> onFinished) {
    auto root = UiBuild::StretchedRoot("SponsorBreak");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    UiBuild::Fill(*root, kShade);  // takes every tap while the break is up
    engine::GameObject& panel = UiBuild::Panel(*root, "Content", kPanelSize, glm::vec2(0.0f));
    UiBuild::Label(panel, "Title", "SPONSOR BREAK", UiBuild::kHeadingSize + 8, kLineSize, {0.0f, 160.0f},
                   UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(panel, "Local", "Local placeholder: no advert network, nothing is downloaded or tracked.",
                   UiBuild::kBodySize - 4, kLineSize, {0.0f, 112.0f}, UiBuild::kTextQuiet);
    // Starts empty; Update writes the number, first through OnEnable.
    engine::Text& count = UiBuild::Label(panel, "Countdown", "", static_cast<int>(kCountdownSize),
                                         {300.0f, kCountdownSize + 20.0f}, {0.0f, 10.0f});
    count.SetFontStyle(engine::FontStyle::Bold);
    engine::GameObject& barBack = UiBuild::Centered(panel, "BarBack", kBarSize, {0.0f, -90.0f});
    UiBuild::Fill(barBack, kBarBack);
    engine::GameObject& barFill = UiBuild::Stretched(barBack, "Bar");
    engine::Image& bar = UiBuild::Fill(barFill, UiBuild::kAccent);
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    const char* footer = kind == Kind::Rewarded ? "Your reward arrives when the countdown ends."
                                                : "The game goes on when the countdown ends.";
    UiBuild::Label(panel, "Footer", footer, UiBuild::kBodySize, kLineSize, {0.0f, -150.0f});

    // These fields must be set before OnEnable runs. With the defaults, an interstitial with no
    // seconds left, the first Update would end the break at once.
    SponsorBreakOverlay* overlay = root->AddComponent<SponsorBreakOverlay>();
    overlay->kind_ = kind;
    overlay->seconds_ = seconds;
    overlay->secondsLeft_ = seconds;
    overlay->onFinished_ = std::move(onFinished);
    overlay->countdown_ = &count;
    overlay->bar_ = &bar;
    return root;
}

void SponsorBreakOverlay::OnEnable() {
    // The holdingTime_ test matters when the overlay is enabled a second time: without it the
    // scale of 0 set here would be saved as the one to restore.
    if (kind_ == Kind::Rewarded && !holdingTime_ && !finished_) {
        // If the game already stood still when the break opened, 0 is saved and the game stays
        // stopped afterwards.
        heldTimeScale_ = engine::Time::timeScale();
        holdingTime_ = true;
        engine::Time::SetTimeScale(0.0f);
    }
    // Fills in the number and the bar right away instead of leaving the empty text for a frame.
    Update();
}

void SponsorBreakOverlay::Update() {
    if (finished_) return;
    if (engine::Text* text = countdown_.Get()) {
        // Rounding up keeps a number on screen for its whole second: 4.2 s left of 5 shows "5"
        // with the bar at 0.84, and "0" appears only in the call that ends the break.
        text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft_, 0.0f)))));
    }
    if (engine::Image* image = bar_.Get()) image->SetFillAmount(seconds_ > 0.0f ? secondsLeft_ / seconds_ : 0.0f);
    if (secondsLeft_ > 0.0f) {
        // Scaled time would stand still here, because a rewarded break sets the time scale to 0.
        secondsLeft_ -= engine::Time::unscaledDeltaTime();
        return;
    }
    // Set first so that a further Update before the object is gone cannot run the callback twice.
    // Time is released before the callback, which therefore no longer runs under this overlay's
    // hold.
    finished_ = true;
    ReleaseTime();
    if (onFinished_) onFinished_();
    engine::Destroy(&gameObject());
}

// After a normal end the hold is already released and this does nothing; it matters when the
// overlay is destroyed in mid-countdown, which would otherwise leave the game frozen.
void SponsorBreakOverlay::OnDestroy() { ReleaseTime(); }

void SponsorBreakOverlay::ReleaseTime() {
    if (!holdingTime_) return;
    // Cleared before the scale is touched, so each hold is released once, whether Update or
    // OnDestroy gets here first.
    holdingTime_ = false;
    // Whoever stopped the game meanwhile (a pause screen) keeps it stopped.
    if (engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(heldTimeScale_);
}

}  // namespace content
