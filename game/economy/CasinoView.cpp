/*
 * Runs the lucky wheel from payment to prize. A spin button checks its price, sets mIsSpinning and
 * leads to RequestSpin, which draws the segment first and only then turns the wheel to it. When
 * the wheel stops, CRGetReward may offer to double a money prize, and GetCasinoReward pays and
 * frees the buttons. Both advert routes return through RewardedAdCompletedHandler, where indexads
 * tells a paid spin from a doubled prize. The zeni label is animated by one sequence at a time,
 * counting from temp_coin or temp_spend to the real balance.
 */
#include "game/economy/CasinoView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/DateTimeHelper.h"
#include "game/core/GlobalGUI.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameConfig.h"
#include "game/economy/QuestBook.h"
#include "game/match/DailyTaskType.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/MessageWithOptionDialog.h"
#include "game/ui/MessageWithOptionDialogParams.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Clickable;
using ViewParts::Show;
using ViewParts::Write;

namespace {

constexpr int kSpinQuest = 3;
constexpr int kFighterQuest = 4;
constexpr float kCoinStepSeconds = 0.02f;
constexpr const char* kNoAdverts = "Ads not available! Please come back later!";

bool AdvertReady() { return engine::Services::Adverts().IsRewardedReady(); }

}  // namespace

void CasinoView::OnEnable() {
    if (!casinoView) casinoView = this;
    advertListener_.Listen(*this, &CasinoView::RewardedAdCompletedHandler);
    TryGenerateRewards();
    // Without a DataManager the cooldown cannot be read, so the countdown is started instead; it
    // waits for the instance itself.
    if (DataManager::IsInstanceValid() && !CoolingDown()) {
        ShowFreeReady();
    } else {
        StartCountdown();
    }
    ShowFeatured();
}

void CasinoView::OnDisable() {
    advertListener_.Stop();
}

void CasinoView::TryGenerateRewards() {
    // The table is static and is kept once built; code that wants a new one must reset
    // sConfigReward first, or this returns without doing anything.
    if (sConfigReward || !ConfigDataManager::configFighter) return;
    sConfigReward = CasinoWheel::BuildTable(ArrSpin);
}

bool CasinoView::CoolingDown() const {
    return !CasinoWheel::IsFreeSpinReady(DateTimeHelper::GetTimeNow(), DataManager::I()->saveData.lastFreeCasino());
}

void CasinoView::ShowFeatured() {
    // The pref holds the fighter last won from the wheel, and FeaturedSlot picks the next one to
    // offer from it.
    CasinoChracter = CasinoWheel::FeaturedSlot(engine::PlayerPrefs::GetInt(CasinoWheel::kFeaturedKey, 0));
    const int shown = CasinoWheel::AvatarIndex(CasinoChracter);
    for (size_t i = 0; i < Avatar.size(); ++i) Show(Avatar[i], static_cast<int>(i) == shown);
    const int slot = CasinoWheel::kFeaturedChain[static_cast<size_t>(shown)];
    const auto& fighters = ConfigDataManager::configFighter;
    if (!fighters || slot >= static_cast<int>(fighters->records.size())) return;
    const ConfigFighterRecord& row = fighters->records[static_cast<size_t>(slot)];
    if (static_cast<size_t>(shown) < AvatarNames.size()) {
        Write(AvatarNames[static_cast<size_t>(shown)], row.DisplayName());
    }
    if (static_cast<size_t>(shown) < AvatarPictures.size()) {
        engine::Image* picture = AvatarPictures[static_cast<size_t>(shown)].Get();
        if (picture && !picture->sprite()) {
            picture->SetSprite(engine::Resources::Load<engine::Sprite>(fmt::format(GameConfig::MENU_AVATAR_PATH, row.image)));
            // The tint changes only after a successful load, so a missing picture keeps the colour
            // it had.
            if (picture->sprite()) picture->SetColor(engine::Color::White());
        }
    }
}

void CasinoView::Setup(const ViewParams*) {
    if (indexads == 2) {
        // A doubling advert that never came back: the prize is paid as it stood, not lost.
        indexads = 0;
        num = 1;
        GetCasinoReward(type1, amount1);
    }
    if (txt_bar) txt_bar->SetText(kTitle);
    TryGenerateRewards();
    for (size_t i = 0; i < RewardTexts.size() && sConfigReward && i < sConfigReward->size(); ++i) {
        const CasinoRewardConfig& entry = (*sConfigReward)[i];
        const bool money = entry.type == CasinoRewardType::ZENIE || entry.type == CasinoRewardType::DIAMOND;
        Write(RewardTexts[i], money ? std::to_string(entry.amount) : "");
    }
    DataManager* profile = DataManager::I();
    temp_coin = profile->zeni();
    ShowBalance(temp_coin);
    Clickable(FreeButton, true);
    Clickable(BuyButton, true);
    Clickable(AdsButton, true);
    if (engine::Button* ads = AdsButton.Get()) {
        if (auto* image = ads->gameObject().GetComponent<engine::Image>()) {
            // A null material gives the normal look. The grey button still takes presses, and
            // AdsSpin answers them with the no-adverts message.
            image->SetMaterial(AdvertReady() ? nullptr : GlobalGUI::I()->GrayscaleMaterial);
        }
    }
    mIsSpinning = false;
    indexads = 0;
    num = 1;
    spinningSegment_ = -1;
    LockFreeButtonIfPoor();
}

void CasinoView::WalkedIn() {
    if (LoadUIView* curtain = GlobalGUI::I()->loadUIView.Get()) curtain->EndLoadView();
}

void CasinoView::WalkedOut() {}

// This only disables the button, so callers enable it first; the other way round, the later
// enabling would undo the lock.
void CasinoView::LockFreeButtonIfPoor() {
    if (CoolingDown() && DataManager::I()->zeni() < CasinoWheel::kZeniSpinPrice) Clickable(FreeButton, false);
}

void CasinoView::ShowBalance(int zeni) {
    if (zenie) zenie->SetText(std::to_string(zeni));
    if (diamondText) diamondText->SetText(std::to_string(DataManager::I()->diamond()));
}

void CasinoView::ShowMessage(const std::string& text) { DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(text)); }

void CasinoView::FreeSpin() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (mIsSpinning) return;
    DataManager* profile = DataManager::I();
    if (CoolingDown()) {
        if (profile->zeni() < CasinoWheel::kZeniSpinPrice) return;
        QuestBook::Count(kSpinQuest);
        // With 100 zeni and a price of 30, temp_spend keeps 100, the label counts down to 70, and
        // temp_coin then becomes 70, so a later UpdateUI starts from there.
        temp_spend = profile->zeni();
        profile->SpendZeni(CasinoWheel::kZeniSpinPrice);
        StopSequence(coins_);
        // UpdateUI is left out on this path because it would stop this count-down and start the
        // count-up in its place. The buttons therefore stay enabled, and the mIsSpinning test
        // turns away further presses.
        coins_ = StartSequence(AnimationXCoinSpend(temp_spend));
        mIsSpinning = true;
        RequestSpin(SpinType::ZenniSpin);
        temp_coin = profile->zeni();
    } else {
        QuestBook::Count(kSpinQuest);
        mIsSpinning = true;
        RequestSpin(SpinType::FreeSpin);
        UpdateUI();
        // Stored before the countdown starts, because the countdown reads this time and would
        // otherwise find the free spin still ready.
        profile->saveData.SetLastFreeCasino(DateTimeHelper::GetTimeNow());
        StartCountdown();
    }
    profile->SaveGameData();
}

void CasinoView::BuySpin() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (mIsSpinning) return;
    DataManager* profile = DataManager::I();
    if (profile->diamond() < SpinPrice) {
        ShowMessage("You don't have enough resources to spin!!");
        return;
    }
    mIsSpinning = true;
    profile->SpendDiamond(SpinPrice);
    RequestSpin(SpinType::DiamondSpin);
    UpdateUI();
}

void CasinoView::AdsSpin() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (mIsSpinning) return;
    if (!AdvertReady()) {
        ShowMessage(kNoAdverts);
        return;
    }
    mIsSpinning = true;
    // Both flags are set before the advert is shown: mIsSpinning blocks a second spin meanwhile,
    // and the completion handler spins only when it finds 1 here.
    indexads = 1;
    UpdateUI();
    engine::Services::Adverts().ShowRewarded();
}

void CasinoView::OnBack() {
    if (mIsSpinning) return;  // the wheel pays when it stops: the player stays to see it
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    const auto toMenu = [] { ViewManager::SwitchView(ViewIndex::MenuView); };
    if (LoadUIView* curtain = GlobalGUI::I()->loadUIView.Get()) {
        curtain->StartoadView(toMenu);
    } else {
        toMenu();
    }
}

void CasinoView::RequestSpin(SpinType type) {
    TryGenerateRewards();
    // A local copy, so the draw works even while no table could be stored, and a later reset of
    // sConfigReward does not touch it.
    const CasinoWheel::Table table = sConfigReward ? *sConfigReward : CasinoWheel::BuildTable(ArrSpin);
    // The upper bound is exclusive, so r runs from 0 to kDrawRange - 1; jitter and turns add 1 to
    // keep their maximum reachable.
    const int r = engine::Random::Range(0, CasinoWheel::kDrawRange);
    const int segment = CasinoWheel::SegmentForDraw(table, r);
    const int jitter = engine::Random::Range(CasinoWheel::kJitterMin, CasinoWheel::kJitterMax + 1);
    const int turns = engine::Random::Range(CasinoWheel::kTurnsMin, CasinoWheel::kTurnsMax + 1);
    const engine::Ease ease =
        CasinoWheel::kSpinEases[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(CasinoWheel::kSpinEases.size())))];
    spinningSegment_ = segment;
    const CasinoRewardConfig prize = table[static_cast<size_t>(segment)];
    engine::Log::Infof("lucky spin ({}): draw {} -> segment {} ({} x{})", static_cast<int>(type), r, segment,
                       static_cast<int>(prize.type), prize.amount);
    DataManager::I()->UpdateDailyMission(static_cast<int>(DailyTaskType::VIDEO_ADS), 1);
    engine::Ref<CasinoView> self(this);
    // The prize is captured by value because the local table is gone when the wheel stops. If the
    // screen has been destroyed by then, the empty Ref stops the callback.
    const auto land = [self, prize] {
        if (self) self->StartSequence(self->CRGetReward(prize.type, prize.amount));
    };
    if (engine::GameObject* wheel = RotateObject.Get()) {
        engine::Tween::LocalRotateZ(wheel->transform(), CasinoWheel::StopAngle(segment, jitter, turns),
                                    CasinoWheel::kSpinSeconds)
            .SetEase(ease)
            .OnComplete(land);
    } else {
        // Without a wheel object the spin ends at once, and the prize sequence still starts.
        land();
    }
}

engine::Sequence CasinoView::CRGetReward(CasinoRewardType type, int amount) {
    co_await engine::WaitSeconds(CasinoWheel::kPrizeDelaySeconds);
    const bool money = type == CasinoRewardType::ZENIE || type == CasinoRewardType::DIAMOND;
    // Doubling is offered only for zeni or diamonds, below the advert limit and with an advert
    // ready; otherwise the prize is paid directly.
    if (money && DataManager::I()->saveData.rewardVideoView() < GameConfig::MAX_VIEW_ADS_REWARD && AdvertReady()) {
        engine::Ref<CasinoView> self(this);
        const std::string text = fmt::format("Watch ads to x2 your reward {} {}", 2 * amount,
                                             type == CasinoRewardType::DIAMOND ? "Diamond" : "Coin");
        const auto claim = [self, type, amount] {
            if (self) self->GetCasinoReward(type, amount);
        };
        const auto doubled = [self, type, amount] {
            if (!self) return;
            if (!AdvertReady()) {
                // The sponsor break went away between the offer and the press: the prize is paid
                // as it stands rather than lost.
                self->GetCasinoReward(type, amount);
                return;
            }
            // The completion handler takes no arguments, so the prize waits in these members until
            // the advert ends: 40 coins with num 2 are paid as 80.
            self->num = 2;
            self->type1 = type;
            self->amount1 = amount;
            self->indexads = 2;
            engine::Services::Adverts().ShowRewarded();
        };
        DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                            MessageWithOptionDialogParams(text, doubled, claim, "X2 Claim", "Claim"));
        if (MessageWithOptionDialog* dialog = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog())) {
            dialog->showVideoicon();
        }
        // The dialog's two buttons now own the payment; going on to the call below would pay the
        // prize a second time.
        co_return;
    }
    GetCasinoReward(type, amount);
}

void CasinoView::GetCasinoReward(CasinoRewardType type, int amount) {
    DataManager* profile = DataManager::I();
    switch (type) {
        case CasinoRewardType::ZENIE:
            // Read before the payment, so the label can count up from the old balance: 100 plus a
            // prize of 40 runs from 101 to 140.
            temp_coin = profile->zeni();
            profile->AddZeni(amount);
            ShowMessage(fmt::format("Congratulations! You get {} Coin from casino!!", amount));
            break;
        case CasinoRewardType::DIAMOND:
            profile->AddDiamond(amount);
            ShowMessage(fmt::format("Congratulations! You get {} Diamond from casino!!", amount));
            break;
        case CasinoRewardType::FIGHTER_0: {
            // The key is written the first time, so this quest step is not counted again while the
            // key exists.
            if (!engine::PlayerPrefs::HasKey(CasinoWheel::kFighterQuestKey) && QuestBook::Counter(kFighterQuest) <= 4) {
                engine::PlayerPrefs::SetInt(CasinoWheel::kFighterQuestKey, 0);
                QuestBook::Count(kFighterQuest);
            }
            const ConfigFighterRecord* row = ConfigDataManager::FighterAt(CasinoChracter);
            if (!row) {
                engine::Log::Errorf("lucky spin: the fighter table has no slot {}; the fighter was not given", CasinoChracter);
            } else if (profile->IsUnlockCharacter(row->name)) {
                ShowMessage("You already own " + row->DisplayName() + " !!");
            } else {
                profile->UnlockNewCharacter(CurrencyType::ZENIE, 0, row->name);
                ShowMessage("Congratulations! You unlock " + row->DisplayName() + " !!");
            }
            sConfigReward.reset();
            TryGenerateRewards();
            // The won slot is stored before ShowFeatured reads it, which moves the offer along the
            // chain even if this fighter was already owned.
            engine::PlayerPrefs::SetInt(CasinoWheel::kFeaturedKey, CasinoChracter);
            // Setup ignores its parameter, so null will do. A fighter prize is not doubled, so
            // indexads is not 2 here and Setup does not pay again.
            Setup(nullptr);
            ShowFeatured();
            break;
        }
        case CasinoRewardType::FIGHTER_1:
        case CasinoRewardType::FIGHTER_2:
        case CasinoRewardType::FIGHTER_3: {
            GameSaveData& save = profile->saveData;
            const int n = CasinoWheel::kBoosterPrize;
            if (type == CasinoRewardType::FIGHTER_1) {
                save.SetBoostPower(save.boostPower() + n);
                ShowMessage("Congratulations! You get 2 30% DMG");
            } else if (type == CasinoRewardType::FIGHTER_2) {
                save.SetBoostHp(save.boostHp() + n);
                ShowMessage("Congratulations! You get 2 30% HP");
            } else {
                save.SetBoostKi(save.boostKi() + n);
                ShowMessage("Congratulations! You get 2 30% KI");
            }
            profile->SaveGameData();
            sConfigReward.reset();
            TryGenerateRewards();
            Setup(nullptr);
            break;
        }
        case CasinoRewardType::NUM:
            break;
    }
    // The order matters: UpdateUI enables the buttons from mIsSpinning, and the lock must then
    // take the free button away again if the zeni price cannot be paid.
    mIsSpinning = false;
    spinningSegment_ = -1;
    UpdateUI();
    LockFreeButtonIfPoor();
}

// An advert completed while indexads is 0 belongs to no request of this screen and pays nothing.
void CasinoView::RewardedAdCompletedHandler() {
    DataManager* profile = DataManager::I();
    if (indexads == 2) {
        indexads = 0;
        profile->ViewRewaredAds();
        GetCasinoReward(type1, num * amount1);
        num = 1;
    } else if (indexads == 1) {
        indexads = 0;
        profile->ViewRewaredAds();
        RequestSpin(SpinType::VideoSpin);
        temp_coin = profile->zeni();
        UpdateUI();
    }
}

void CasinoView::UpdateUI() {
    // A running count is stopped first, since two sequences writing to the same label would fight
    // over it.
    StopSequence(coins_);
    coins_ = StartSequence(AnimationXCoin(temp_coin));
    Clickable(FreeButton, !mIsSpinning);
    Clickable(BuyButton, !mIsSpinning);
    Clickable(AdsButton, !mIsSpinning);
    if (engine::Button* ads = AdsButton.Get()) {
        if (auto* image = ads->gameObject().GetComponent<engine::Image>()) {
            image->SetMaterial(AdvertReady() ? nullptr : GlobalGUI::I()->GrayscaleMaterial);
        }
    }
}

engine::Sequence CasinoView::AnimationXCoin(int value) {
    // The balance is read again on each step, so a change during the count is followed. If value
    // is not below the balance, the loop is skipped and ShowBalance writes the final figures at
    // once.
    while (DataManager::I()->zeni() >= value + 1) {
        ++value;
        if (zenie) zenie->SetText(std::to_string(value));
        co_await engine::WaitSeconds(kCoinStepSeconds);
    }
    ShowBalance(DataManager::I()->zeni());
}

engine::Sequence CasinoView::AnimationXCoinSpend(int value) {
    while (value - 1 >= DataManager::I()->zeni()) {
        --value;
        if (zenie) zenie->SetText(std::to_string(value));
        co_await engine::WaitSeconds(kCoinStepSeconds);
    }
    ShowBalance(DataManager::I()->zeni());
}

void CasinoView::StartCountdown() {
    StopSequence(countdown_);
    countdown_ = StartSequence(CasinoCountdown());
}

void CasinoView::ShowFreeReady() {
    Show(FreeText, true);
    if (FreeCooldownText) FreeCooldownText->gameObject().SetActive(false);
    Show(ZeniText, false);
}

engine::Sequence CasinoView::CasinoCountdown() {
    Show(FreeText, false);
    if (FreeCooldownText) FreeCooldownText->gameObject().SetActive(true);
    Show(ZeniText, true);
    co_await engine::WaitUntil([] { return DataManager::IsInstanceValid(); });
    while (true) {
        // Both times are read afresh on each pass, so a newly stored free spin time extends the
        // wait.
        const DateTime last = DataManager::I()->saveData.lastFreeCasino();
        const DateTime now = DateTimeHelper::GetTimeNow();
        if (CasinoWheel::IsFreeSpinReady(now, last)) break;
        if (FreeCooldownText) FreeCooldownText->SetText(CasinoWheel::CooldownText(CasinoWheel::FreeSpinRemain(now, last)));
        co_await engine::WaitSeconds(1.0f);
    }
    co_await engine::NextFrame{};
    ShowFreeReady();
    // Enables the free button again if LockFreeButtonIfPoor had disabled it, provided that no spin
    // is running.
    UpdateUI();
}
