/*
 * Checks that a dependency check runs its continuation on a thread of its own, that collection can
 * be switched on from there, and that destroying the service waits for checks still running.
 */
#include "engine/services/LocalAnalyticsService.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct CheckSeen {
    bool available = false;
    bool onMainThread = true;
};

TEST(LocalAnalyticsServiceTest, TheContinuationRunsOnTheCheckTaskAndSwitchesCollectionOn) {
    for (bool available : {true, false}) {
        SCOPED_TRACE(available);
        LogCapture log;
        const std::thread::id mainThread = std::this_thread::get_id();
        // Declared outside the block so it outlives the thread that fulfils it.
        std::promise<CheckSeen> seen;
        {
            LocalAnalyticsService analytics(available);
            EXPECT_FALSE(analytics.IsCollectionEnabled());
            // What the start-up code does: collection goes on whatever the check found.
            analytics.CheckDependencies([&](bool ok) {
                analytics.SetCollectionEnabled(true);
                if (!ok) Log::Error("analytics: dependencies unavailable");
                seen.set_value({ok, std::this_thread::get_id() == mainThread});
            });
            // Blocks until the continuation has run. The switch to enabled happens before
            // set_value, so it is visible once get returns.
            const CheckSeen result = seen.get_future().get();
            EXPECT_EQ(result.available, available);
            EXPECT_FALSE(result.onMainThread);
            EXPECT_TRUE(analytics.IsCollectionEnabled());
        }  // the service joins its check thread here
        EXPECT_EQ(log.Count(LogLevel::Info, "nothing off this machine"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "unavailable"), available ? 0 : 1);
    }
}

TEST(LocalAnalyticsServiceTest, DestroyingTheServiceWaitsForEveryCheck) {
    // A plain int is enough: the second check waits for the first, and the destructor joins before
    // the count is read, so no two threads touch it at once.
    int finished = 0;
    {
        LocalAnalyticsService analytics;
        analytics.CheckDependencies([&](bool) { ++finished; });
        analytics.CheckDependencies([&](bool) { ++finished; });  // waits for the first one
        analytics.SetCollectionEnabled(false);
    }
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace engine
