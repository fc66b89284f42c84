#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/RewardedListener.h"
#include "game/economy/ShopUnlockRoutes.h"
#include "game/data/GameMode.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The unlock dialog of the fighter-selection screens, for the locked fighter just tapped: pay its
// zeni price or watch its adverts, or, for the first 20 slots, try it for the coming fight with
// one rewarded advert.
class BuyACharacterDialog : public BaseDialog {
public:
    static constexpr const char* kNotEnough = "You don't have enough resources to unlock!!";
    static constexpr const char* kZeniInfo = "Spend coin to unlock this character.";
    static constexpr const char* kAdvertInfo = "Watch ads to uinlock this character.";
    static constexpr const char* kTrialInfo = "Watch a short video ads to trial this character";

    // The first instance set up.
    static inline engine::Ref<BuyACharacterDialog> buyACharacterDialog;

    engine::Ref<engine::Image> P1Image;
    engine::Ref<engine::Text> txt_Name, txt_Price, HP, KI, INFO_BUY;
    std::array<std::string, ShopUnlockRoutes::kRosterSlots> buy_character;
    engine::Ref<engine::GameObject> btn_Try, btn_buy;
    std::array<engine::Ref<engine::GameObject>, 3> ICON_PRICE;
    int fIndex = 0;
    GameMode currentGameMode = GameMode::ARCADE;
    int setbtn = 1;  // what the next advert completion is for: 1 the unlock counter, 0 a trial

    // Shows the slot stored in "LOCK CHARACTER"; the parameters are ignored.
    void Setup(const DialogParams* dialogParams) override;
    // The opener's mode (ARCADE from the arcade screen, VERSUS from the versus screen); the trial
    // button follows that screen's trial mark.
    void SetGameMode(GameMode mode);
    // Offers the trial again (the selection screen was left).
    void ShowTrialButton();
    void OnPrice();
    void OnTry();
    void OnClose();
    void UnlocFighterZENIE(int fighterIndex, int PRICE);
    void UnlocFighterADS(int fighterIndex, int PRICE, int num);
    void update_coin(int fighterIndex);
    void updatecharacter(int num);
    void RewardedAdCompletedHandler();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();
    void ChooseButtons();

    engine::RewardedListener advertListener_;
};
