/*
 * Drives tweens by stepping a world in fixed frames and compares the written values with
 * hand-worked ones. A tween reads its start through a getter, writes through a setter and belongs
 * to the current world; the returned handle can kill it, and Tweens counts or kills by target. The
 * tests cover completion, killing from callbacks, destroyed targets, pausing, delays, loops and
 * the transform and colour helpers. With the default linear curve and 1/30 s frames, a 0.3 s tween
 * moves a ninth of the way per frame.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Holds a float the way a canvas group holds its alpha.
class Dial : public Component {
public:
    float value = 0.f;
};

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    // Captures value by reference, so the variable must live until the tween has ended or the
    // world is no longer stepped.
    Tween Fill(float& value, float to, float duration) {
        return Tween::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, to, duration);
    }

    World world;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

// A quaternion and its negative are the same turn, hence the absolute value. The dot product is
// the cosine of half the angle between them, so the limit allows about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.f - 1e-5f; }

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f)); }

TEST_F(TweenTest, CompletesExactlyOnceOnTheEndValue) {
    float value = 0.f;
    int completions = 0;
    const Tween t = Fill(value, 5.f, 0.3f).OnComplete([&] { ++completions; });
    Frames(8);  // 0.3 s is nine frames of 1/30 s
    EXPECT_LT(value, 5.f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(20);
    // The handle is stale by now: asking it to complete must not run the callback a second time.
    t.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, KillRunsTheCompletionOnlyWhenAskedTo) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill and complete" : "plain kill");
        float value = 0.f;
        int completions = 0;
        const Tween t = Fill(value, 8.f, 1.f).OnComplete([&] { ++completions; });
        Frames(3);
        const float reached = value;
        t.Kill(complete);
        t.Kill(complete);  // a second kill finds nothing
        // Longer than the whole one second play of 30 frames, so a tween that survived the kill
        // would show itself.
        Frames(40);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(value, complete ? 8.f : reached);
    }
}

TEST_F(TweenTest, CallbacksMayKillAndChainTweens) {
    float a = 0.f;
    float b = 0.f;
    Tween second;
    Tween first;
    first = Fill(a, 1.f, 0.1f).OnComplete([&] {
        first.Kill(true);  // already completing: must not complete twice
        second = Fill(b, 2.f, 0.1f);
    });
    // A setter that kills its own tween mid-step stops it without harm.
    float c = 0.f;
    Tween selfKilling;
    selfKilling = Tween::To<float>([] { return 0.f; },
                                   [&](const float& v) {
                                       c = v;
                                       selfKilling.Kill();
                                   },
                                   1.f, 1.f);
    Frames(3);
    EXPECT_EQ(a, 1.f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(b, 0.f);  // a tween made during the step starts next frame
    Frames(3);
    EXPECT_EQ(b, 2.f);
    // Its single step wrote about 1/30; unkilled it would stand at 6/30 = 0.2 by now.
    EXPECT_GT(c, 0.f);
    EXPECT_LT(c, 0.1f);
    EXPECT_FALSE(selfKilling.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsExactlyThatTargetsTweens) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Dial* dial = a->AddComponent<Dial>();
    Tween::Move(a->transform(), {10.f, 0.f, 0.f}, 1.f);
    Tween::Scale(a->transform(), 3.f, 1.f);
    Tween::To<float>(*dial, [dial] { return dial->value; }, [dial](const float& v) { dial->value = v; }, 1.f, 1.f);
    Tween::Move(b->transform(), {10.f, 0.f, 0.f}, 1.f);
    Frames(3);
    // Two tweens on a's transform, one on its dial and one on b's transform are running; only the
    // first two have this target.
    EXPECT_EQ(Tweens::Count(&a->transform()), 2);

    EXPECT_EQ(Tweens::Kill(&a->transform()), 2);
    const glm::vec3 stoppedAt = a->transform().position();
    Frames(3);
    ExpectNear(a->transform().position(), stoppedAt);
    EXPECT_GT(b->transform().position().x, stoppedAt.x);
    EXPECT_EQ(Tweens::Count(dial), 1);  // the component is another target
    EXPECT_EQ(Tweens::Kill(dial, true), 1);
    EXPECT_EQ(dial->value, 1.f);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::KillAll(), 1);  // b's move is all that is left
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    GameObject* go = GameObject::Create("Banner");
    Dial* dial = go->AddComponent<Dial>();
    bool completed = false;
    // Here the transform is the target by itself; the plain To below knows only its callbacks and
    // needs SetTarget to be tied to the component's life.
    Tween::Scale(go->transform(), 2.f, 0.5f).OnComplete([&] { completed = true; });
    // The setter writes into the component: running it after the destroy would be a use after free.
    Tween::To<float>([dial] { return dial->value; }, [dial](const float& v) { dial->value = v; }, 1.f, 0.5f)
        .SetTarget(*dial)
        .OnComplete([&] { completed = true; });
    Frames(2);
    EXPECT_EQ(Tweens::Count(), 2);
    Destroy(go);
    // Twice the 15 frames the tweens would need, so a completion could not go unseen.
    Frames(30);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0.f;
    float unscaled = 0.f;
    bool unscaledDone = false;
    Fill(scaled, 1.f, 0.3f);
    Fill(unscaled, 1.f, 0.3f).SetUnscaled().OnComplete([&] { unscaledDone = true; });
    Time::SetTimeScale(0.f);
    Frames(4);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_GT(unscaled, 0.f);
    Frames(5);
    EXPECT_TRUE(unscaledDone);
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_EQ(scaled, 0.f);
    Time::SetTimeScale(1.f);
    // The paused tween has not advanced, so it still needs its full nine frames.
    Frames(9);
    EXPECT_EQ(scaled, 1.f);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    float value = 0.f;
    int writes = 0;
    int completions = 0;
    Tween::To<float>([&] { return value; },
                     [&](const float& v) {
                         value = v;
                         ++writes;
                     },
                     10.f, 0.1f)
        .SetDelay(0.2f)
        .OnComplete([&] { ++completions; });
    Frames(3);
    value = 4.f;  // changed during the delay: the tween starts from here
    Frames(2);
    EXPECT_EQ(writes, 0);
    Frames(1);  // 0.2 s: the delay is over, nothing travelled yet
    EXPECT_NEAR(value, 4.f, 1e-3);
    Frames(1);
    // Six units are left over three frames: 6 here, 8 on the next, and exactly 10 on the ninth
    // frame overall.
    EXPECT_NEAR(value, 4.f + 6.f / 3.f, 1e-3);
    Frames(1);
    EXPECT_EQ(completions, 0);
    Frames(1);  // delay plus duration: nine frames
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CountersStepThroughIntegersAndLandExactly) {
    struct Case {
        int from;
        int to;
    };
    // Covers counting up, down and across zero. 123456789 has no exact float value, the nearest
    // being 123456792, so a counter computed in float would miss its end.
    for (const Case c : {Case{0, 7}, Case{2000, 1450}, Case{0, 123456789}, Case{-5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        std::vector<int> shown;
        Tween::Counter(c.from, c.to, 0.5f, [&](int v) { shown.push_back(v); });
        // The count takes 15 frames; it has to end before shown, captured by reference, goes out
        // of scope.
        Frames(20);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.to);
        for (size_t i = 1; i < shown.size(); ++i) {
            if (c.to > c.from) {
                // Repeats are allowed when the count moves less than one per frame, but it must
                // not step back.
                EXPECT_GE(shown[i], shown[i - 1]);
            } else {
                EXPECT_LE(shown[i], shown[i - 1]);
            }
        }
    }
}

TEST_F(TweenTest, YoyoComesBackAndForeverNeverCompletes) {
    float there = 0.f;
    float forever = 0.f;
    int completions = 0;
    // There and back, as the flash effect fades in and out.
    Fill(there, 0.8f, 2 * Time::fixedStep()).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // A loop count of -1 repeats without end, while 2 above means two plays in all, with the
    // completion after the second.
    Fill(forever, 1.f, 2 * Time::fixedStep()).SetLoops(-1).OnComplete([&] { ++completions; });
    Frames(2);
    EXPECT_EQ(there, 0.8f);
    Frames(1);
    EXPECT_NEAR(there, 0.4f, 1e-5);
    Frames(1);
    EXPECT_EQ(there, 0.f);
    EXPECT_EQ(completions, 1);
    // 4 + 101 = 105 frames at two per play are 52 full plays and one frame of the next.
    Frames(101);
    EXPECT_NEAR(forever, 0.5f, 1e-4);  // restarted: halfway through a play
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 1);
}

TEST_F(TweenTest, TransformTweensMoveTurnAndScale) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset makes the child's world and local positions differ by 10 in x: moving to world 20
    // ends at local 10.
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    GameObject* child = parent->AddChild("Child");
    Transform& t = child->transform();
    const float fourFrames = 4 * Time::fixedStep();

    Tween::Move(t, {20.f, 0.f, 0.f}, fourFrames);
    Frames(4);
    ExpectNear(t.position(), {20.f, 0.f, 0.f});
    ExpectNear(t.localPosition(), {10.f, 0.f, 0.f});

    Tween::LocalMove(t, {1.f, 2.f, 0.f}, fourFrames);
    Frames(4);
    ExpectNear(t.position(), {11.f, 2.f, 0.f});

    // The wheel spins the long way: -450 degrees is a turn and a quarter, not a quarter back.
    Tween::RotateZ(t, -450.f, fourFrames);
    Frames(2);
    // Halfway is -225 degrees on the long way; the short way would be at -45. The end, -450, is
    // the same orientation as -90.
    EXPECT_TRUE(SameRotation(t.rotation(), AboutZ(-225.f)));
    Frames(2);
    EXPECT_TRUE(SameRotation(t.rotation(), AboutZ(-90.f)));

    Tween::LocalRotate(t, AboutZ(0.f), fourFrames);  // the short way back
    Frames(2);
    EXPECT_TRUE(SameRotation(t.localRotation(), AboutZ(-45.f)));
    Frames(2);

    Tween::Scale(t, 3.f, fourFrames).SetEase(Ease::OutQuad);
    Frames(2);
    // OutQuad is at 0.75 halfway, so scaling from 1 to 3 gives 2.5 rather than 2.
    EXPECT_NEAR(t.localScale().y, 1.f + 2.f * 0.75f, 1e-5);
    Frames(2);
    EXPECT_EQ(t.localScale(), glm::vec3(3.f));
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
    GameObject* go = GameObject::Create("Image");
    glm::vec4 colour{0.2f, 0.4f, 0.6f, 1.f};
    Tween::Fade(go->transform(), [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.f,
                2 * Time::fixedStep());
    Frames(1);
    colour.x = 0.9f;  // another writer changes the tint mid-fade; the fade leaves it
    Frames(1);
    // Holds only if the fade reads the colour afresh and leaves the other channels alone; a colour
    // captured at the start would bring 0.2 back.
    EXPECT_EQ(colour, glm::vec4(0.9f, 0.4f, 0.6f, 0.f));

    Tween::Color(go->transform(), [&] { return colour; }, [&](const glm::vec4& c) { colour = c; },
                 glm::vec4(1.f), 2 * Time::fixedStep());
    Frames(1);
    // From 0.4 to 1 the middle is 0.7; alpha, left at 0 by the fade, is at 0.5.
    EXPECT_NEAR(colour.y, 0.7f, 1e-5);
    EXPECT_NEAR(colour.w, 0.5f, 1e-5);
}

TEST(TweenWorldTest, ANewWorldStartsWithNoTweens) {
    auto writes = std::make_shared<int>(0);
    Tween old;
    {
        World first;
        old = Tween::To<float>([] { return 0.f; }, [writes](const float&) { ++*writes; }, 1.f, 10.f);
        first.Step();
        EXPECT_EQ(*writes, 1);
    }
    World second;
    second.Step();
    second.Step();
    EXPECT_EQ(*writes, 1);
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(writes.use_count(), 1);  // the first world's tween let go of its capture
}

TEST(TweenWorldTest, WithoutAWorldNothingIsTweened) {
    LogCapture log;
    float value = 0.f;
    // No World exists here, hence no fixture: the tween is refused with one error and an inactive
    // handle.
    const Tween t = Tween::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.f, 1.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error, "no world"), 1);
}

}  // namespace
}  // namespace engine
