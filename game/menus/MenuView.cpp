/*
 * Drives the main menu: Setup brings the day-based state up to date, the button handlers send the
 * player on through MenuLinks, and the badge methods switch marker objects on and off. Setup has
 * to fill datenow and datelast before ShowDialyWard compares them with the stored days, and it
 * loads the save store between the two seasonal gift hooks. WalkedIn later lowers the curtain.
 * Badge state has no field of its own; it lives in the marker objects, which SetBadge writes and
 * badge reads.
 */
#include "game/menus/MenuView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/core/DateTimeHelper.h"
#include "game/match/GameManager.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuSettings.h"
#include "game/save/DataManager.h"
#include "game/save/SaveGameManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

namespace {

using engine::PlayerPrefs;

void Click() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

int Zeni() { return DataManager::I()->zeni(); }

}  // namespace

// Zero padding gives a day exactly one spelling: month 3 and day 7 start with "03/07/". The text
// is compared for equality and used as a preference key, so another format would make a day
// already recorded look new.
std::string MenuView::FormatDate(int year, int month, int day) {
    return fmt::format("{:02}/{:02}/{:04}", month, day, year);
}

void MenuView::Setup(const ViewParams* /*viewParams*/) {
    GameManager::I()->gameMode = GameMode::VERSUS;
    CheckDailyReward();
    const DateTime now = DateTimeHelper::GetTimeNow();
    const DateTime yesterday = now.AddSeconds(-86400.0);
    datenow = FormatDate(now.Year(), now.Month(), now.Day());
    datelast = FormatDate(yesterday.Year(), yesterday.Month(), yesterday.Day());
    if (!menuView) menuView = this;
    Write(Txt_Bar, " ");
    Write(zenie, std::to_string(Zeni()));
    if (seasonalGiftRegister) seasonalGiftRegister();
    AFramework::SaveGameManager::I().Load(true, true);
    if (seasonalGiftInit) seasonalGiftInit();
    DataManager::I()->CheckResetNewDay();
    CheckCasino();
    dailyTaskPanelOpen = false;
    Write(txt_bar, "MENU");
    showCounter += 1;
    firstTime = false;
    Refresh();
    SetQuest();
    ShowDialyWard();
    MenuSettings::ApplyDisplay();
    engine::Log::Infof("menu: main menu, {} zeni", Zeni());
}

void MenuView::WalkedIn() {
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
    MenuLinks::LowerCurtain();
}

void MenuView::OnEnable() {
    // Each showing of the menu starts from versus. The pooled menu object is also enabled again
    // whenever the persistent canvas is (a scene change under it), which must not change the
    // mode of a match being set up, so the mode is set once per showing in Setup instead.
}

void MenuView::Start() {
    AudioManager::I()->StopMusic();
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
}

void MenuView::OnStartGame() {
    Click();
    MenuLinks::OpenView(ViewIndex::SelectModeView, "Mode selection");
}

void MenuView::OnShop() {
    Click();
    // The hook runs inside the curtain callback, after the switch; with no shop registered it does
    // not run at all.
    MenuLinks::OpenView(ViewIndex::ShopView, "The fighter shop", [] {
        if (afterShopOpened) afterShopOpened();
    });
}

void MenuView::OnHowToPlay() {
    Click();
    MenuLinks::OpenView(ViewIndex::TutorialView, "The tutorial");
}

void MenuView::OnSetting() {
    Click();
    // The settings are a panel over the menu; a view of that name is used when one is registered.
    if (ViewManager::HasView(ViewIndex::SettingView)) {
        MenuLinks::OpenView(ViewIndex::SettingView, "Settings");
    } else {
        MenuLinks::OpenDialog(DialogIndex::OnSetting, "Settings");
    }
}

void MenuView::OnCasino() {
    Click();
    MenuLinks::OpenView(ViewIndex::CasinoView, "The lucky wheel");
}

void MenuView::OnIAP() {
    Click();
    MenuLinks::OpenView(ViewIndex::IAPShopView, "The currency exchange");
}

void MenuView::OnDailyMission() {
    Click();
    // The badge goes out only when the dialog was shown, and before the hook, which may light it
    // again.
    MenuLinks::OpenDialog(DialogIndex::Quests, "Quests", [this] {
        SetBadge(Badge::Quests, false);
        if (afterQuestsShown) afterQuestsShown();
    });
}

void MenuView::OnDailyReward() {
    Click();
    MenuLinks::OpenDialog(DialogIndex::DialyRewardDialog, "Login rewards", [this] { hideWarn(); });
}

void MenuView::OnAdsAchievement() { MenuLinks::OpenDialog(DialogIndex::AchievementDialog, "Achievements"); }

void MenuView::OnExit() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    DialogManager::Show(DialogIndex::ExitGameDialog);
}

void MenuView::hackvoin() { DataManager::I()->AddZeni(10000); }

void MenuView::SetQuest() {
    bool claimable = false;
    // One counter at kQuestClaimable is enough: 0, 5, 2 lights the badge. A missing counter reads
    // as 0.
    for (int i = 0; i < kQuestCount; ++i) {
        claimable = claimable || PlayerPrefs::GetInt("QUESTS_" + std::to_string(i), 0) == kQuestClaimable;
    }
    SetBadge(Badge::Quests, claimable);
}

void MenuView::CheckDailyReward() {
    hideWarn();
    const int last = ViewManager::LoginLadderIndex(0);
    // last is included: with last at 2, REWARD0 to REWARD2 are tried. The first that is 0 or
    // missing lights the badge.
    for (int n = 0; n <= last; ++n) {
        if (PlayerPrefs::GetInt("REWARD" + std::to_string(n), 0) == 0) {
            SetBadge(Badge::DailyReward, true);
            break;
        }
    }
}

void MenuView::hideWarn() { SetBadge(Badge::DailyReward, false); }

void MenuView::ShowDialyWard() {
    // An installed offer replaces the bookkeeping below, so none of the day keys are written here.
    if (offerLoginReward) {
        offerLoginReward();
        return;
    }
    // Today's date is itself a key; its presence, whatever its value, means the offer was already
    // made today.
    if (PlayerPrefs::HasKey(datenow)) return;
    // A last offer on any day but yesterday breaks the run of days: the reward flags return to 0
    // and the index to -1 before the next index is worked out.
    if (PlayerPrefs::GetString("LASTDAY", "") != datelast) {
        const int last = ViewManager::LoginLadderIndex(0);
        for (int n = 0; n <= last; ++n) PlayerPrefs::SetInt("REWARD" + std::to_string(n), 0);
        PlayerPrefs::SetInt("INDEXDIALYWARD", -1);
    }
    PlayerPrefs::SetInt("INDEXDIALYWARD", ViewManager::LoginLadderIndex(0) + 1);
    MenuLinks::OpenDialog(DialogIndex::DialyRewardDialog, "The daily login reward");
    PlayerPrefs::SetString("LASTDAY", datenow);
    PlayerPrefs::SetInt(datenow, 0);
}

namespace {

// Dividing as doubles keeps fractions of a second. A clock set back behind the last free spin
// gives a negative result, which CheckCasino treats as not yet due.
double SecondsSinceFreeSpin() {
    const DateTime now = DateTimeHelper::GetTimeNow();
    const DateTime last = DataManager::I()->saveData.lastFreeCasino();
    return static_cast<double>(now.Ticks() - last.Ticks()) / static_cast<double>(DateTime::kTicksPerSecond);
}

}  // namespace

void MenuView::CheckCasino() {
    // Stopping the running countdown first keeps repeated set-ups from piling up several at once.
    StopSequence(casinoCountdown_);
    casinoCountdown_ = StartSequence(CasinoCountdown());
    if (SecondsSinceFreeSpin() >= kFreeSpinSeconds) SetBadge(Badge::Casino, true);
}

engine::Sequence MenuView::CasinoCountdown() {
    SetBadge(Badge::Casino, false);
    double remaining = 0.0;
    // The last spin is read again on each pass, so a spin taken meanwhile lengthens the wait. At
    // 600 seconds since the spin, remaining is 300; the loop ends one pause after it drops below
    // zero.
    do {
        remaining = kFreeSpinSeconds - SecondsSinceFreeSpin();
        co_await engine::WaitSeconds(1.0f);
    } while (remaining >= 0.0);
    co_await engine::NextFrame{};
}

void MenuView::updatecointxt() {
    engine::Text* text = zenie.Get();
    if (!text) return;
    int from = 0;
    // stoi throws when the label holds no number or one too large for an int; the tween then
    // starts at the real balance.
    try {
        from = std::stoi(text->text());
    } catch (...) {
        from = Zeni();
    }
    engine::Ref<engine::Text> handle(text);
    engine::Tween::Counter(from, Zeni(), kBalanceTweenSeconds, [handle](int v) {
        if (handle) handle->SetText(std::to_string(v));
    }).SetTarget(*text);
}

void MenuView::update_coin(int num1) {
    StopSequence(coins_);
    coins_ = StartSequence(AnimationXCoin(num1));
}

engine::Sequence MenuView::AnimationXCoin(int num2) {
    // Counts up from the old balance in steps until it reaches the real one.
    while (true) {
        // From 100 towards a balance of 125 it writes 110, then 120; the next step, 130,
        // overshoots, so the exact 125 is written and the sequence ends.
        num2 += kCoinStep;
        if (Zeni() < num2) {
            Write(zenie, std::to_string(Zeni()));
            co_return;
        }
        Write(zenie, std::to_string(num2));
        co_await engine::WaitSeconds(kCoinStepSeconds);
    }
}

void MenuView::ShowOfferWall() {}

void MenuView::SetBadge(Badge which, bool on) {
    switch (which) {
        case Badge::Quests: Show(OBJ_DAILY_TASK_NOTE, on); break;
        case Badge::Casino: Show(OBJ_CASINO_NOTE, on); break;
        case Badge::DailyReward: Show(WarnDailyWard, on); break;
    }
}

// A badge whose object is missing reads as off.
bool MenuView::badge(Badge which) const {
    const engine::Ref<engine::GameObject>* object = &OBJ_DAILY_TASK_NOTE;
    if (which == Badge::Casino) object = &OBJ_CASINO_NOTE;
    if (which == Badge::DailyReward) object = &WarnDailyWard;
    const engine::GameObject* o = object->Get();
    return o && o->activeSelf();
}

void MenuIcon::Start() {
    // The casts matter: at 1920 by 1080 float division gives about 1.78 and x about 222, while
    // integer division would give 1 and 125.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    glm::vec3 p = transform().localPosition();
    p.x = aspect * kUnitsPerAspect;
    transform().SetLocalPosition(p);
}
