#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The panel before a story fight: the opponent (shown by the level map) and the three boosters
// the player may arm from stock for this fight. Index 0 is power, 1 health, 2 energy everywhere.
// A booster's stock is taken when it is armed and given back when it is disarmed or the panel
// closes; the fight consumes what stays armed.
class DialogEnemyStory : public engine::Component {
public:
    static constexpr int kBoosters = 3;
    static constexpr int kAdvertThreshold = 4;  // fights counted before an interstitial may show
    static constexpr const char* kUse = "USE";
    static constexpr const char* kUsed = "USED";
    // Preference keys: stock count and armed flag of each booster, and the shared advert counter.
    static constexpr std::array<const char*, kBoosters> kStockKeys{"boostPower", "boostHp", "boostKi"};
    static constexpr std::array<const char*, kBoosters> kArmedKeys{"UPPOWER", "UPHP", "UPKI"};
    static constexpr const char* kAdvertCounterKey = "KEYNUMBERADS";

    std::array<engine::Ref<engine::Button>, kBoosters> IconBooter;  // armed lamps: lit = interactable
    std::array<engine::Ref<engine::Button>, kBoosters> Btn_Booter;  // the toggles
    std::array<engine::Ref<engine::Text>, kBoosters> QUANTILY;      // stock counts
    std::array<engine::Ref<engine::Text>, kBoosters> TxTBtn;        // "USE" or "USED"
    std::array<bool, kBoosters> mUsed{};
    int numbershowAds = 0;  // fights started from this panel
    int temp = 0;           // the pending toggle: 0-2 arm, 3-5 disarm power, health, energy

    void BTNpower();
    void BTNHP();
    void BTNKI();
    // Starts the fight.
    void OnNext();
    // Disarms every booster in the profile.
    void RESETBoost();
    // Redraws the toggles, the stock counts and the labels.
    void UpdateUI();
    // Redraws the stock counts and the labels only.
    void CheckNumBooter();
    // Applies the pending toggle.
    void StatusUseBooter();
    // Arms or disarms booster i, as its toggle does.
    void BTN_GetBooter(int i);
    // Counts a fight started here and shows an interstitial when the rule says so and one is
    // ready (on desktop none ever is: the fight simply starts).
    void CountFightForAdverts();
    // Gives every armed booster back to its stock (the panel is closing without a fight).
    void ReturnArmedToStock();

    // How many of booster i the profile has armed (0 or 1), and its stock.
    static int Armed(int i);
    static int Stock(int i);

    void OnEnable() override;

private:
    static void SetArmed(int i, int count);
    void Lamp(int i, bool lit);
};
