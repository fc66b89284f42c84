/*
 * Runs a timed offer to go on with a lost battle. Setup starts the clock, Update counts timein
 * down and writes the seconds, and the Countdown sequence draws the bar and closes the view at
 * zero. Payment and a completed advert both end in Continue, which revives the fight; declining or
 * running out leaves through the reward view instead.
 */
#include "game/match/reborn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/save/DataManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

void reborn::Setup(const ViewParams*) {
    if (InGameBanners* banners = InGameBanners::Current()) banners->HideAll();
    InGameGUI::EndTIme = false;
    timeout = 0.0f;
    timein = kCountdownSeconds;
    setclickbtn = true;
    Show(Btn_nothanks, false);
    // An earlier countdown is stopped first, or two sequences would act on the same timein.
    StopSequence(countdown_);
    countdown_ = StartSequence(Countdown());
}

void reborn::Update() {
    if (!setclickbtn) return;
    timein -= engine::Time::deltaTime();
    // The cast cuts towards zero, so 5.9 shows 5, and a value just below zero such as -0.1 still
    // shows 0.
    if (timein >= kLastSecondShown) {
        Write(txt_sec, std::to_string(static_cast<int>(timein)));
    }
}

engine::Sequence reborn::Countdown() {
    while (timein > 0.0f) {
        if (engine::Image* bar = LoadingImage.Get()) bar->SetFillAmount(timein / kBarSeconds);
        if (timein < kDeclineAfterSeconds) {
            Show(Btn_nothanks, true);
        }
        co_await engine::NextFrame{};
    }
    // The offer has run out: the countdown stops on 0 with an empty bar while the view walks
    // out, rather than starting over at 6 behind the result.
    setclickbtn = false;
    timeout = 0.0f;
    timein = 0.0f;
    // Update no longer writes the text once setclickbtn is false, so this 0 stays.
    Write(txt_sec, "0");
    if (engine::Image* bar = LoadingImage.Get()) bar->SetFillAmount(0.0f);
    ViewManager::BackEmptyWithView(ViewIndex::RewardView, nullptr, nullptr);
    // The message about missing zeni does not stop the clock, so it may still be open when time
    // runs out.
    DialogManager::Hide();
}

void reborn::Continue() {
    ViewManager::SwitchView(ViewIndex::EmptyView);
    if (InGameManager* battle = InGameManager::Current()) battle->Reborn();
    setclickbtn = false;
    // Without this the countdown would run out later and send the player to the reward view in the
    // middle of the revived fight.
    StopSequence(countdown_);
    engine::PlayerPrefs::SetInt(kReplayKey, 1);
}

void reborn::OnRebornDiamond() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DataManager* profile = DataManager::I();
    // Exactly 15 zeni is enough; with 14 nothing is spent and the offer stays open.
    if (profile->zeni() < kContinuePrice) {
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(kNotEnoughZeni));
        return;
    }
    profile->SpendZeni(kContinuePrice);
    Continue();
}

void reborn::OnReborn() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    engine::IAdvertService& adverts = engine::Services::Adverts();
    // Showing the advert does not revive anyone: that waits for OnRewardedCompleted. When no
    // advert is ready the press just makes its sound.
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void reborn::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    StopSequence(countdown_);
    setclickbtn = false;
    ViewManager::BackEmptyWithView(ViewIndex::RewardView, nullptr, nullptr);
}

void reborn::OnEnable() {
    advertListener_.Listen(*this, &reborn::OnRewardedCompleted);
}

void reborn::OnDisable() {
    advertListener_.Stop();
}

void reborn::OnRewardedCompleted() { Continue(); }
