#pragma once

#include <functional>
#include <memory>

#include "engine/services/CallbackList.h"
#include "engine/services/IAdvertService.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

/// Adverts without an advert network, for headless runs and tests: readiness is whatever it is
/// set to (nothing is ready at first), shows are counted, and a completion is raised on request
/// or, when asked to, after every rewarded show. Completions go through the main-thread queue,
/// like a real network's, so handlers run at its next Drain.
class HeadlessAdvertService final : public IAdvertService {
public:
    /// Completions are delivered through `queue`, which must outlive this service.
    explicit HeadlessAdvertService(MainThreadQueue& queue = MainThreadQueue::Main());

    void Initialize() override;
    bool IsRewardedReady() const override;
    void ShowRewarded() override;
    CallbackId SubscribeRewardedCompleted(std::function<void()> handler) override;
    void UnsubscribeRewardedCompleted(CallbackId id) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    /// True once Initialize has been called.
    bool IsInitialized() const { return initialized_; }
    /// Makes a rewarded advert available, or not.
    void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
    /// Makes an interstitial advert available, or not.
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    /// When true, every rewarded show is watched to the end (a completion is posted at once).
    void SetCompleteOnShow(bool complete) { completeOnShow_ = complete; }
    /// Rewarded adverts shown (calls made while none was ready are not counted).
    int RewardedShowCount() const { return rewardedShows_; }
    /// Interstitial adverts shown (calls made while none was ready are not counted).
    int InterstitialShowCount() const { return interstitialShows_; }
    /// Reports a rewarded advert watched to the end; handlers run at the queue's next Drain.
    /// Thread-safe, so a test can play an advert network calling back from its own thread.
    void CompleteRewarded();

private:
    MainThreadQueue& queue_;
    // Shared so that a completion still queued when the service is replaced reaches nobody
    // instead of a destroyed service.
    std::shared_ptr<CallbackList> completed_;
    bool initialized_ = false;
    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    bool completeOnShow_ = false;
    int rewardedShows_ = 0;
    int interstitialShows_ = 0;
};

}  // namespace engine
