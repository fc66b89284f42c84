/*
 * Checks which notices AnimationState sends and in what order as its track advances, and how it
 * poses a skeleton. The fixture gives each test a fresh state with a recorder already listening.
 * Take empties the recorder, so each expectation covers only the notices since the previous Take.
 */
#include "engine/animation/AnimationState.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/animation/support/TestSkeleton.h"

namespace {

using engine::AnimationNotice;
using engine::AnimationState;

// Records every notice as text, e.g. "start swing", "event Hit@0.5", "complete swing 1".
class Recorder {
public:
    // The callbacks capture this recorder's address, so it must not be copied or moved and must
    // live as long as the state may notify it.
    explicit Recorder(AnimationState& state) {
        engine::AnimationListener l;
        l.onStart = [this](const AnimationNotice& n) { log.push_back(fmt::format("start {}", n.animation)); };
        l.onComplete = [this](const AnimationNotice& n) {
            log.push_back(fmt::format("complete {} {}", n.animation, n.loopCount));
        };
        l.onEvent = [this](const AnimationNotice& n) { log.push_back(fmt::format("event {}@{}", n.event, n.eventTime)); };
        state.AddListener(std::move(l));
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

class AnimationStateTest : public ::testing::Test {
protected:
    std::shared_ptr<const engine::SkeletonData> data = animtest::LoadTestSkeleton();
    // Members are built in the order declared: the state needs the data, and the recorder
    // registers with the state.
    AnimationState state{data};
    Recorder rec{state};
};

TEST_F(AnimationStateTest, OneShotFiresEachEventOnceIncludingStartAndEndThenCompletesOnce) {
    ASSERT_TRUE(state.SetAnimation("swing", false));
    // The start notice comes from SetAnimation itself, while the event at time 0 waits for the
    // first Update.
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"start swing"});
    state.Update(0.25f);
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"event Step@0"});
    state.Update(0.25f);  // lands exactly on the Hit
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"event Hit@0.5"});
    // Moves from 0.5 to 0.75, which shows that the Hit delivered on the previous boundary is not
    // delivered again.
    state.Update(0.25f);
    EXPECT_TRUE(rec.Take().empty());
    state.Update(0.25f);  // lands exactly on the end
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"event Step@1", "complete swing 1"}));
    // Five more seconds past the end bring no repeats, and the finished one-shot remains the
    // current animation.
    for (int i = 0; i < 10; ++i) state.Update(0.5f);
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(state.currentName(), "swing");
}

TEST_F(AnimationStateTest, OneShotHoldsItsLastFrame) {
    engine::Skeleton skeleton(data);
    state.SetAnimation("swing", false);
    // Far beyond the one-second length, so the pose must come from the last frame and not from a
    // wrapped time.
    state.Update(5.f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.boneLocal(data->FindBone("arm")).rotation, 180.f);  // setup 90 + key 90
}

TEST_F(AnimationStateTest, LoopReportsEveryPassAtFrameSteps) {
    state.SetAnimation("swing", true);
    rec.Take();
    // Fixed 1/30 s steps through 2.9 s: three passes begun, two ended.
    for (int frame = 0; frame < 87; ++frame) state.Update(1.f / 30.f);
    // The third pass reaches its Hit at 2.5 s but not its end at 3 s. As 1/30 has no exact float
    // value, the steps need not land exactly on a boundary, yet each event must appear once per
    // pass.
    const std::vector<std::string> expected = {
        "event Step@0", "event Hit@0.5", "event Step@1", "complete swing 1",
        "event Step@0", "event Hit@0.5", "event Step@1", "complete swing 2",
        "event Step@0", "event Hit@0.5"};
    EXPECT_EQ(rec.Take(), expected);
}

TEST_F(AnimationStateTest, LargeStepAcrossSeveralLoopsFiresEveryPass) {
    state.SetAnimation("swing", true);
    rec.Take();
    // One update must walk through two whole passes and half of a third, in the same order that
    // small steps give.
    state.Update(2.5f);  // ends exactly on the third Hit
    const std::vector<std::string> first = {
        "event Step@0", "event Hit@0.5", "event Step@1", "complete swing 1",
        "event Step@0", "event Hit@0.5", "event Step@1", "complete swing 2",
        "event Step@0", "event Hit@0.5"};
    EXPECT_EQ(rec.Take(), first);
    // When looping, the end of pass three at 3 s is also the start of pass four, so Step@0 follows
    // the completion within the same update.
    state.Update(0.5f);  // exactly to the end of the third pass
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"event Step@1", "complete swing 3", "event Step@0"}));
}

TEST_F(AnimationStateTest, ZeroStepsOnlyDeliverTheStartEvent) {
    state.SetAnimation("swing", false);
    rec.Take();
    // The first zero step delivers the event at time 0 and the second must not repeat it. The
    // negative step neither fires anything nor moves the track back.
    state.Update(0.f);
    state.Update(0.f);
    state.Update(-1.f);
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"event Step@0"});
    EXPECT_DOUBLE_EQ(state.trackTime(), 0.0);
}

TEST_F(AnimationStateTest, SettingAnimationRestartsItAndAListenerCanSwitchMidUpdate) {
    state.SetAnimation("swing", false);
    state.Update(0.75f);
    state.SetAnimation("swing", false);  // restarts: the start event fires again
    EXPECT_DOUBLE_EQ(state.trackTime(), 0.0);
    rec.Take();

    engine::AnimationListener switcher;
    // Replaces the animation from inside a notice, while Update is still delivering those of
    // swing.
    switcher.onEvent = [this](const AnimationNotice& n) {
        if (n.event == "Hit") state.SetAnimation("wave", false);
    };
    state.AddListener(std::move(switcher));
    state.Update(2.f);  // crosses Hit and the end; the switch drops the rest of swing's notices
    // The recorder registered before the switcher, so it logs the Hit before the start of wave.
    // Step@1 and swing's completion, both within the 2 s step, are absent.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"event Step@0", "event Hit@0.5", "start wave"}));
    EXPECT_EQ(state.currentName(), "wave");
    // Wave completes only now, so the part of the earlier step that lay beyond the Hit was not
    // carried into it.
    state.Update(1.f);
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"complete wave 1"});
}

TEST_F(AnimationStateTest, RemovedListenerHearsNothingMore) {
    int heard = 0;
    engine::AnimationListener counter;
    counter.onStart = [&](const AnimationNotice&) { ++heard; };
    const auto id = state.AddListener(std::move(counter));
    state.SetAnimation("swing", false);
    state.RemoveListener(id);
    state.SetAnimation("wave", false);
    // Only the start of swing was counted; the start of wave came after the removal.
    EXPECT_EQ(heard, 1);
}

TEST_F(AnimationStateTest, MissingAnimationLogsOnceAndChangesNothing) {
    state.SetAnimation("swing", false);
    state.Update(0.3f);
    rec.Take();
    engine::LogCapture log;
    EXPECT_FALSE(state.SetAnimation("Atk_Nope", false));
    EXPECT_FALSE(state.SetAnimation("Atk_Nope", false));
    EXPECT_FALSE(state.SetAnimation(99, false));
    // Two requests for the same missing name give one error line, and the bad index is reported
    // separately.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no animation named 'Atk_Nope'"), 1);
    EXPECT_TRUE(log.Contains("'test'"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "index 99"), 1);
    EXPECT_EQ(state.currentName(), "swing");
    // Compared with 0.3f because the step arrives as a float: widened to double it differs from
    // 0.3 by more than this check tolerates.
    EXPECT_DOUBLE_EQ(state.trackTime(), 0.3f);
    EXPECT_TRUE(rec.Take().empty());
}

TEST_F(AnimationStateTest, MixInCrossFadesFromThePreviousPose) {
    engine::Skeleton skeleton(data);
    const int arm = data->FindBone("arm");
    state.SetAnimation("swing", false);
    state.Update(1.f);                   // swing ends at arm rotation 180
    state.SetAnimation("blend", false);  // blend holds rotation 0, scale 2, mixing in over 0.5 s
    // No time has passed since the switch, so blend has weight 0 and the pose is still the end of
    // swing.
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 180.f);
    // The weight is 0.25 / 0.5 = 0.5: rotation goes from 180 to 90, and scale from 1 to 1.5.
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.boneLocal(arm).rotation, 90.f, 1e-3f);  // half way
    EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).scaleX, 1.5f);
    // The weight reaches 0.5 / 0.5 = 1, so nothing of swing remains.
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).rotation, 0.f);
    EXPECT_FLOAT_EQ(skeleton.boneLocal(arm).scaleX, 2.f);
}

TEST_F(AnimationStateTest, ApplyStartsFromSetupSoEarlierAnimationsDoNotLinger) {
    engine::Skeleton skeleton(data);
    const int hand = data->FindSlot("hand");
    state.SetAnimation("wave", false);
    // Leaves the skeleton with the "open" attachment and a fully transparent hand, the two changes
    // that must not survive.
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.slotAttachment(hand)->name, "open");
    EXPECT_FLOAT_EQ(skeleton.slotColor(hand).w, 0.f);
    state.SetAnimation("swing", false);
    // The same skeleton object is posed again, so anything Apply failed to reset would show up in
    // the checks below.
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.slotAttachment(hand)->name, "fist");
    EXPECT_FLOAT_EQ(skeleton.slotColor(hand).w, 1.f);
    EXPECT_FLOAT_EQ(skeleton.boneLocal(data->FindBone("hand")).x, 5.f);
}

}  // namespace
