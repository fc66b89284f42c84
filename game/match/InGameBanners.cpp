/*
 * Runs the banners and the story clock as sequences, so each Excute call starts one and returns
 * while the waits play out. In a story fight the "fight" banner starts the clock, which runs until
 * time is out or PauseTime is set and then settles the quick star. Banner references are read
 * again after a wait, since the object may be gone by then. Stars are stored per level as
 * preference keys whose mere presence means earned.
 */
#include "game/match/InGameBanners.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/match/GameManager.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

namespace {

// Adds the current story level to the key, so level 3 gives "HP_80_3"; a level never stored counts
// as 0.
std::string StarKey(const char* key) {
    return key + std::to_string(engine::PlayerPrefs::GetInt(GameManager::kStoryNowKey, 0));
}

bool IsStory() { return GameManager::I()->gameMode == GameMode::ARCADE; }

}  // namespace

InGameBanners* InGameBanners::Current() { return engine::FindObjectOfType<InGameBanners>(); }

std::string InGameBanners::ClockText(float seconds) {
    // For 65.5 seconds this gives 1 minute and a rest of 5. The leading zero in the format is
    // fixed, which suits a clock that starts at 5 minutes.
    const int whole = static_cast<int>(seconds);
    const int minutes = whole / 60;
    const int rest = static_cast<int>(seconds - 60.0f * static_cast<float>(minutes));
    return fmt::format("0{} : {:02}", minutes, rest);
}

void InGameBanners::ShowClock(bool show) {
    if (engine::Text* text = TimeOut.Get()) {
        // Switches the whole badge when the text has a parent, otherwise just the text.
        engine::Transform* badge = text->transform().parent();
        (badge ? badge->gameObject() : text->gameObject()).SetActive(show);
    }
}

void InGameBanners::CompileStart() {
    // An earlier run still waiting would hide the goals too soon for the new one.
    StopSequence(starGoals_);
    starGoals_ = StartSequence(StarGoals());
}

engine::Sequence InGameBanners::StarGoals() {
    if (engine::PlayerPrefs::GetInt(kReplayKey, 0) == 1) {
        Show(StartComlile, false);
        // The replay mark works once: the next start shows the goals again.
        engine::PlayerPrefs::SetInt(kReplayKey, 0);
    } else {
        Show(StartComlile, true);
    }
    // Stars already earned on this level; the marks are never taken away here.
    if (engine::PlayerPrefs::HasKey(StarKey(kBoosterStarKey))) Show(StarBooster, true);
    if (engine::PlayerPrefs::HasKey(StarKey(kHealthStarKey))) Show(Star80hp, true);
    if (engine::PlayerPrefs::HasKey(StarKey(kQuickStarKey))) Show(Star3Minute, true);
    co_await engine::WaitSeconds(kStarGoalsSeconds);
    Show(StartComlile, false);
}

void InGameBanners::ExcuteReadyFX() {
    if (IsStory()) {
        // Flags left from the last fight are cleared before the clock can start; with PauseTime
        // still set, its loop would end at once.
        InGameGUI::PauseTime = false;
        InGameGUI::EndTIme = false;
        InGameGUI::star3minute = false;
        ShowClock(true);
    }
    StartSequence(Ready());
}

engine::Sequence InGameBanners::Ready() {
    engine::Transform* banner = readyImg.Get();
    if (!banner) co_return;
    banner->gameObject().SetActive(true);
    AudioManager::I()->PlaySound(MenuSoundIndex::READY);
    engine::Tween::Scale(*banner, 1.0f, kBannerTweenSeconds);
    co_await engine::WaitSeconds(kBannerHoldSeconds);
    if (banner = readyImg.Get(); !banner) co_return;
    engine::Tween::Scale(*banner, 0.0f, kBannerTweenSeconds);
    // This wait is longer than the 0.2 second shrink, so the banner is switched off only after it
    // has closed.
    co_await engine::WaitSeconds(kReadyGapSeconds);
    if (banner = readyImg.Get(); banner) banner->gameObject().SetActive(false);
    // The very first fight stops for the help page; closing it lets time run again.
    if (!engine::PlayerPrefs::HasKey(kFirstFightKey)) {
        DialogManager::Hide();
        DialogManager::Show(DialogIndex::Help);
        engine::Time::SetTimeScale(0.0f);
        // Only the key's presence is tested, so writing 0 is enough to keep the help page from
        // opening again.
        engine::PlayerPrefs::SetInt(kFirstFightKey, 0);
    }
}

void InGameBanners::ExcuteFightFX() { StartSequence(Fight()); }

engine::Sequence InGameBanners::Fight() {
    engine::Transform* banner = fightImg.Get();
    if (banner) {
        banner->gameObject().SetActive(true);
        // Starting from zero lets the tween grow the banner on every showing, whatever scale the
        // last one left.
        banner->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
        engine::Tween::Scale(*banner, 1.0f, kBannerTweenSeconds);
    }
    AudioManager::I()->PlaySound(MenuSoundIndex::FIGHT);
    co_await engine::WaitSeconds(kBannerHoldSeconds);
    Show(fightImg, false);
    if (IsStory()) {
        // Two clocks would both count times_ down. A stopped sequence never reaches its own last
        // lines, so clockRunning_ is cleared here.
        StopSequence(clock_);
        clockRunning_ = false;
        clock_ = StartSequence(Clock());
    }
}

engine::Sequence InGameBanners::Clock() {
    times_ = kStoryClockSeconds;
    clockRunning_ = true;
    // No real second is -1, so the first pass always writes the text.
    int shownSecond = -1;
    while (times_ >= 0.0 && !InGameGUI::PauseTime) {
        times_ -= engine::Time::deltaTime();  // a stopped game (time scale 0) stops the clock
        // The text changes once a second; it is written only then.
        const float shown = static_cast<float>(std::max(times_ + kClockTolerance, 0.0));
        // The tolerance hides rounding in the summed steps: 239.9998 seconds left shows as 04 :
        // 00, not 03 : 59. On the last pass, when times_ drops below zero, the clamp gives 00 :
        // 00.
        if (const int second = static_cast<int>(shown); second != shownSecond) {
            shownSecond = second;
            Write(TimeOut, ClockText(shown));
        }
        if (times_ <= kWarningSeconds + kClockTolerance) {
            if (InGameGUI* hud = InGameGUI::Current()) Show(hud->Warning, true);
        }
        co_await engine::NextFrame{};
    }
    clockRunning_ = false;
    // Tells time running out from a fight decided earlier. In the second case the warning is taken
    // down by InGameGUI::ActEndFight.
    if (times_ < 0.0) {
        InGameGUI::EndTIme = true;
        if (InGameGUI* hud = InGameGUI::Current()) Show(hud->Warning, false);
    }
    // 120 of the 300 seconds must be left, so the win has to come within three minutes. This is
    // checked once, right after the loop, so isWin must already be set when PauseTime ends the
    // clock.
    if (GameManager::I()->isWin && times_ >= kQuickStarSeconds - kClockTolerance) {
        InGameGUI::star3minute = true;
        const std::string key = StarKey(kQuickStarKey);
        if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    }
}

void InGameBanners::ExcuteWinFX() { StartSequence(KnockOut(true)); }

void InGameBanners::ExcuteLoseFX() { StartSequence(KnockOut(false)); }

engine::Sequence InGameBanners::KnockOut(bool playerWon) {
    engine::Transform* banner = koImg.Get();
    if (banner) {
        banner->gameObject().SetActive(true);
        // The banner is active but has no size during the first wait, so it becomes visible only
        // when the tween below starts.
        banner->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    }
    co_await engine::WaitSeconds(kBannerHoldSeconds);
    if (!playerWon) AudioManager::I()->PlaySound(MenuSoundIndex::KO);  // the win banner comes in silent
    if (banner = koImg.Get(); banner) engine::Tween::Scale(*banner, 1.0f, kBannerTweenSeconds);
    co_await engine::WaitSeconds(kKnockOutHoldSeconds);
    Show(koImg, false);
    // The result appears three seconds after the call: one before the knock-out banner grows and
    // two while it stands.
    Show(playerWon ? winImg : loseImg, true);
}

void InGameBanners::HideAll() {
    Show(koImg, false);
    Show(loseImg, false);
    Show(winImg, false);
}

void InGameBanners::Update() {
    // The name is turned into an id on the first call and reused on later frames.
    static const engine::InputId controllerLost = engine::VirtualInput::Id(engine::KeyBindings::kControllerLostButton);
    if (!engine::VirtualInput::GetButtonDown(controllerLost)) return;
    const InGameManager* battle = InGameManager::Current();
    const InGameGUI* hud = InGameGUI::Current();
    // Only a fight in play, as the pause button would: not during the opening or the end
    // sequence, and not while the game already stands still (paused, the help page).
    const View* shown = ViewManager::I()->currentView();
    // ActEndFight switches the menu button off, so testing it rules out the end sequence. The null
    // checks come first because there may be no battle or HUD at all.
    const bool pausable = battle && battle->fightStarted() && hud && hud->menuBtn && hud->menuBtn->activeSelf() &&
                          engine::Time::timeScale() > 0.0f && !(shown && shown->viewID == ViewIndex::PauseView);
    if (pausable) OnPause();
}

void InGameBanners::OnPause() {
    engine::IAdvertService& adverts = engine::Services::Adverts();
    // With no interstitial ready, the pause view opens directly.
    if (adverts.IsInterstitialReady()) adverts.ShowInterstitial();
    ViewManager::SwitchView(ViewIndex::PauseView);
}
