// The fighters' shared skeleton as shipped: it loads, carries every animation the fighter code
// plays with its "Hit" at the moment of impact, and plays and draws sensibly frame by frame.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonDrawList.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/animation/TriangleBuffer.h"

namespace {

constexpr float kFrame = 1.f / 30.f;  // the game's fixed step, seconds

const std::vector<std::string> kAnimations = {
    "idle_3_1", "Tranform_2_2", "Tranform_1_1", "Block", "Push", "Counter_prepare", "buff_power_2_1_2",
    "Move_Up", "Move_Down", "Move_Forward", "Move_Back", "Jump_Up_1_1", "Jump_Down_1_1", "Atk_Combo_0",
    "Atk_Combo_1", "Atk_Combo_2", "Atk_Combo_3", "Atk_Combo_4", "Atk_Combo_5", "Atk_Combo_7", "Atk_Strong_1",
    "Atk_Strong_Dash", "Normal_Skill_0", "Normal_Skill_1", "Skill_Ultimate_1", "Hit_Normal_0", "Hit_Normal_1",
    "Hit_die", "Teleport"};
const std::vector<std::string> kWithHit = {"Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2", "Atk_Combo_3",
                                           "Atk_Combo_1", "Atk_Combo_4", "Atk_Combo_5", "Atk_Strong_Dash",
                                           "Atk_Strong_1", "Counter_prepare"};

class ContentSkeleton : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto r = engine::SkeletonLoader::LoadFile(std::string(AURA_TEST_CONTENT_DIR) + "/skeletons/humanoid.json");
        ASSERT_EQ(r.error, "");
        data_ = r.data;
    }
    static void TearDownTestSuite() { data_.reset(); }
    static inline std::shared_ptr<const engine::SkeletonData> data_;
};

TEST_F(ContentSkeleton, HasEveryAnimationWithHitEventsExactlyWhereCombatNeedsThem) {
    const int hit = data_->FindEvent("Hit");
    ASSERT_GE(hit, 0);
    for (const std::string& name : kAnimations) {
        SCOPED_TRACE(name);
        const int index = data_->FindAnimation(name);
        ASSERT_GE(index, 0);
        const engine::Animation& a = data_->animations()[static_cast<std::size_t>(index)];
        const auto hits = std::count_if(a.events().begin(), a.events().end(),
                                        [&](const engine::Animation::EventKey& e) { return e.event == hit; });
        const bool wanted = std::find(kWithHit.begin(), kWithHit.end(), name) != kWithHit.end();
        EXPECT_EQ(hits, wanted ? 1 : 0);
        for (const auto& e : a.events()) {
            if (e.event != hit) continue;
            // The hit box lives from the event to the end of the animation: it needs frames.
            EXPECT_GT(e.time, 0.f);
            EXPECT_LE(e.time + 2 * kFrame, a.duration());
        }
    }
}

TEST_F(ContentSkeleton, EachAnimationPlaysItsEventsOnceAndCompletesOnceAtTheGameStep) {
    for (const std::string& name : kAnimations) {
        SCOPED_TRACE(name);
        engine::AnimationState state(data_);
        int events = 0, completions = 0;
        engine::AnimationListener l;
        l.onEvent = [&](const engine::AnimationNotice&) { ++events; };
        l.onComplete = [&](const engine::AnimationNotice&) { ++completions; };
        state.AddListener(std::move(l));
        ASSERT_TRUE(state.SetAnimation(name, false));
        const auto& a = data_->animations()[static_cast<std::size_t>(state.currentIndex())];
        for (float t = 0.f; t < a.duration() + 1.f; t += kFrame) state.Update(kFrame);
        EXPECT_EQ(events, static_cast<int>(a.events().size()));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(ContentSkeleton, EveryFrameOfEveryAnimationStaysOnTheGroundAndInsideTheFightersSpace) {
    // The base fighter stands about 64 units tall on the origin; poses may lie down, lunge and
    // leap, but the body may not sink into the ground or fly apart (glows and smears, drawn
    // additively, may spill over).
    engine::Skeleton skeleton(data_);
    engine::SkeletonDrawList list;
    engine::TriangleBuffer buffer;
    list.Build(skeleton, {});
    buffer.Append(list);
    float top = -1e9f, bottom = 1e9f;
    for (const auto& v : buffer.vertices()) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
    }
    EXPECT_NEAR(bottom, 0.f, 0.6f);
    EXPECT_NEAR(top - bottom, 64.f, 4.f);

    for (const std::string& name : kAnimations) {
        SCOPED_TRACE(name);
        engine::AnimationState state(data_);
        ASSERT_TRUE(state.SetAnimation(name, name == "idle_3_1"));
        const auto& a = data_->animations()[static_cast<std::size_t>(state.currentIndex())];
        for (float t = 0.f; t <= a.duration() + kFrame; t += kFrame) {
            state.Apply(skeleton);
            list.Build(skeleton, {});
            buffer.Clear();
            buffer.Append(list);
            for (const engine::TriangleSpan& span : buffer.spans()) {
                if (span.blend != engine::BlendMode::Normal) continue;
                for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
                    const glm::vec2 p = buffer.vertices()[i].position;
                    ASSERT_GE(p.y, -2.f) << "at " << t;
                    ASSERT_LE(p.y, 130.f) << "at " << t;  // a teleport streak is twice as tall
                    ASSERT_LE(std::abs(p.x), 60.f) << "at " << t;
                }
            }
            state.Update(kFrame);
        }
    }
}

}  // namespace
