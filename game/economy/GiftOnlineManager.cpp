/*
 * Runs the countdown toward the next online gift and pays it out. OnEnable loads the clock and the
 * first-gift flag, Update runs the clock down, and Claim pays and starts it again.
 */
#include "game/economy/GiftOnlineManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/save/DataManager.h"

using engine::PlayerPrefs;

void GiftOnlineManager::Awake() {
    // The manager outlives scene changes, so a scene that brings its own copy must drop that copy
    // here.
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void GiftOnlineManager::OnEnable() {
    totalTime = static_cast<float>(PlayerPrefs::GetInt(kTimeKey, static_cast<int>(kGiftSeconds)));
    checkFirtOpen = PlayerPrefs::GetInt(kClaimedKey, 0) == 0;
}

void GiftOnlineManager::Update() {
    // The clock stops just below zero, where IsGiftReady turns true.
    if (checkFirtOpen || totalTime < 0.0f) return;
    totalTime -= engine::Time::deltaTime();
    sinceStore_ += engine::Time::deltaTime();
    // A crash must not hand back much played time: the clock is kept every half minute too.
    if (sinceStore_ >= kStoreEverySeconds) Store();
}

void GiftOnlineManager::OnDisable() { Store(); }

void GiftOnlineManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void GiftOnlineManager::Store() {
    sinceStore_ = 0.0f;
    // A surplus copy must not write its own clock over the real one.
    if (instance.Get() != this) return;
    // Truncation stores -0.01 as 0, so after a restart a waiting gift is ready again once a frame
    // has passed.
    PlayerPrefs::SetInt(kTimeKey, static_cast<int>(totalTime));
    PlayerPrefs::Save();
}

bool GiftOnlineManager::Claim() {
    if (!IsGiftReady()) return false;
    PlayerPrefs::SetInt(kClaimedKey, 1);
    checkFirtOpen = false;
    totalTime = kGiftSeconds;
    PlayerPrefs::SetInt(kTimeKey, static_cast<int>(kGiftSeconds));
    DataManager::I()->AddZeni(kGiftZeni);  // saves the preferences with the claim
    return true;
}
