#pragma once

#include <functional>

#include "engine/services/CallbackList.h"

namespace engine {

/// Rewarded and interstitial adverts. Everything here is called on the main thread, and the
/// rewarded-completed handlers always run on the main thread too: an implementation whose
/// platform reports from another thread hands the event over through MainThreadQueue.
class IAdvertService {
public:
    virtual ~IAdvertService();

    /// Prepares the service; the game calls it once at start-up.
    virtual void Initialize() = 0;
    /// True when a rewarded advert can be shown now.
    virtual bool IsRewardedReady() const = 0;
    /// Shows a rewarded advert if one is ready; watching it to the end raises rewarded-completed.
    virtual void ShowRewarded() = 0;
    /// Calls `handler` on the main thread each time a rewarded advert is watched to the end;
    /// returns the id that unsubscribes it.
    virtual CallbackId SubscribeRewardedCompleted(std::function<void()> handler) = 0;
    /// Stops calling the handler with this id; an advert completing afterwards does not reach it.
    virtual void UnsubscribeRewardedCompleted(CallbackId id) = 0;
    /// True when an interstitial advert can be shown now.
    virtual bool IsInterstitialReady() const = 0;
    /// Shows an interstitial advert if one is ready.
    virtual void ShowInterstitial() = 0;
};

}  // namespace engine
