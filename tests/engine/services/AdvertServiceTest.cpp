#include "engine/services/HeadlessAdvertService.h"

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/CallbackList.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/RewardedListener.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

TEST(CallbackListTest, HandlersLeavingOrJoiningDuringARaise) {
    CallbackList list;
    std::vector<int> calls;
    CallbackId second = 0;
    CallbackId first = list.Add([&] {
        calls.push_back(1);
        list.Remove(first);   // a view that closes on the event stops listening
        list.Remove(second);  // and takes another listener with it
        list.Add([&] { calls.push_back(4); });
    });
    second = list.Add([&] { calls.push_back(2); });
    list.Add([&] { calls.push_back(3); });
    EXPECT_EQ(list.Add(nullptr), 0u);

    list.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{3, 4}));
    EXPECT_FALSE(list.Remove(first));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(HeadlessAdvertServiceTest, ShowsOnlyWhatIsReadyAndCountsIt) {
    MainThreadQueue queue;
    HeadlessAdvertService adverts(queue);
    EXPECT_FALSE(adverts.IsInitialized());
    adverts.Initialize();
    EXPECT_TRUE(adverts.IsInitialized());

    EXPECT_FALSE(adverts.IsRewardedReady());
    EXPECT_FALSE(adverts.IsInterstitialReady());
    adverts.ShowRewarded();
    adverts.ShowInterstitial();
    EXPECT_EQ(adverts.RewardedShowCount(), 0);
    EXPECT_EQ(adverts.InterstitialShowCount(), 0);

    adverts.SetRewardedReady(true);
    adverts.SetInterstitialReady(true);
    adverts.ShowRewarded();
    adverts.ShowInterstitial();
    adverts.ShowInterstitial();
    EXPECT_EQ(adverts.RewardedShowCount(), 1);
    EXPECT_EQ(adverts.InterstitialShowCount(), 2);
    EXPECT_EQ(queue.PendingCount(), 0u) << "a shown advert completes only when watched to the end";
}

// The advert network may report from any thread; the game hears of it on the main thread, at
// the next drain, and only while it is listening.
TEST(HeadlessAdvertServiceTest, CompletionReachesListenersOnTheMainThreadAtTheNextDrain) {
    MainThreadQueue queue;
    HeadlessAdvertService adverts(queue);
    int rewards = 0;
    std::thread::id heardOn;
    CallbackId listener = adverts.SubscribeRewardedCompleted([&] {
        ++rewards;
        heardOn = std::this_thread::get_id();
    });

    std::thread network([&] { adverts.CompleteRewarded(); });
    network.join();
    EXPECT_EQ(rewards, 0);
    queue.Drain();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(heardOn, std::this_thread::get_id());

    adverts.CompleteRewarded();
    adverts.UnsubscribeRewardedCompleted(listener);  // the view closed before the frame ended
    queue.Drain();
    EXPECT_EQ(rewards, 1);
}

TEST(HeadlessAdvertServiceTest, CompleteOnShowFinishesEveryRewardedShow) {
    MainThreadQueue queue;
    HeadlessAdvertService adverts(queue);
    int rewards = 0;
    adverts.SubscribeRewardedCompleted([&] { ++rewards; });
    adverts.SetCompleteOnShow(true);
    adverts.ShowRewarded();
    queue.Drain();
    EXPECT_EQ(rewards, 0) << "nothing was ready to show";

    adverts.SetRewardedReady(true);
    adverts.ShowRewarded();
    adverts.ShowRewarded();
    queue.Drain();
    EXPECT_EQ(rewards, 2);
}

TEST(HeadlessAdvertServiceTest, ACompletionQueuedForAReplacedServiceReachesNobody) {
    MainThreadQueue queue;
    int rewards = 0;
    {
        auto adverts = std::make_unique<HeadlessAdvertService>(queue);
        adverts->SubscribeRewardedCompleted([&] { ++rewards; });
        adverts->CompleteRewarded();
    }
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(rewards, 0);
}

// A screen listens while it is shown: a completion reaches it once per advert, never after it
// stopped or was destroyed, and listening again replaces the earlier handler.
TEST(RewardedListenerTest, HearsTheInstalledServiceUntilStoppedOrGone) {
    struct Owner : Object {
        int heard = 0;
        void Heard() { ++heard; }
    };
    MainThreadQueue queue;
    auto service = std::make_unique<HeadlessAdvertService>(queue);
    HeadlessAdvertService& adverts = *service;
    Services::SetAdverts(std::move(service));
    auto owner = std::make_unique<Owner>();
    RewardedListener listener;
    EXPECT_FALSE(listener.listening());
    listener.Listen(*owner, &Owner::Heard);
    listener.Listen(*owner, &Owner::Heard);  // OnEnable twice: still one handler
    EXPECT_TRUE(listener.listening());
    adverts.CompleteRewarded();
    queue.Drain();
    EXPECT_EQ(owner->heard, 1);

    listener.Stop();
    EXPECT_FALSE(listener.listening());
    adverts.CompleteRewarded();
    queue.Drain();
    EXPECT_EQ(owner->heard, 1);
    listener.Stop();  // stopping twice is harmless

    listener.Listen(*owner, &Owner::Heard);
    owner.reset();
    adverts.CompleteRewarded();
    EXPECT_EQ(queue.Drain(), 1u);  // delivered, and nobody left to hear it
    listener.Stop();
    Services::SetAdverts(nullptr);
}

}  // namespace
}  // namespace engine
