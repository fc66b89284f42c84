#pragma once

#include <functional>
#include <memory>

#include "engine/services/CallbackList.h"
#include "engine/services/IAdvertService.h"
#include "engine/services/MainThreadQueue.h"

namespace content {

// The desktop build's adverts: there is no advert network, so every advert is a local sponsor
// break (SponsorBreakOverlay) with a countdown. A rewarded break that runs out raises the
// rewarded completion through the main-thread queue, as a network's callback would arrive.
// Rewarded breaks are always the player's choice. A forced (interstitial) break is never ready
// here, so the rules that show one when ready skip it; setting the preference kForcedBreaksKey
// to 1 plays them as a network would, ready again only some time after the last one closed.
// Setting the preference kAdvertsOffKey to 1 makes every advert unavailable.
class SponsorBreakAdvertService final : public engine::IAdvertService {
public:
    static constexpr const char* kAdvertsOffKey = "ADVERTS_OFF";
    static constexpr const char* kForcedBreaksKey = "FORCED_BREAKS";
    static constexpr float kRewardedSeconds = 5.0f;            // real seconds
    static constexpr float kInterstitialSeconds = 3.0f;        // real seconds
    static constexpr double kInterstitialReloadSeconds = 90.0;  // real seconds after one closed

    // Completions are delivered through `queue`, which must outlive this service.
    explicit SponsorBreakAdvertService(engine::MainThreadQueue& queue = engine::MainThreadQueue::Main());

    void Initialize() override;
    bool IsRewardedReady() const override;
    void ShowRewarded() override;
    engine::CallbackId SubscribeRewardedCompleted(std::function<void()> handler) override;
    void UnsubscribeRewardedCompleted(engine::CallbackId id) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    // True while a sponsor break is on screen.
    bool IsShowing() const;

private:
    struct State;

    bool Available() const;

    engine::MainThreadQueue& queue_;
    // Shared with the overlay's callback, so a break still counting down when the service is
    // replaced reaches nobody instead of a destroyed service.
    std::shared_ptr<State> state_;
};

}  // namespace content
