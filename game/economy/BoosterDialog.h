#pragma once

#include <array>

#include "engine/core/Object.h"
#include "game/economy/BoosterStock.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The last stop before a fight: arm any of the three boosters held in stock (+30 % power, health
// or energy for this fight), then start. Arming takes a booster from the stock, disarming or
// leaving with back gives it back; a fight started with it armed uses it up.
class BoosterDialog : public BaseDialog {
public:
    static constexpr const char* kUse = "USE";
    static constexpr const char* kUsed = "USED";
    static constexpr const char* kAdvertCounterKey = "KEYNUMBERADS";
    // From this many fights started, one in three may be followed by a forced advert when one is ready.
    static constexpr int kFightsBeforeAdverts = 4;

    // The first one started.
    static inline engine::Ref<BoosterDialog> boosterDialog;

    std::array<engine::Ref<engine::Button>, BoosterStock::kKinds> IconBooter;  // armed lamps
    std::array<engine::Ref<engine::Button>, BoosterStock::kKinds> Btn_Booter;  // toggles
    std::array<engine::Ref<engine::Text>, BoosterStock::kKinds> QUANTILY;
    std::array<engine::Ref<engine::Text>, BoosterStock::kKinds> TxTBtn;
    std::array<bool, BoosterStock::kKinds> mUsed{};
    int numbershowAds = 0;
    int temp = 0;  // pending toggle: 0-2 arm power/health/energy, 3-5 disarm them

    void Start() override;
    // Disarms everything without a refund: boosters armed for an earlier fight were used by it.
    void Setup(const DialogParams* dialogParams) override;
    void BTNpower();
    void BTNHP();
    void BTNKI();
    void BTN_GetBooter();
    // Starts the fight with what is armed.
    void OnNext();
    // Gives every armed booster back to the stock and closes.
    void OnBack();
    void RESETBoost();
    void UpdateUI();
    void CheckNumBooter();
    void StatusUseBooter();

private:
    void Toggle(int kind);
    void SetLamp(int kind, bool lit);
};
