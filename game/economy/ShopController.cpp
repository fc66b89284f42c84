/*
 * Shows the zeni balance and animates it to new values. Between OnEnable and OnDisable it listens
 * for finished rewarded adverts, pays for each and lets updatecoin count the label up.
 */
#include "game/economy/ShopController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/save/DataManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Write;

namespace {

// The number is taken from the label itself; text that does not start with one gives the fallback.
int Shown(const engine::Text& label, int fallback) {
    try {
        return std::stoi(label.text());
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

void ShopController::OnEnable() {
    // The panel on screen is the one the exchange counts up.
    shopController = this;
    Write(zenie, std::to_string(DataManager::I()->zeni()));
    advertListener_.Listen(*this, &ShopController::OnRewardedCompleted);
}

void ShopController::OnDisable() {
    advertListener_.Stop();
}

void ShopController::pluscoin30() {
    temp_coin = DataManager::I()->zeni();
    engine::IAdvertService& adverts = engine::Services::Adverts();
    // Nothing is paid here; the reward waits for the listener's call.
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void ShopController::OnRewardedCompleted() {
    DataManager::I()->AddZeni(kAdvertReward);
    updatecoin();
}

void ShopController::updatecoin() {
    engine::Text* label = zenie.Get();
    if (!label) return;
    const int to = DataManager::I()->zeni();
    // Starting from the shown number keeps an interrupted count smooth: stopped at 115 on the way
    // to 130, it goes on from 115.
    const int from = Shown(*label, to);
    // Two running counts would overwrite each other's text.
    engine::Tweens::Kill(label);
    // The label may be destroyed before the count ends, so the callback tests the reference each
    // time.
    engine::Ref<engine::Text> target(label);
    engine::Tween::Counter(from, to, kCountSeconds, [target](int value) {
        if (target) target->SetText(std::to_string(value));
    }).SetTarget(*label);
}

void ShopController::OnBack() { AudioManager::I()->PlaySound(MenuSoundIndex::BACK); }
