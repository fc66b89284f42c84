/*
 * Checks that work posted from other threads is held until Drain and then runs in posting order on
 * the thread that drains.
 */
#include "engine/services/MainThreadQueue.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MainThreadQueueTest, PostsFromAnotherThreadRunOnlyOnDrainOnTheDrainingThread) {
    MainThreadQueue queue;
    constexpr int kPosts = 1000;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        for (int i = 0; i < kPosts; ++i) {
            queue.Post([&order, &ranOn, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joined first, so all 1000 posts are in the queue and order can be read without a race.
    poster.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the frame loop drains";
    EXPECT_EQ(queue.PendingCount(), static_cast<size_t>(kPosts));

    EXPECT_EQ(queue.Drain(), static_cast<size_t>(kPosts));
    ASSERT_EQ(order.size(), static_cast<size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) {
        ASSERT_EQ(order[i], i);
        ASSERT_EQ(ranOn[i], std::this_thread::get_id());
    }
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    // Posts itself again each time it runs. A drain that also took work added meanwhile would
    // never return, so each Drain runs one item and leaves one pending.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(queue.PendingCount(), 1u);
}

TEST(MainThreadQueueTest, ConcurrentPostersAllArrive) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kPostsEach = 500;
    // Needs no lock: the increments run inside Drain, on this thread.
    int runs = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < kPostsEach; ++i) queue.Post([&runs] { ++runs; });
        });
    }
    // Ends once 4 x 500 = 2000 items have run; a lost post would keep the loop going.
    size_t drained = 0;
    while (drained < static_cast<size_t>(kThreads * kPostsEach)) drained += queue.Drain();  // frames meanwhile
    for (std::thread& t : posters) t.join();
    EXPECT_EQ(runs, kThreads * kPostsEach);
}

}  // namespace
}  // namespace engine
