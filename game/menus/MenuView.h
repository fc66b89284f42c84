#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The main menu: the hub every screen returns to. Each set-up refreshes the day-based state (the
// small save store, the seasonal gift, the profile's new day, the daily login offer once per
// calendar day) and lights the badges of the quests, the login reward and the free lucky spin.
class MenuView : public View {
public:
    static constexpr int kFreeSpinSeconds = 900;
    static constexpr int kQuestCount = 7;
    static constexpr int kQuestClaimable = 5;  // a quest counter at this value waits for its claim
    static constexpr int kCoinStep = 10;       // zeni per step of the counting animation
    static constexpr float kCoinStepSeconds = 0.02f;
    static constexpr float kBalanceTweenSeconds = 0.5f;

    // The first menu set up; the reward dialogs call its coin animation through it.
    static inline engine::Ref<MenuView> menuView;
    // True until the first set-up.
    static inline bool firstTime = true;

    // Hooks of the screens of other subsystems, run where the menu hands over to them (each may
    // be empty): after switching to the shop (hide the last chosen fighter's item, recheck the
    // unlocks), after showing the quests (refresh the panel), and before the save store loads
    // (register and initialise the seasonal gift).
    static inline std::function<void()> afterShopOpened;
    static inline std::function<void()> afterQuestsShown;
    static inline std::function<void()> seasonalGiftRegister;
    static inline std::function<void()> seasonalGiftInit;
    // The once-a-day login offer of the reward ladder, when one is installed; the menu's own
    // offer otherwise.
    static inline std::function<void()> offerLoginReward;

    engine::Ref<engine::Text> zenie;
    engine::Ref<engine::Text> Txt_Bar;
    engine::Ref<engine::Text> txt_bar;
    engine::Ref<engine::GameObject> OBJ_DAILY_TASK_NOTE;
    engine::Ref<engine::GameObject> OBJ_CASINO_NOTE;
    engine::Ref<engine::GameObject> WarnDailyWard;
    bool dailyTaskPanelOpen = false;
    int showCounter = 0;
    std::string datenow;
    std::string datelast;

    // A date as "MM/dd/yyyy".
    static std::string FormatDate(int year, int month, int day);

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    void OnEnable() override;
    void Start() override;

    void OnStartGame();
    void OnShop();
    void OnHowToPlay();
    void OnSetting();
    void OnCasino();
    void OnIAP();
    void OnDailyMission();
    void OnDailyReward();
    void OnAdsAchievement();
    // The back key's button: the exit prompt.
    void OnExit();
    void hackvoin();

    void SetQuest();
    void CheckDailyReward();
    void hideWarn();
    void ShowDialyWard();
    void CheckCasino();
    engine::Sequence CasinoCountdown();
    void updatecointxt();
    void update_coin(int num1);
    engine::Sequence AnimationXCoin(int num2);
    void ShowOfferWall();

    // The badges, for the screens that change what they announce.
    enum class Badge { Quests, Casino, DailyReward };
    void SetBadge(Badge badge, bool on);
    bool badge(Badge badge) const;

private:
    engine::SequenceHandle casinoCountdown_;
    engine::SequenceHandle coins_;
};

// Places a menu icon by the screen's aspect ratio.
class MenuIcon : public engine::Component {
public:
    static constexpr float kUnitsPerAspect = 125.0f;
    void Start() override;
};
