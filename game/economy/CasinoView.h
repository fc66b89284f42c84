#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "engine/services/RewardedListener.h"
#include "game/economy/CasinoWheel.h"
#include "game/ui/View.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

// The lucky wheel, "LUCKY SPIN": eight segments drawn by weight. A spin is free once every 15
// minutes, 30 zeni from the same button while that cools down, 10 diamonds, or one rewarded
// advert (the opt-in sponsor break). The wheel turns for 5.5 s with a drawn ease and pays its
// segment: zeni (which an advert can double), the featured fighter, or two boosters.
class CasinoView : public View {
public:
    // How a spin was paid; the draw does not depend on it.
    enum class SpinType { FreeSpin = 0, DiamondSpin = 1, VideoSpin = 2, ZenniSpin = 3 };

    static constexpr int SpinPrice = 10;         // diamonds per diamond spin
    static constexpr int TotalChance = 100000;   // declared for the designers; the draw covers 0..99
    static constexpr const char* kTitle = "LUCKY SPIN";

    // The first wheel screen enabled.
    static inline engine::Ref<CasinoView> casinoView;
    // The segment table, shared by every visit in one run; rebuilt after fighter and booster prizes.
    static inline std::optional<CasinoWheel::Table> sConfigReward;

    std::vector<std::shared_ptr<engine::Sprite>> RewardImageSprites;
    engine::Ref<engine::Text> zenie;
    engine::Ref<engine::Text> diamondText;  // the diamond balance beside the zeni
    engine::Ref<engine::Text> txt_bar;
    engine::Ref<engine::GameObject> RotateObject;
    std::vector<engine::Ref<engine::Text>> RewardTexts;
    engine::Ref<engine::Button> FreeButton;
    engine::Ref<engine::Button> BuyButton;  // the diamond spin
    engine::Ref<engine::Button> AdsButton;
    engine::Ref<engine::GameObject> FreeText;
    engine::Ref<engine::Text> FreeCooldownText;
    engine::Ref<engine::GameObject> ZeniText;
    engine::Ref<engine::Text> AdsText;
    bool mIsSpinning = false;
    int mHeroReward = -1;
    int temp_coin = 0;
    CasinoWheel::Weights ArrSpin{};
    int CasinoChracter = CasinoWheel::kFeaturedChain[0];
    std::vector<engine::Ref<engine::GameObject>> Avatar;
    std::vector<engine::Ref<engine::Image>> AvatarPictures;  // the portrait in each avatar
    std::vector<engine::Ref<engine::Text>> AvatarNames;      // the fighter's name beside it
    int temp_spend = 0;
    int indexads = 0;  // what the pending advert pays: 0 nothing, 1 a spin, 2 a doubled prize
    int num = 1;
    int amount1 = 0;
    CasinoRewardType type1 = CasinoRewardType::ZENIE;

    void Setup(const ViewParams* viewParams) override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnEnable() override;
    void OnDisable() override;
    // The back key leaves the screen, unless a dialog is open over it or a spin is under way.

    // Buttons.
    void FreeSpin();
    void BuySpin();
    void AdsSpin();
    void OnBack();

    void TryGenerateRewards();
    // Draws a segment and turns the wheel onto it; the prize follows when it stops.
    void RequestSpin(SpinType type);
    void GetCasinoReward(CasinoRewardType type, int amount);
    void UpdateUI();
    static std::string TimeToString(int time) { return CasinoWheel::TimeToString(time); }
    void RewardedAdCompletedHandler();

    // The segment of the spin in progress (for tests and the log), -1 when idle.
    int spinningSegment() const { return spinningSegment_; }

private:
    engine::Sequence CRGetReward(CasinoRewardType type, int amount);
    engine::Sequence AnimationXCoin(int value);
    engine::Sequence AnimationXCoinSpend(int value);
    engine::Sequence CasinoCountdown();
    void StartCountdown();
    void ShowFreeReady();
    void ShowFeatured();
    bool CoolingDown() const;
    void LockFreeButtonIfPoor();
    void ShowMessage(const std::string& text);
    void ShowBalance(int zeni);

    engine::RewardedListener advertListener_;
    engine::SequenceHandle countdown_;
    engine::SequenceHandle coins_;
    int spinningSegment_ = -1;
};
