/*
 * Turns the end of a fight into a result screen and a payout. Setup picks one of two panels, works
 * out the parts of the reward and counts missions and quests, but pays nothing. A completed
 * rewarded advert doubles the parts in place. The money is added only when the player claims or
 * replays after a win, so what is paid is whatever the parts come to at that moment. Each way out
 * first passes StartLeaving, which lets a single press through until the next Setup.
 */
#include "game/match/RewardView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/save/DataManager.h"
#include "game/core/SceneIndex.h"
#include "game/match/DailyTaskType.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameGUI.h"
#include "game/match/InGameManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Clickable;
using ViewParts::Show;
using ViewParts::Write;

namespace {

// Every ninth level number, starting from 8.
bool IsBossLevel(int level) { return level == 8 || level == 17 || level == 26 || level == 35; }

// A quest counts up to its target and no further.
void RaiseQuest(int (*get)(), void (*raise)()) {
    if (get() <= RewardView::kQuestTarget - 1) raise();
}

}  // namespace

std::string RewardView::Amount(int zeni) { return "+" + std::to_string(zeni); }

bool RewardView::AnyBoosterOn() {
    return engine::PlayerPrefs::GetInt(kPowerBoosterKey, 0) == 1 || engine::PlayerPrefs::GetInt(kHpBoosterKey, 0) == 1 ||
           engine::PlayerPrefs::GetInt(kKiBoosterKey, 0) == 1;
}

// Must run for each result: it clears the leaving latch, the stars and the amounts of the fight
// before.
void RewardView::Setup(const ViewParams*) {
    GameManager* rules = GameManager::I();
    const GameMode mode = rules->gameMode;
    const bool won = rules->isWin;
    // The story panel is for a won arcade fight only; a lost one uses the other panel, whose
    // widgets end in 1.
    storyPanel_ = mode == GameMode::ARCADE && won;
    leaving_ = false;
    Show(canvasAr, storyPanel_);
    Show(canvasVus, !storyPanel_);
    Clickable(BTN_X2COIN, true);
    Clickable(BTN_X2COIN1, true);
    if (InGameBanners* banners = InGameBanners::Current()) banners->HideAll();
    for (const auto* row : {&Story1, &Story2, &Story3, &StarBooster, &star80hp, &star3minute}) Show(*row, false);
    // The branches below set only what was earned, so everything else has to start at zero.
    reward = bonus = booster = hp80 = minute3 = 0;

    AudioManager* audio = AudioManager::I();
    if (won) {
        // Marks a result that counts for the quests further down: a win in any mode, or a survival
        // run however it ended.
        temp = true;
        audio->StopMusic();
        audio->PlaySound(MenuSoundIndex::VICTORY);
        const bool noBooster = !AnyBoosterOn();
        if (mode == GameMode::ARCADE) {
            for (const auto* row : {&Story1, &Story2, &Story3}) Show(*row, true);
            const int level = engine::PlayerPrefs::GetInt(GameManager::kStoryNowKey, 0);
            if (IsBossLevel(level)) bonus = kBossBonus;
            const std::string starKey = kBoosterStarKey + std::to_string(level);
            // Written only once per level, and only for a win without boosters; a value already
            // there is left alone.
            if (!engine::PlayerPrefs::HasKey(starKey) && noBooster) engine::PlayerPrefs::SetInt(starKey, 0);
        }
        reward = rules->GetZenieReward();
        Show(storyPanel_ ? IMGWIN_TITLE : IMGWIN_TITLE1, true);
        Show(storyPanel_ ? IMGLOSE_TITLE : IMGLOSE_TITLE1, false);
        Show(storyPanel_ ? IMGRESULT_TITLE : IMGRESULT_TITLE1, false);
        Write(storyPanel_ ? LBL_REWARD : LBL_REWARD1, Amount(reward));
        Write(storyPanel_ ? LBL_BONUS : LBL_BONUS1, Amount(bonus));
        if (mode == GameMode::ARCADE) {
            // Each star is worth kStarBonus on its own, so two of the three add twice that amount.
            booster = noBooster ? kStarBonus : 0;
            hp80 = InGameManager::star80hp ? kStarBonus : 0;
            minute3 = InGameGUI::star3minute ? kStarBonus : 0;
            Write(LBL_USEBOOSTER, Amount(booster));
            Write(LBL_3MINUTE, Amount(minute3));
            Write(LBL_80HP, Amount(hp80));
            StartSequence(RevealStars(noBooster, InGameManager::star80hp, InGameGUI::star3minute));
        }
        Show(storyPanel_ ? BTN_MAIN_MENU : BTN_MAIN_MENU1, false);
        Show(storyPanel_ ? BTN_REPLAY : BTN_REPLAY1, false);
        Show((storyPanel_ ? BTN_X2COIN : BTN_X2COIN1), true);
        Show(storyPanel_ ? REPLAY_WIN : REPLAY_WIN1, true);
        Show(storyPanel_ ? BTN_CLAIM : BTN_CLAIM1, true);
    } else if (mode == GameMode::SURVIVAL) {
        reward = rules->GetZenieReward();
        temp = true;
        audio->StopMusic();
        audio->PlaySound(MenuSoundIndex::VICTORY);
        Show(IMGRESULT_TITLE1, true);
        Show(IMGWIN_TITLE1, false);
        Show(IMGLOSE_TITLE1, false);
        Write(LBL_REWARD1, Amount(reward));
        Write(LBL_BONUS1, Amount(0));
        Show(BTN_CLAIM1, true);
        Show(BTN_X2COIN1, true);
        Show(REPLAY_WIN1, true);
        Show(BTN_REPLAY1, false);
        Show(BTN_MAIN_MENU1, false);
    } else {
        temp = false;
        audio->StopMusic();
        audio->PlaySound(MenuSoundIndex::LOSE);
        Show(IMGLOSE_TITLE1, true);
        Show(IMGWIN_TITLE1, false);
        Show(IMGRESULT_TITLE1, false);
        Write(LBL_REWARD1, Amount(0));
        Write(LBL_BONUS1, Amount(0));
        Write(LBL_TOTAL1, Amount(0));
        Show(BTN_CLAIM1, false);
        Show(BTN_X2COIN1, false);
        Show(REPLAY_WIN1, false);
        Show(BTN_MAIN_MENU1, true);
        Show(BTN_REPLAY1, true);
    }
    // Both panels get the total, as only one of them is visible.
    Write(LBL_TOTAL, Amount(total()));
    Write(LBL_TOTAL1, Amount(total()));
    engine::Log::Infof("result: {}, {} zeni", won ? "won" : "lost", total());

    DataManager* profile = DataManager::I();
    // Daily missions count a fight played, won or lost, whereas the quests below need `temp`.
    switch (mode) {
        case GameMode::ARCADE:
            profile->UpdateDailyMission(static_cast<int>(DailyTaskType::ARCADE), 1);
            break;
        case GameMode::VERSUS:
            profile->UpdateDailyMission(static_cast<int>(DailyTaskType::VERSUS), 1);
            break;
        case GameMode::SURVIVAL:
            profile->UpdateDailyMission(static_cast<int>(DailyTaskType::SURVIVAL), 1);
            break;
        case GameMode::TRANING:
            break;
    }
    if (temp) {
        // Difficulty and mode count separately, so one versus win on HARD raises two quests.
        if (rules->gameDifficult == GameDifficult::HARD) RaiseQuest(ViewManager::getQUESTS_5, ViewManager::SetQUESTS_5);
        if (rules->gameDifficult == GameDifficult::HELL) RaiseQuest(ViewManager::getQUESTS_6, ViewManager::SetQUESTS_6);
        if (mode == GameMode::VERSUS) RaiseQuest(ViewManager::getQUESTS_0, ViewManager::SetQUESTS_0);
        if (mode == GameMode::ARCADE) RaiseQuest(ViewManager::getQUESTS_1, ViewManager::SetQUESTS_1);
        if (mode == GameMode::SURVIVAL) RaiseQuest(ViewManager::getQUESTS_3, ViewManager::SetQUESTS_3);
        temp = false;
    }
    // Comes after the mission update so that the save includes it.
    profile->SaveGameData();
}

// Takes the flags by value: the coroutine keeps its own copies over the wait, whatever happens
// meanwhile to the statics they were read from.
engine::Sequence RewardView::RevealStars(bool noBooster, bool healthStar, bool quickStar) {
    co_await engine::WaitSeconds(kStarRevealSeconds);
    if (noBooster) Show(StarBooster, true);
    if (healthStar) Show(star80hp, true);
    if (quickStar) Show(star3minute, true);
}

// Listens only while the view is enabled, so an advert completed elsewhere does not double
// anything here.
void RewardView::OnEnable() {
    advertListener_.Listen(*this, &RewardView::OnRewardedCompleted);
}

void RewardView::OnDisable() {
    advertListener_.Stop();
}

// Only asks for the advert; the doubling waits for OnRewardedCompleted. With no advert ready, the
// press just makes its sound.
void RewardView::X2Coin() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    engine::IAdvertService& adverts = engine::Services::Adverts();
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

// Doubles each part rather than a stored sum, because the payout adds them up again later. A
// reward of 100 with a bonus of 50 becomes 200 and 100, so 300 is shown.
void RewardView::OnRewardedCompleted() {
    reward *= 2;
    bonus *= 2;
    booster *= 2;
    hp80 *= 2;
    minute3 *= 2;
    if (storyPanel_) {
        Write(LBL_TOTAL, Amount(total()));
    } else {
        // Reward and bonus are the whole total on this panel, since the three star amounts are set
        // only for a won arcade fight.
        Write(LBL_TOTAL1, Amount(reward + bonus));
    }
    // One doubling per result: the buttons stay off until Setup enables them again.
    Clickable(BTN_X2COIN, false);
    Clickable(BTN_X2COIN1, false);
    InGameManager::PlayRandomBattleMusic();
}

void RewardView::ShowInterstitialIfReady() {
    engine::IAdvertService& adverts = engine::Services::Adverts();
    if (adverts.IsInterstitialReady()) adverts.ShowInterstitial();
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
}

// Pays first, then leaves by mode: arcade goes back to the story level scene, the other modes
// clear the match and let the battle change scene.
void RewardView::Leave(bool pay) {
    if (pay) DataManager::I()->AddZeni(total());
    if (GameManager::I()->gameMode == GameMode::ARCADE) {
        engine::World::Current()->scenes().LoadScene(SceneIndex::kLevelStory);
        engine::PlayerPrefs::SetInt(kLevelStoryKey, 1);
    } else {
        GameManager::I()->ClearToMenu();
        if (InGameManager* battle = InGameManager::Current()) battle->ChangeScene();
    }
    AudioManager::I()->StopMusic();
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
}

// Without this latch a quick second press on Claim would add the zeni twice. It returns true for
// the first caller only, and Setup opens it again.
bool RewardView::StartLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void RewardView::OnClaim() {
    if (!StartLeaving()) return;
    ShowInterstitialIfReady();
    Leave(true);
}

// Leaves without paying; Setup shows this button only after a loss, when every amount is zero.
void RewardView::OnMainMenu() {
    if (!StartLeaving()) return;
    ShowInterstitialIfReady();
    Leave(false);
}

// The shared end of both replay buttons. It switches the three boosters off, so they last for one
// fight and the rematch counts as played without them unless they are turned on again.
void RewardView::Replay() {
    if (InGameManager* battle = InGameManager::Current()) battle->ChangeScene();
    InGameManager::PlayRandomBattleMusic();
    engine::PlayerPrefs::SetInt(kPowerBoosterKey, 0);
    engine::PlayerPrefs::SetInt(kHpBoosterKey, 0);
    engine::PlayerPrefs::SetInt(kKiBoosterKey, 0);
}

// The replay after a loss, so no zeni is added; compare OnReplay_win.
void RewardView::OnReplay() {
    if (!StartLeaving()) return;
    ShowInterstitialIfReady();
    GameManager* rules = GameManager::I();
    if (rules->gameMode == GameMode::VERSUS) {
        rules->ResetVernusMatch();
    } else {
        rules->ResetNewMatch();
    }
    Replay();
}

void RewardView::OnReplay_win() {
    if (!StartLeaving()) return;
    ShowInterstitialIfReady();
    // Replaying after a win pays the same total as claiming, including any doubling, so the player
    // loses nothing by skipping Claim.
    DataManager::I()->AddZeni(total());
    GameManager* rules = GameManager::I();
    rules->ClearToMenu();
    if (rules->gameMode == GameMode::VERSUS) {
        rules->ResetVernusMatch();
    } else {
        rules->ResetNewMatch();
    }
    Replay();
}
