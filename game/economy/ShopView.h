#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Sequence.h"
#include "engine/services/RewardedListener.h"
#include "game/economy/ShopUnlockRoutes.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class ShopFighterTile;
class ShopItem;

// The fighter shop: the whole roster as tiles, how many fighters are owned, the selected
// fighter's portrait and base stats, and the unlock of a locked fighter for its slot's zeni price
// or its count of watched rewarded adverts. Selecting an owned fighter makes it the profile's
// chosen fighter; selecting a locked one only previews it.
class ShopView : public View {
public:
    static constexpr const char* kTitle = "HEROES";
    static constexpr const char* kNotEnough = "You don't have enough resources to unlock!!";
    static constexpr float kTileScale = 1.1f;
    static constexpr int kCoinStep = 20;              // zeni per step of the count-down
    static constexpr float kCoinStepSeconds = 0.02f;  // game time

    // The first instance set up.
    static inline engine::Ref<ShopView> shopView;

    engine::Ref<engine::Transform> fighterListContent;
    engine::Prefab characterItem;  // template of one tile
    // Where the tiles sit in fighterListContent: a grid from the first tile's centre, filled row
    // by row (canvas units).
    glm::vec2 tileOrigin{0.0f};
    glm::vec2 tileStep{100.0f, -100.0f};
    int tileColumns = 9;
    std::vector<engine::Ref<ShopFighterTile>> fighterList;
    bool fighterListBuilt = false;
    int currentIndex = 0;
    std::array<std::string, ShopUnlockRoutes::kRosterSlots> buy_character;
    engine::Ref<engine::GameObject> Unlock, Lock;
    engine::Ref<engine::Text> Txt_Lock;
    engine::Ref<engine::Text> CountCharacter, Name_Ct, HP, KI;
    int CTUnlock = 0;
    int count_Ct = 0;
    engine::Ref<engine::Image> P1Image;  // the selected fighter's full figure
    bool choose = true;
    engine::Ref<engine::Text> zenie, txt_bar;
    engine::Ref<engine::GameObject> shopItem;
    std::vector<engine::Ref<ShopItem>> shopItemList;
    std::array<engine::Ref<engine::GameObject>, 3> ICON_PRICE;
    int fIndex = 0;
    int temp_coin = 0;

    void Setup(const ViewParams* viewParams) override;
    void Refresh() override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;

    // Selects the profile's chosen fighter; the match goes back to the first map.
    void ResetData();
    void InitFighterList();
    // Re-reads which fighters are owned: tiles, handlers and the owned count.
    void CheckUnlockData();
    void OnChooseFighter(int chooseIndex);
    void setup_buystring();
    // Hides the first num price icons.
    void hideicon_price(int num);
    // The unlock button: pays the zeni price or shows a rewarded advert for the selected slot.
    void OnPrice();
    void UnlocFighterZENIE(int fighterIndex, int PRICE);
    // Unlocks the advert fighter once PRICE (watched) reaches num (required); else shows progress.
    void UnlocFighterADS(int fighterIndex, int PRICE, int num);
    // Counts the balance down from num1 to the zeni now held.
    engine::Sequence AnimationXCoin(int num1);
    void RewardedAdCompletedHandler();
    // Hides every price and lock mark of tile num.
    void checkhideitem(int num);
    void OnBack();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOwnedClicked(int slot);
    void OnLockedClicked(int slot);
    void ShowNameAndStats();
    void ShowUnlockPanel(bool owned);
    void ShowZeni(int amount);
    void FinishUnlock(int slot);

    engine::RewardedListener advertListener_;
};
