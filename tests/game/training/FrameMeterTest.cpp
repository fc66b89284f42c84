#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/combat/CheckAtkCollider.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/core/AExtentionMethod.h"
#include "game/match/FrameMeter.h"
#include "game/match/TrainingRoom.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;
using Sample = FrameMeter::Sample;

}  // namespace

// Readable failures.
void PrintTo(const FrameMeter::Reading& r, std::ostream* os) { *os << FrameMeter::Text(r) << " total " << r.total; }

namespace {

// A move fed frame by frame: 'm' the move without its box, 'A' box out, 'T' box out and the touch
// seen, '.' no move.
void Feed(FrameMeter& meter, const std::string& frames, const void* move, int stun = 10, bool blocked = false) {
    bool touched = false;
    for (const char c : frames) {
        Sample s;
        if (c != '.') {
            s.move = move;
            s.name = "STRIKE";
        }
        s.strikeOut = c == 'A' || c == 'T';
        touched = touched || c == 'T';
        s.touched = touched;
        s.blocked = blocked;
        s.stunFrames = stun;
        meter.Feed(s);
    }
}

TEST(FrameMeter, CountsTheFramesOfAMoveAndTheAdvantageFromTheTouch) {
    const int tag = 0;
    struct Case {
        const char* frames;
        int stun;
        bool blocked;
        FrameMeter::Reading expected;
    };
    // Frame 1 is the move's first; the player lets go on the frame after its last (total + 1),
    // a hit victim on the last of its stun frames from the touch, a blocker on the touch itself.
    const Case cases[] = {
        {"mmmmTAArrr.", 10, false, {"STRIKE", 10, true, 5, 3, 3, 5 + 9 - 11, 5 - 11, true, false}},
        {"mmmmTAArrr.", 10, true, {"STRIKE", 10, true, 5, 3, 3, 5 + 9 - 11, 5 - 11, true, true}},
        {"mmAAAAmm.", 20, false, {"STRIKE", 8, true, 3, 4, 2, 3 + 19 - 9, 3 - 9, false, false}},
        {"mmmAATm.", 4, false, {"STRIKE", 7, true, 4, 3, 1, 6 + 3 - 8, 6 - 8, true, false}},
        {"mmmm.", 10, false, {"STRIKE", 4, false, 0, 0, 0, 0, 0, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        FrameMeter meter;
        Feed(meter, c.frames, &tag, c.stun, c.blocked);
        ASSERT_TRUE(meter.last().has_value());
        EXPECT_EQ(*meter.last(), c.expected);
        EXPECT_EQ(meter.phases().size(), static_cast<size_t>(c.expected.total));
    }
}

TEST(FrameMeter, AChainedMoveEndsTheOneBeforeAndAnOldTouchIsNotThisMovesTouch) {
    const int first = 0;
    const int second = 0;
    FrameMeter meter;
    Feed(meter, "mmTA", &first);
    // The box remembers its last touch until it comes out again: the second move's start-up
    // frames still carry it and must not count as a touch.
    for (int i = 0; i < 3; ++i) meter.Feed({&second, "NEXT", false, true, false, false, 10});
    ASSERT_TRUE(meter.last().has_value());
    EXPECT_EQ(meter.last()->move, "STRIKE");
    EXPECT_EQ(meter.last()->total, 4);
    EXPECT_EQ(meter.readings(), 1);
    meter.Feed({&second, "NEXT", true, false, false, false, 10});  // out again: the touch is forgotten
    meter.Feed({nullptr, "", false, false, false, false, 0});
    EXPECT_EQ(meter.last()->move, "NEXT");
    EXPECT_FALSE(meter.last()->touched);
    EXPECT_EQ(meter.last()->startup, 4);
    EXPECT_EQ(meter.readings(), 2);
    EXPECT_EQ(FrameMeter::Text(*meter.last()), "NEXT  START-UP 4  ACTIVE 1  RECOVERY 0  ON HIT +8  ON BLOCK -1");
}

// A counter that strikes back ends the strike on the frame it touches: the touch is still the
// strike's.
TEST(FrameMeter, AStrikeCounteredOnItsTouchKeepsTheTouch) {
    const int strike = 0;
    FrameMeter meter;
    Feed(meter, "mmA", &strike);
    meter.Feed({nullptr, "", false, true, false, true, 0});
    ASSERT_TRUE(meter.last().has_value());
    EXPECT_TRUE(meter.last()->touched);
    EXPECT_TRUE(meter.last()->countered);
    EXPECT_EQ(meter.last()->total, 3);
    EXPECT_EQ(FrameMeter::Text(*meter.last()),
              "STRIKE  START-UP 3  ACTIVE 1  RECOVERY 0  ON HIT +8  ON BLOCK -1  (COUNTERED)");
}

TEST(FrameMeter, FramesPastMatchesTheStatesOwnSums) {
    const float step = 1.0f / 30.0f;
    struct Case {
        float seconds;
        int frames;
    };
    // A timer that has run n steps has passed t when n steps sum to more than t; in float sums
    // thirty steps already pass a whole second.
    for (const Case c :
         {Case{0.0f, 1}, Case{0.03f, 1}, Case{0.04f, 2}, Case{0.37f, 12}, Case{0.5f, 16}, Case{1.0f, 30}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FrameMeter::FramesPast(c.seconds, step), c.frames);
        float t = 0.0f;
        for (int i = 0; i < c.frames - 1; ++i) t += step;
        EXPECT_FALSE(t > c.seconds);
        EXPECT_TRUE(t + step > c.seconds);
    }
    EXPECT_EQ(FrameMeter::FramesPast(1.0f, 0.0f), 0);
}

// The skeleton's record of an animation: its length and the time of its "Hit" event.
struct AnimationTimes {
    double duration = 0.0;
    double hit = -1.0;
};

AnimationTimes TimesOf(const std::string& animation) {
    std::ifstream in(engine::Resources::contentRoot() / "skeletons" / "humanoid.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    const nlohmann::json& a = doc.at("animations").at(animation);
    AnimationTimes t;
    t.duration = a.at("duration").get<double>();
    for (const auto& ev : a.at("events")) {
        if (ev.at("name") == "Hit") t.hit = ev.at("time").get<double>();
    }
    return t;
}

// The frame on which an animation, started on frame 1 and advanced a step each frame, reaches t.
int AnimationFrame(double t, float step) {
    double at = 0.0;
    int n = 0;
    while (at < t) {
        at += static_cast<double>(step);
        ++n;
    }
    return n;
}

CheckAtkCollider* StrikeBox(BaseCharacter& fighter) {
    engine::Transform* box =
        AFramework::AExtentionMethod::FindDeepChild(fighter.transform(), FighterAnimator::kAttackColliderName);
    return box ? box->gameObject().GetComponent<CheckAtkCollider>() : nullptr;
}

// The four combo steps of a fighter against a dummy that guards, each next step pressed on the
// first frame its window is open: the meter's frames must be what the fighter's records say.
void CheckComboAgainstRecords(const std::vector<std::string>& playerForms) {
    TestGame game;
    FightScene::Options o;
    o.mode = GameMode::TRANING;
    o.playerForms = playerForms;
    o.playerPosition = {-20.0f, 34.0f};
    o.npcPosition = {20.0f, 34.0f};
    FightScene scene(o);
    PlayerControl& player = scene.player();
    NpcControl& dummy = scene.npc();
    dummy.blockState->SetBlockTime(1000.0f);
    dummy.ChangeState(dummy.blockState.get());
    CheckAtkCollider* box = StrikeBox(player);
    ASSERT_NE(box, nullptr);
    // The attack box's very first time out in a fight checks for the opponent only from the
    // frame after (its check starts on the next frame); once out before, it checks on the frame
    // it comes out. Measure strikes after that first one.
    player.animator->OnAnimationEvent("Hit", "Atk_Combo_0");
    game.Frames(1);
    player.animator->OnAnimationStartOrComplete();
    game.Frames(1);
    const float step = engine::Time::fixedStep();
    const CharacterInfo& form = player.currentPowerData();
    ASSERT_EQ(form.atkData.size(), 4u);

    FrameMeter meter;
    std::vector<FrameMeter::Reading> readings;
    const auto frame = [&](bool tap) {
        if (tap) {
            game.Tap("ATK");
        } else {
            game.Frames(1);
        }
        meter.Feed(TrainingRoom::SampleOf(player, box));
        if (meter.readings() > static_cast<int>(readings.size())) readings.push_back(*meter.last());
    };
    frame(true);
    for (int i = 0; i < 200 && readings.size() < 4; ++i) {
        // Press on the frame the running step's window opens (its time passes changeTime then).
        bool tap = false;
        if (player.stateID() == StateID::AtkComboStateID) {
            const auto* running = dynamic_cast<const AtkComboStateBase*>(player.currentState);
            tap = running->_comboIndex < 3 && running->_runStateTime + step > running->stateData.changeTime &&
                  !(running->_runStateTime > running->stateData.changeTime);
        }
        frame(tap);
    }
    ASSERT_EQ(readings.size(), 4u);
    const HitDataIndexName hits[] = {HitDataIndexName::ATK_COMBO_1, HitDataIndexName::ATK_COMBO_2,
                                     HitDataIndexName::ATK_COMBO_3, HitDataIndexName::ATK_COMBO_4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(form.fighterName + " step " + std::to_string(i + 1));
        const AtkStateData& data = form.atkData[static_cast<size_t>(i)];
        const AnimationTimes anim = TimesOf(AtkComboStateBase::AnimationOf(i));
        const HitData* hit = player.GetHitData(hits[i]);
        ASSERT_NE(hit, nullptr);
        FrameMeter::Reading expected;
        expected.move = "ATTACK " + std::to_string(i + 1);
        // A chained step lasts until the next begins, on the first frame past its window; the
        // last runs to its end time.
        expected.total = FrameMeter::FramesPast(i < 3 ? data.changeTime : data.endTime, step);
        expected.hasStrike = true;
        expected.startup = AnimationFrame(anim.hit, step);
        // The box goes in as the animation completes, or as the next step's animation starts.
        const int lastActive = std::min(AnimationFrame(anim.duration, step) - 1, expected.total);
        expected.active = lastActive - expected.startup + 1;
        expected.recovery = expected.total - lastActive;
        expected.touched = true;  // close in, the guard is touched on the first active frame
        expected.blocked = true;
        const int stun = FrameMeter::FramesPast(hit->stunTime, step);
        expected.onHit = expected.startup + stun - 1 - (expected.total + 1);
        expected.onBlock = expected.startup - (expected.total + 1);
        EXPECT_EQ(readings[static_cast<size_t>(i)], expected) << FrameMeter::Text(readings[static_cast<size_t>(i)]);
    }
}

TEST(FrameMeter, TheComboOfTwoFightersMeasuresAsTheirRecordsSay) {
    CheckComboAgainstRecords({"TavrenHale", "TavrenHale_Ascended", "TavrenHale_Zenith"});
    CheckComboAgainstRecords({"OskanBrael", "OskanBrael_Ascended"});
}

// One first step alone, on a dummy that stands: it runs to its end time and lands.
TEST(FrameMeter, ALoneFirstStepRunsToItsEndTime) {
    TestGame game;
    FightScene::Options o;
    o.mode = GameMode::TRANING;
    o.playerPosition = {-20.0f, 34.0f};
    o.npcPosition = {20.0f, 34.0f};
    FightScene scene(o);
    PlayerControl& player = scene.player();
    CheckAtkCollider* box = StrikeBox(player);
    ASSERT_NE(box, nullptr);
    FrameMeter meter;
    game.Tap("ATK");
    meter.Feed(TrainingRoom::SampleOf(player, box));
    for (int i = 0; i < 200 && meter.readings() == 0; ++i) {
        game.Frames(1);
        meter.Feed(TrainingRoom::SampleOf(player, box));
    }
    ASSERT_EQ(meter.readings(), 1);
    const float step = engine::Time::fixedStep();
    const FrameMeter::Reading& r = *meter.last();
    EXPECT_EQ(r.move, "ATTACK 1");
    EXPECT_EQ(r.total, FrameMeter::FramesPast(player.currentPowerData().atkData[0].endTime, step));
    EXPECT_TRUE(r.touched);
    EXPECT_FALSE(r.blocked);
    EXPECT_EQ(r.startup, AnimationFrame(TimesOf("Atk_Combo_0").hit, step));
    EXPECT_EQ(r.startup + r.active + r.recovery - 1, r.total);
}

}  // namespace
