/*
 * Steps a World frame by frame and checks when coroutine sequences start, resume and stop. A Host
 * component starts small Sequence bodies, which write a frame number, a counter or a journal entry
 * through pointers into variables the test can read. StartSequence runs a body up to its first
 * wait at once; later parts run inside World::Step. The expected values are therefore frame
 * counts, with the first Step being frame 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Sequence;
using engine::World;

// Writes its own callbacks into the journal so that a sequence writing to the same vector shows
// its place between Update and LateUpdate.
class Host : public Component {
public:
    std::vector<std::string> journal;
    void Update() override { journal.push_back("Update" + std::to_string(engine::Time::frameCount())); }
    void LateUpdate() override { journal.push_back("Late" + std::to_string(engine::Time::frameCount())); }
};

Sequence Waiter(float seconds, int* resumedAtFrame) {
    co_await engine::WaitSeconds(seconds);
    *resumedAtFrame = static_cast<int>(engine::Time::frameCount());
}

struct TimeScaleCase {
    float scale;
    float seconds;
    int expectedFrame;  // frame in which the wait ends, counting from the start frame 1
};

class SequenceTimeScale : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(SequenceTimeScale, WaitSecondsCountsScaledGameTime) {
    const TimeScaleCase c = GetParam();
    World world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    engine::Time::SetTimeScale(c.scale);
    int resumed = -1;
    world.Step();  // frame 1: start the wait here
    host->StartSequence(Waiter(c.seconds, &resumed));
    for (int i = 0; i < 40; ++i) world.Step();
    EXPECT_EQ(resumed, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Scales, SequenceTimeScale,
                         ::testing::Values(TimeScaleCase{1.f, 0.5f, 16},   // 15 steps of 1/30 s
                                           TimeScaleCase{0.5f, 0.5f, 31},  // twice as many
                                           TimeScaleCase{0.f, 0.1f, -1},   // never while time stands
                                           TimeScaleCase{1.f, 0.f, 2}));   // a zero wait still yields a frame

Sequence Ordered(std::vector<std::string>* j) {
    j->push_back("start" + std::to_string(engine::Time::frameCount()));
    co_await engine::NextFrame{};
    j->push_back("next" + std::to_string(engine::Time::frameCount()));
    co_await engine::EndOfFrame{};
    j->push_back("end" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitSeconds(1.f / 30.f);
    j->push_back("seconds" + std::to_string(engine::Time::frameCount()));
}

TEST(SequenceTest, NextFrameEndOfFrameAndWaitSecondsResumeAtTheirPlaceInTheFrame) {
    World world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    world.Step();
    // Drops the Update1 and Late1 entries, leaving the journal to begin with the sequence's own
    // start1.
    host->journal.clear();
    host->StartSequence(Ordered(&host->journal));
    world.Step();
    world.Step();
    // NextFrame resumes between Update and LateUpdate, EndOfFrame after LateUpdate. The 1/30 s
    // wait begins at the end of frame 2 and is over one step later, again between the callbacks of
    // frame 3.
    const std::vector<std::string> expected = {"start1", "Update2", "next2",    "Late2",
                                               "end2",   "Update3", "seconds3", "Late3"};
    EXPECT_EQ(host->journal, expected);
}

Sequence Child(std::vector<std::string>* j) {
    j->push_back("child-in");
    co_await engine::NextFrame{};
    j->push_back("child-out");
}

Sequence Parent(std::vector<std::string>* j) {
    j->push_back("parent-in");
    // The child runs at once up to its own NextFrame, and the parent goes on in the same step in
    // which the child returns, with no extra frame between them.
    co_await Child(j);
    j->push_back("parent-out");
}

TEST(SequenceTest, AwaitingASequenceRunsItInsideAndResumesAfterIt) {
    World world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> j;
    auto handle = host->StartSequence(Parent(&j));
    EXPECT_EQ(j, (std::vector<std::string>{"parent-in", "child-in"}));
    EXPECT_TRUE(world.sequences().IsRunning(handle));
    world.Step();
    EXPECT_EQ(j, (std::vector<std::string>{"parent-in", "child-in", "child-out", "parent-out"}));
    EXPECT_FALSE(world.sequences().IsRunning(handle));
}

// Counts once on starting and once per resumed frame; the loop has no end of its own, so a stop
// from outside has to end it.
Sequence Counter(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

TEST(SequenceTest, StoppedByHandleByDeactivationAndByDestroy) {
    World world;
    GameObject* o = GameObject::Create("host");
    Host* host = o->AddComponent<Host>();
    int byHandle = 0, byDeactivate = 0, byDestroy = 0;
    auto h = host->StartSequence(Counter(&byHandle));
    host->StartSequence(Counter(&byDeactivate));
    world.Step();
    host->StopSequence(h);
    // StopSequence also empties the caller's handle.
    EXPECT_FALSE(h);
    world.Step();
    // One tick at the start and one in the first Step make 2; the other counter also ran in the
    // second Step and has 3.
    EXPECT_EQ(byHandle, 2);
    EXPECT_EQ(byDeactivate, 3);

    o->SetActive(false);
    world.Step();
    o->SetActive(true);
    world.Step();
    EXPECT_EQ(byDeactivate, 3) << "deactivation stops sequences for good";

    host->StartSequence(Counter(&byDestroy));
    world.Destroy(o);
    world.Step();
    world.Step();
    EXPECT_EQ(byDestroy, 2) << "runs in the frame of the destroy, never after";
    EXPECT_EQ(world.sequences().Count(), 0);
}

Sequence SelfStopping(Host* h, int* after) {
    co_await engine::NextFrame{};
    h->gameObject().SetActive(false);  // stops this very sequence
    ++*after;                          // the current step still finishes
    co_await engine::NextFrame{};
    ++*after;
}

TEST(SequenceTest, ASequenceThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    World world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    int after = 0;
    host->StartSequence(SelfStopping(host, &after));
    for (int i = 0; i < 4; ++i) world.Step();
    // The first Step brings after to 1; the second increment sits behind a wait that is never
    // resumed.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.sequences().Count(), 0);
}

TEST(SequenceTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    World world;
    GameObject* o = GameObject::Create("sleeper");
    Host* host = o->AddComponent<Host>();
    o->SetActive(false);
    engine::LogCapture log;
    int ticks = 0;
    EXPECT_FALSE(host->StartSequence(Counter(&ticks)));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "sleeper"), 1);
}

TEST(SequenceTest, WaitUntilAndRealtimeWaits) {
    World world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    engine::Time::SetTimeScale(0.f);
    bool flag = false;
    int doneUntil = 0, doneRealtime = 0;
    // The pointers are parameters because a coroutine copies its parameters into its frame.
    // Captures would stay in the temporary lambda object, which is gone after this statement while
    // the sequence still waits.
    host->StartSequence([](bool* f, int* d) -> Sequence {
        co_await engine::WaitUntil([f] { return *f; });
        *d = static_cast<int>(engine::Time::frameCount());
    }(&flag, &doneUntil));
    host->StartSequence([](int* d) -> Sequence {
        co_await engine::WaitSecondsRealtime(0.1f);
        *d = static_cast<int>(engine::Time::frameCount());
    }(&doneRealtime));
    for (int i = 0; i < 5; ++i) world.Step();
    // 0.1 s at 1/30 s a step is 3 steps, counted from frame 0 because the sequence starts before
    // the first Step.
    EXPECT_EQ(doneRealtime, 3) << "real time runs while the game is paused";
    EXPECT_EQ(doneUntil, 0);
    flag = true;
    world.Step();
    EXPECT_EQ(doneUntil, 6);
}

}  // namespace
