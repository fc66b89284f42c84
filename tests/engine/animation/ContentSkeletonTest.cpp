// The fighters' shared skeleton as shipped: it loads, carries every animation the fighter code
// plays with its "Hit" at the moment of impact, and plays and draws sensibly frame by frame.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonDrawList.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/animation/TriangleBuffer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.f / 30.f;  // the game's fixed step, seconds

const std::vector<std::string> kAnimations = {
    "idle_3_1", "Tranform_2_2", "Tranform_1_1", "Block", "Push", "Counter_prepare", "buff_power_2_1_2",
    "Move_Up", "Move_Down", "Move_Forward", "Move_Back", "Jump_Up_1_1", "Jump_Down_1_1", "Atk_Combo_0",
    "Atk_Combo_1", "Atk_Combo_2", "Atk_Combo_3", "Atk_Combo_4", "Atk_Combo_5", "Atk_Combo_7", "Atk_Strong_1",
    "Atk_Strong_Dash", "Normal_Skill_0", "Normal_Skill_1", "Skill_Ultimate_1", "Hit_Normal_0", "Hit_Normal_1",
    "Hit_die", "Teleport", "idle_calm", "idle_cocky", "idle_brawler", "idle_guarded", "idle_mystic"};
// The idle the fighter code plays, and the fighters' own idles that skins show in its place.
constexpr const char* kSharedIdle = "idle_3_1";
const std::vector<std::string> kOwnIdles = {"idle_calm", "idle_cocky", "idle_brawler", "idle_guarded", "idle_mystic"};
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
        ASSERT_TRUE(state.SetAnimation(name, name.rfind("idle", 0) == 0));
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

struct Fighter {
    std::string name;
    std::string skinName;
    std::vector<std::string> forms;
};

// The roster as the fighter table lists it: each row's forms, base form first.
std::vector<Fighter> Roster() {
    std::ifstream in(std::string(AURA_TEST_CONTENT_DIR) + "/DataTable/ConfigFighter.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<Fighter> out;
    for (const nlohmann::json& row : table.at("records")) {
        Fighter f{row.at("name"), row.at("skin_name"), {}};
        std::stringstream forms(row.at("level_data").get<std::string>());
        for (std::string form; std::getline(forms, form, ',');) f.forms.push_back(form);
        out.push_back(std::move(f));
    }
    return out;
}

// The attachment every slot shows in the setup pose of a skin.
std::vector<const engine::Attachment*> Parts(engine::Skeleton& skeleton, const std::string& skin) {
    EXPECT_TRUE(skeleton.SetSkin(skin));
    skeleton.SetToSetupPose();
    std::vector<const engine::Attachment*> parts;
    for (int i = 0; i < skeleton.slotCount(); ++i) parts.push_back(skeleton.slotAttachment(i));
    return parts;
}

bool SameShape(const engine::Attachment* a, const engine::Attachment* b) {
    if (a == b) return true;
    if (!a || !b || a->mesh.vertices.size() != b->mesh.vertices.size()) return false;
    for (std::size_t i = 0; i < a->mesh.vertices.size(); ++i) {
        if (a->mesh.vertices[i].position != b->mesh.vertices[i].position ||
            a->mesh.vertices[i].color != b->mesh.vertices[i].color) {
            return false;
        }
    }
    return true;
}

int Differences(const std::vector<const engine::Attachment*>& a, const std::vector<const engine::Attachment*>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += SameShape(a[i], b[i]) ? 0 : 1;
    return n;
}

TEST_F(ContentSkeleton, EveryFormOfEveryFighterHasItsOwnDistinctSkin) {
    // Fighters differ from each other in most of their parts, and each form from the one before.
    constexpr int kMinDifferentParts = 20;
    const std::vector<Fighter> roster = Roster();
    ASSERT_FALSE(roster.empty());
    engine::Skeleton skeleton(data_);
    std::size_t skins = 1;  // the default
    std::vector<std::vector<const engine::Attachment*>> bases;
    const int aura = data_->FindSlot("aura_back");
    for (const Fighter& f : roster) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.forms.empty());
        EXPECT_EQ(f.skinName, f.forms.front());
        std::vector<const engine::Attachment*> previous;
        for (std::size_t level = 0; level < f.forms.size(); ++level) {
            SCOPED_TRACE(f.forms[level]);
            ASSERT_GE(data_->FindSkin(f.forms[level]), 0);
            ++skins;
            const auto parts = Parts(skeleton, f.forms[level]);
            // Transformed fighters stand in their aura; the base form does not.
            EXPECT_EQ(parts[static_cast<std::size_t>(aura)] != nullptr, level > 0);
            if (level == 0) bases.push_back(parts);
            if (level > 0) {
                EXPECT_GE(Differences(previous, parts), kMinDifferentParts);
            }
            previous = parts;
        }
    }
    EXPECT_EQ(data_->skins().size(), skins);  // and no skin the table does not use
    for (std::size_t i = 0; i < bases.size(); ++i) {
        for (std::size_t j = i + 1; j < bases.size(); ++j) {
            EXPECT_GE(Differences(bases[i], bases[j]), kMinDifferentParts) << roster[i].name << " / " << roster[j].name;
        }
    }
}

TEST_F(ContentSkeleton, EverySkinStandsOnTheGroundAtAFightersSize) {
    // Whatever the costume, the feet meet the ground and hair, horns and hats stay within reach.
    // Knocked flat, long hair and thick clothes may spread a little over the floor band below
    // the feet line, never deeper.
    constexpr float kStandingSink = 2.5f;  // world units below the feet line (deep crouches)
    constexpr float kLyingSink = 6.5f;
    constexpr float kReach = 55.f;         // world units either side of the origin
    struct Pose {
        const char* animation;
        float seconds;
        bool lying;
        bool upright;  // standing at full height
        bool own = false;  // the skin's own version of the animation (a mystic's idle floats)
    };
    const Pose poses[] = {{"idle_3_1", 0.f, false, true},
                          {"idle_3_1", 0.6f, false, false, true},
                          {"Tranform_2_2", 0.f, false, false},   // landing from the intro's leap
                          {"Tranform_2_2", 9.f, false, true},    // the victory pose it holds
                          {"Tranform_1_1", 0.32f, false, false},  // curled up before the burst
                          {"Atk_Strong_Dash", 0.3f, true, false},
                          {"Hit_die", 9.f, true, false}};
    engine::Skeleton skeleton(data_);
    engine::SkeletonDrawList list;
    engine::TriangleBuffer buffer;
    for (const engine::Skin& skin : data_->skins()) {
        SCOPED_TRACE(skin.name());
        ASSERT_TRUE(skeleton.SetSkin(skin.name()));
        for (const Pose& pose : poses) {
            SCOPED_TRACE(pose.animation);
            engine::AnimationState state(data_);  // no cross-fade from the previous pose
            const int asked = data_->FindAnimation(pose.animation);
            state.SetAnimation(pose.own ? skin.AnimationFor(asked) : asked, false);
            state.Update(pose.seconds);
            state.Apply(skeleton);
            list.Build(skeleton, {});
            buffer.Clear();
            buffer.Append(list);
            float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
            for (const engine::TriangleSpan& span : buffer.spans()) {
                if (span.blend != engine::BlendMode::Normal) continue;
                for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
                    const glm::vec2 p = buffer.vertices()[i].position;
                    top = std::max(top, p.y);
                    bottom = std::min(bottom, p.y);
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                }
            }
            EXPECT_GT(bottom, pose.lying ? -kLyingSink : -kStandingSink);
            EXPECT_GT(left, -kReach);
            EXPECT_LT(right, kReach);
            if (pose.upright) {
                EXPECT_LT(bottom, 0.8f);
                EXPECT_GT(top, 58.f);
                EXPECT_LT(top, 92.f);
            }
        }
    }
}

TEST_F(ContentSkeleton, EveryFightersIdleLastsAsLongAsTheSharedOneAndLoopsWithoutASeam) {
    const int shared = data_->FindAnimation(kSharedIdle);
    ASSERT_GE(shared, 0);
    const engine::Animation& sharedIdle = data_->animations()[static_cast<std::size_t>(shared)];
    std::set<int> shown;
    for (const engine::Skin& skin : data_->skins()) {
        SCOPED_TRACE(skin.name());
        const int own = skin.AnimationFor(shared);
        shown.insert(own);
        const engine::Animation& idle = data_->animations()[static_cast<std::size_t>(own)];
        EXPECT_EQ(idle.duration(), sharedIdle.duration());
        EXPECT_EQ(idle.mixIn(), sharedIdle.mixIn());
        EXPECT_TRUE(idle.events().empty()) << "an idle deals nothing";
        for (const auto& [asked, standIn] : skin.animationStandIns()) {
            EXPECT_EQ(asked, shared) << "a skin stands in only for the idle";
        }
    }
    // The shared idle and the five of the fighters' own are all in use.
    EXPECT_EQ(shown.size(), kOwnIdles.size() + 1);

    // Played as the fighter code plays it (by the shared name, looping), each idle comes round
    // with every pass of the shared one, and its pose at the end of a pass is its first pose.
    engine::World world;
    struct Watched {
        engine::SkeletonAnimation* anim;
        int completions = 0;
    };
    std::vector<std::unique_ptr<Watched>> fighters;
    for (const std::string& idle : kOwnIdles) {
        const auto skin = std::find_if(data_->skins().begin(), data_->skins().end(), [&](const engine::Skin& k) {
            return k.AnimationFor(shared) == data_->FindAnimation(idle);
        });
        ASSERT_NE(skin, data_->skins().end()) << idle;
        auto o = std::make_unique<engine::GameObject>(skin->name());
        auto watched = std::make_unique<Watched>();
        watched->anim = o->AddComponent<engine::SkeletonAnimation>(data_);
        ASSERT_TRUE(watched->anim->SetSkin(skin->name()));
        engine::AnimationListener l;
        l.onComplete = [w = watched.get()](const engine::AnimationNotice&) { ++w->completions; };
        watched->anim->AddListener(std::move(l));
        ASSERT_TRUE(watched->anim->SetAnimation(kSharedIdle, true));
        EXPECT_EQ(watched->anim->state()->currentName(), idle);
        world.Adopt(std::move(o));
        fighters.push_back(std::move(watched));
    }
    const int frames = static_cast<int>(std::lround(2.5f * sharedIdle.duration() / kFrame));
    for (int i = 0; i < frames; ++i) world.Step();
    for (const auto& w : fighters) {
        SCOPED_TRACE(w->anim->skinName());
        EXPECT_EQ(w->completions, 2);
        EXPECT_EQ(w->anim->animationName(), kSharedIdle);
    }

    engine::Skeleton first(data_), last(data_);
    for (const std::string& idle : kOwnIdles) {
        SCOPED_TRACE(idle);
        const engine::Animation& a = data_->animations()[static_cast<std::size_t>(data_->FindAnimation(idle))];
        engine::AnimationState at0(data_), atEnd(data_);
        at0.SetAnimation(idle, true);
        atEnd.SetAnimation(idle, false);
        atEnd.Update(a.duration());
        at0.Apply(first);
        atEnd.Apply(last);
        for (std::size_t b = 0; b < data_->bones().size(); ++b) {
            const engine::Affine2& p = first.boneWorld(static_cast<int>(b));
            const engine::Affine2& q = last.boneWorld(static_cast<int>(b));
            EXPECT_NEAR(p.tx, q.tx, 1e-3f) << data_->bones()[b].name;
            EXPECT_NEAR(p.ty, q.ty, 1e-3f) << data_->bones()[b].name;
            EXPECT_NEAR(p.a, q.a, 1e-4f) << data_->bones()[b].name;
            EXPECT_NEAR(p.b, q.b, 1e-4f) << data_->bones()[b].name;
        }
    }
}

}  // namespace
