/*
 * Checks easing curves in two settings: as bare functions of normalised time, and as the
 * interpolation between keys of an animation loaded from JSON. The expected bezier values come
 * from a brute-force scan of the curve parameter, independent of the engine's solver, and both
 * tests use it. The second test adds an animation to the shared test skeleton's JSON, samples its
 * rotate timeline directly, then applies the whole animation to pose arrays it owns.
 */
#include "engine/animation/Curve.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/animation/support/TestSkeleton.h"

namespace {

// Reference value of a bezier easing found by brute force over the curve parameter.
float BezierByScan(float x1, float y1, float x2, float y2, float u) {
    // One coordinate of a cubic bezier whose end points are fixed at 0 and 1: the first point's
    // term vanishes and the last one's is plain s^3.
    auto coord = [](float s, float p1, float p2) {
        return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
    };
    float best = 0.f, bestErr = 2.f;
    for (int i = 0; i <= 200000; ++i) {
        const float s = static_cast<float>(i) / 200000.f;
        const float err = std::fabs(coord(s, x1, x2) - u);
        if (err < bestErr) { bestErr = err; best = s; }
    }
    // The scan matched x, which is time, to u; the same s gives the eased value y.
    return coord(best, y1, y2);
}

TEST(Curve, EasesMatchTheirDefinitions) {
    EXPECT_FLOAT_EQ(engine::Curve::Linear().Ease(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(engine::Curve::Stepped().Ease(0.999f), 0.f);
    EXPECT_FLOAT_EQ(engine::Curve::Stepped().Ease(1.f), 1.f);
    struct Case { float x1, y1, x2, y2, u; };
    const Case cases[] = {
        {0.42f, 0.f, 0.58f, 1.f, 0.5f},   // symmetric ease in-out: half way at half time
        {0.42f, 0.f, 0.58f, 1.f, 0.2f},
        {0.1f, 0.9f, 0.2f, 1.f, 0.1f},    // a snap: most of the way almost at once
        {0.5f, -0.4f, 0.7f, 1.3f, 0.35f}, // anticipation below 0 and overshoot above 1
        {0.f, 0.f, 1.f, 1.f, 0.9f},       // flat ends, where Newton steps stall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " at " << c.u);
        EXPECT_NEAR(engine::Curve::Bezier(c.x1, c.y1, c.x2, c.y2).Ease(c.u), BezierByScan(c.x1, c.y1, c.x2, c.y2, c.u), 1e-3f);
    }
}

TEST(Curve, TimelinesHoldSteppedKeysAndFollowBeziers) {
    nlohmann::json j = animtest::TestSkeletonJson();
    j["animations"]["curves"] = nlohmann::json::parse(R"({
      "duration": 2,
      "bones": {"arm": {
        "rotate": [{"time": 0, "angle": 10, "curve": "stepped"}, {"time": 1, "angle": 50, "curve": [0.42, 0, 0.58, 1]},
                   {"time": 2, "angle": 150}],
        "translate": [{"time": 0.5, "x": 4, "y": 8}]
      }}})");
    const auto r = engine::SkeletonLoader::LoadString(j.dump(), "curves.json");
    ASSERT_EQ(r.error, "");
    const engine::Animation& a = r.data->animations()[static_cast<std::size_t>(r.data->FindAnimation("curves"))];
    const engine::Animation::Timeline* rotate = nullptr;
    for (const auto& t : a.timelines()) {
        if (t.property == engine::Animation::Property::Rotate) rotate = &t;
    }
    ASSERT_NE(rotate, nullptr);
    // The curve belongs to the key that starts the segment, so 10 holds right up to t = 1 and then
    // jumps to 50.
    EXPECT_FLOAT_EQ(engine::Animation::Sample(*rotate, 0.99f).x, 10.f);
    EXPECT_FLOAT_EQ(engine::Animation::Sample(*rotate, 1.f).x, 50.f);
    EXPECT_NEAR(engine::Animation::Sample(*rotate, 1.5f).x, 100.f, 1e-3f);
    // The segment runs from 1 s to 2 s, so 1.2 s is u = 0.2, scaled by 150 - 50 = 100.
    EXPECT_NEAR(engine::Animation::Sample(*rotate, 1.2f).x, 50.f + 100.f * BezierByScan(0.42f, 0.f, 0.58f, 1.f, 0.2f), 1e-2f);
    EXPECT_FLOAT_EQ(engine::Animation::Sample(*rotate, 7.f).x, 150.f);

    // Through a pose: before the translate timeline's first key the setup position stays.
    std::vector<engine::BoneTransform> bones(r.data->bones().size());
    // Start from the setup pose, which the expected values below are counted from.
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i] = r.data->bones()[i].setup;
    std::vector<glm::vec4> colors(r.data->slots().size());
    std::vector<int> attachments(r.data->slots().size(), -1);
    const engine::PoseView pose{bones, colors, attachments};
    const auto arm = static_cast<std::size_t>(r.data->FindBone("arm"));
    a.Apply(0.25f, *r.data, pose);
    EXPECT_FLOAT_EQ(bones[arm].x, 10.f);
    EXPECT_FLOAT_EQ(bones[arm].rotation, 100.f);  // setup 90 + stepped 10
    a.Apply(0.75f, *r.data, pose);
    // The only translate key, at 0.5 s, holds afterwards; its x = 4 is an offset added to the
    // setup's 10.
    EXPECT_FLOAT_EQ(bones[arm].x, 14.f);
    EXPECT_FLOAT_EQ(bones[arm].y, 8.f);
}

}  // namespace
