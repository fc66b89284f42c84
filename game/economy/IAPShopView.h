#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "game/economy/BoosterStock.h"
#include "game/ui/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The exchange: diamonds for zeni at two fixed rates, and boosters for zeni. Diamonds come only
// from the game's own rewards; nothing here is bought with money.
class IAPShopView : public View {
public:
    static constexpr const char* kTitle = "SHOP";
    static constexpr const char* kNotEnough = "You don't have enough resources to buy!!";
    static constexpr int kSmallPackDiamonds = 40;
    static constexpr int kSmallPackZeni = 100;
    static constexpr int kLargePackDiamonds = 200;
    static constexpr int kLargePackZeni = 600;

    std::vector<engine::Ref<engine::GameObject>> hide_btn;
    engine::Ref<engine::Text> txt_bar;
    engine::Ref<engine::GameObject> Btn_ListShop, Btn_ListBooter;
    engine::Ref<engine::GameObject> ListShop, ListBooter;
    std::array<engine::Ref<engine::Text>, BoosterStock::kKinds> txtBooter;
    std::array<engine::Ref<engine::Button>, BoosterStock::kKinds> BTNinBooter;
    engine::Ref<engine::Text> LBL_DIAMOND;  // the diamond balance


    void Setup(const ViewParams* viewParams) override;
    // Shows the diamond balance and the booster buttons' state again.
    void Refresh() override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnEnable() override;

    // 0 the offers page, 1 the booster page.
    void ShowListIAP(int NUM);
    // Buys one booster (0 power, 1 health, 2 energy) for 20 zeni.
    void BuyBooter(int num);
    void OnBuyZeni0();
    void OnBuyZenie1();
    void OnBack();
    void OnBuyZeniResult(int diamondPrice, int zenieReward);
    // The booster buttons can be pressed exactly while 20 zeni are held.
    void CheckCoin();
    void ChecktxtBooter();
};
