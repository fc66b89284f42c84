#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/RewardedListener.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The coin panel: shows the zeni balance and pays 30 zeni for each rewarded advert watched while
// it is open. The exchange also asks it to count its balance to a new value.
class ShopController : public engine::Component {
public:
    static constexpr int kAdvertReward = 30;        // zeni per watched advert
    static constexpr float kCountSeconds = 0.5f;    // game time of the balance tween

    // The first one enabled.
    static inline engine::Ref<ShopController> shopController;

    engine::Ref<engine::Text> zenie;
    int temp_coin = 0;

    // The thirty-zeni button: shows a rewarded advert when one is ready.
    void pluscoin30();
    // Counts the balance text to the zeni now held.
    void updatecoin();
    // Back sound; the panel that holds it closes itself.
    void OnBack();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedCompleted();

    engine::RewardedListener advertListener_;
};
