/*
 * Stands in for an advert network: readiness flags decide whether a show counts, and a finished
 * rewarded advert travels as a queued task to the subscribers on the thread that drains the queue.
 */
#include "engine/services/HeadlessAdvertService.h"

#include <utility>

namespace engine {

HeadlessAdvertService::HeadlessAdvertService(MainThreadQueue& queue)
    : queue_(queue), completed_(std::make_shared<CallbackList>()) {}

void HeadlessAdvertService::Initialize() { initialized_ = true; }

bool HeadlessAdvertService::IsRewardedReady() const { return rewardedReady_; }

void HeadlessAdvertService::ShowRewarded() {
    if (!rewardedReady_) return;
    ++rewardedShows_;
    if (completeOnShow_) CompleteRewarded();
}

CallbackId HeadlessAdvertService::SubscribeRewardedCompleted(std::function<void()> handler) {
    return completed_->Add(std::move(handler));
}

void HeadlessAdvertService::UnsubscribeRewardedCompleted(CallbackId id) { completed_->Remove(id); }

bool HeadlessAdvertService::IsInterstitialReady() const { return interstitialReady_; }

void HeadlessAdvertService::ShowInterstitial() {
    if (interstitialReady_) ++interstitialShows_;
}

void HeadlessAdvertService::CompleteRewarded() {
    // The weak pointer lets the list die with the service; a task drained after that gets null
    // from lock and does nothing.
    queue_.Post([weak = std::weak_ptr<CallbackList>(completed_)] {
        if (std::shared_ptr<CallbackList> handlers = weak.lock()) handlers->Invoke();
    });
}

}  // namespace engine
