#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/services/RewardedListener.h"
#include "game/ui/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The result of a battle: the outcome and the zeni it earned, which a rewarded advert can
// double. Claiming pays the profile and leads back to the menus or straight into a new match;
// it also counts the quests and the daily missions. A won story fight shows its own panel with
// the level bonus and the three star bonuses; every other result shows the plain panel.
class RewardView : public View {
public:
    static constexpr int kBossBonus = 30;  // zeni on the story's boss levels
    static constexpr int kStarBonus = 10;  // zeni per star condition met in this fight
    static constexpr int kQuestTarget = 5;
    static constexpr float kStarRevealSeconds = 1.0f;
    static constexpr const char* kBoosterStarKey = "USEBOTTERSTORY_";
    static constexpr const char* kPowerBoosterKey = "UPPOWER";
    static constexpr const char* kHpBoosterKey = "UPHP";
    static constexpr const char* kKiBoosterKey = "UPKI";
    static constexpr const char* kLevelStoryKey = "LEVELSTORY";

    engine::Ref<engine::GameObject> canvasAr;
    engine::Ref<engine::GameObject> canvasVus;
    engine::Ref<engine::GameObject> IMGWIN_TITLE, IMGLOSE_TITLE, IMGRESULT_TITLE;
    engine::Ref<engine::Text> LBL_REWARD, LBL_BONUS, LBL_TOTAL;
    engine::Ref<engine::Text> LBL_USEBOOSTER, LBL_80HP, LBL_3MINUTE;
    engine::Ref<engine::GameObject> Story1, Story2, Story3;
    engine::Ref<engine::GameObject> StarBooster, star80hp, star3minute;
    engine::Ref<engine::GameObject> BTN_CLAIM, BTN_MAIN_MENU, BTN_REPLAY;
    engine::Ref<engine::Button> BTN_X2COIN;
    engine::Ref<engine::GameObject> REPLAY_WIN;
    int reward = 0;
    int bonus = 0;
    int booster = 0;
    int hp80 = 0;
    int minute3 = 0;
    bool temp = false;  // quests are to be counted for this result
    engine::Ref<engine::Text> LBL_REWARD1, LBL_BONUS1, LBL_TOTAL1;
    engine::Ref<engine::GameObject> BTN_CLAIM1, BTN_MAIN_MENU1, BTN_REPLAY1;
    engine::Ref<engine::Button> BTN_X2COIN1;
    engine::Ref<engine::GameObject> REPLAY_WIN1;
    engine::Ref<engine::GameObject> IMGWIN_TITLE1, IMGLOSE_TITLE1, IMGRESULT_TITLE1;

    // Every amount, as the claim will pay it.
    int total() const { return reward + bonus + booster + hp80 + minute3; }
    // True when the result shows the story panel.
    bool storyPanel() const { return storyPanel_; }
    // True once claim, main menu or a replay was pressed on this result.
    bool leaving() const { return leaving_; }
    // "+" and the amount, as every amount is shown.
    static std::string Amount(int zeni);

    void Setup(const ViewParams* viewParams) override;
    void OnClaim();
    void OnMainMenu();
    void OnReplay();
    void OnReplay_win();
    void X2Coin();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence RevealStars(bool noBooster, bool healthStar, bool quickStar);
    void OnRewardedCompleted();
    void Leave(bool pay);
    void Replay();
    static void ShowInterstitialIfReady();
    static bool AnyBoosterOn();

    // True once a button has led away from this result: every later tap, while the scene
    // changes, does nothing (the reward is paid exactly once).
    bool StartLeaving();

    engine::RewardedListener advertListener_;
    bool storyPanel_ = false;
    bool leaving_ = false;
};
