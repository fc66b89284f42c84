#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Counts the game time toward the online gift: 30 zeni for every 15 minutes of play. The very
// first gift is there at once; after a claim the next one waits 900 seconds of running (scaled)
// game time, which survive restarts through the preference KEYTIMEONLINE.
class GiftOnlineManager : public engine::Component {
public:
    static constexpr float kGiftSeconds = 900.0f;      // game seconds between gifts
    static constexpr int kGiftZeni = 30;
    static constexpr float kStoreEverySeconds = 30.0f;  // game seconds between stores of the clock
    static constexpr const char* kTimeKey = "KEYTIMEONLINE";
    static constexpr const char* kClaimedKey = "KEYGIFTONLINE";

    // The one manager; a second one destroys itself.
    static inline engine::Ref<GiftOnlineManager> instance;

    float totalTime = kGiftSeconds;  // seconds left until the next gift
    bool checkFirtOpen = false;      // the first gift has never been claimed

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The gift is waiting (the first one, or the clock has run out).
    bool IsGiftReady() const { return checkFirtOpen || totalTime < 0.0f; }
    // Pays the gift and starts the next 900 seconds; false (nothing paid) while none is ready.
    bool Claim();
    // Writes the clock to the preferences (truncated to whole seconds) and saves them.
    void Store();

private:
    float sinceStore_ = 0.0f;
};
