#include "game/sim/SimBot.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "game/ai/BrainPolicy.h"
#include "game/combat/states/npc/NPCUltimateMoveState.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

constexpr std::uint64_t kSeed = 7;

bool Taps(std::uint32_t code, int button) { return (code >> (SimBot::kButtons + button)) & 1u; }
bool Holds(std::uint32_t code, int button) { return (code >> button) & 1u; }
bool Pushes(std::uint32_t code) { return (code >> SimBot::kPushBit) & 1u; }

// Bit positions of the buttons in a frame's input code.
enum : int { kAtk = 0, kBlock = 2, kKi = 3, kVortha = 4, kDask = 5, kPunch = 6, kTeleport = 7 };

// A row that does nothing by itself; each test switches on what it looks at.
ConfigAIRecord QuietRow() {
    ConfigAIRecord row;
    row.melee_range = 28.0f;
    row.defend_move_range = 60.0f;
    row.strong_atk_range = 90.0f;
    return row;
}

// The fighters a few units apart, well inside reach; the computer's fighter stands still and
// takes no damage, so the bot's choices alone decide what happens.
FightScene::Options Close() {
    FightScene::Options o;
    o.playerPosition = {-8.0f, 34.0f};
    o.npcPosition = {8.0f, 34.0f};
    return o;
}

// Frames the brain waits for a delay: the first frame at which that much game time has passed.
int DelayFrames(float seconds) {
    return static_cast<int>(std::ceil((seconds - 1e-5f) / engine::Time::fixedStep()));
}

// Plays the bot against the standing computer fighter; returns each frame's code.
std::vector<std::uint32_t> Play(TestGame& game, FightScene& scene, SimBot& bot, int frames) {
    std::vector<std::uint32_t> codes;
    for (int i = 0; i < frames; ++i) {
        codes.push_back(bot.Decide(scene.player(), scene.npc()));
        game.Frames(1);
    }
    return codes;
}

TEST(SimBot, AnAttackFromStandingWaitsTheRowsReactionDelay) {
    for (const float delay : {0.0f, 0.17f, 0.65f}) {
        TestGame game(kSeed);
        FightScene scene(Close());
        scene.npc().trainingMode = true;
        ConfigAIRecord row = QuietRow();
        row.melee_rate = 100;
        row.atk_combo_rate = 100;
        row.action_delay = delay;
        SimBot bot(row, kSeed);
        int firstAtk = -1;
        int comboFrame = -1;
        for (int i = 0; i < 40 && comboFrame < 0; ++i) {
            if (Taps(bot.Decide(scene.player(), scene.npc()), kAtk) && firstAtk < 0) firstAtk = i;
            game.Frames(1);
            if (scene.player().stateID() == StateID::AtkComboStateID) comboFrame = i;
        }
        // Frame 0 picks the task, frame 1 starts the wait; the press starts the combo at once.
        EXPECT_EQ(firstAtk, 1 + DelayFrames(delay)) << "action_delay " << delay;
        EXPECT_EQ(comboFrame, firstAtk) << "action_delay " << delay;
    }
}

TEST(SimBot, TheRowsSplitOfMeleeTasksDecidesWhichAttackIsPressed) {
    struct Case {
        int combo;
        int strong;
        int pressed;  // the only attack button the bot may tap
    };
    // The rest of the split (100 - combo - strong) are counters.
    for (const Case c : {Case{100, 0, kAtk}, Case{0, 100, kDask}, Case{0, 0, kPunch}}) {
        TestGame game(kSeed);
        FightScene scene(Close());
        scene.npc().trainingMode = true;
        ConfigAIRecord row = QuietRow();
        row.melee_rate = 100;
        row.atk_combo_rate = c.combo;
        row.atk_strong_rate = c.strong;
        SimBot bot(row, kSeed);
        int pressed = 0;
        for (const std::uint32_t code : Play(game, scene, bot, 300)) {
            for (const int button : {kAtk, kDask, kPunch}) {
                if (!Taps(code, button)) continue;
                EXPECT_EQ(button, c.pressed) << "combo " << c.combo << " strong " << c.strong;
                if (button == c.pressed) ++pressed;
            }
        }
        EXPECT_GT(pressed, 0) << "combo " << c.combo << " strong " << c.strong;
    }
}

TEST(SimBot, ZeroRatesNeverFireAndAFarBotWithNothingToDoWaits) {
    // Far apart, KI full at the last form: only the blast and the ultimate could be picked.
    FightScene::Options o;
    o.playerForms = {"TavrenHale"};
    o.playerPosition = {-200.0f, 34.0f};
    o.npcPosition = {200.0f, 34.0f};
    TestGame game(kSeed);
    FightScene scene(o);
    PlayerControl& player = scene.player();
    player.SetKI(player.maxKI);
    SimBot bot(QuietRow(), kSeed);
    for (const std::uint32_t code : Play(game, scene, bot, 200)) EXPECT_EQ(code, 0u);
    EXPECT_EQ(player.stateID(), StateID::IdleStateID);
}

TEST(SimBot, AGuardAgainstAStartLastsTheBrainsBlockTime) {
    struct Case {
        StateID start;  // what the computer's fighter starts
        float seconds;  // how long the bot then guards
    };
    for (const Case c : {Case{StateID::NormalMoveStateID, BrainPolicy::kBlockVsBlastTime},
                         Case{StateID::AtkComboStateID, BrainPolicy::kBlockVsComboTime},
                         Case{StateID::UltimateMoveStateID, BrainPolicy::kBlockVsUltimateTime}}) {
        TestGame game(kSeed);
        FightScene::Options o;
        o.playerPosition = {-25.0f, 34.0f};
        o.npcPosition = {25.0f, 34.0f};
        FightScene scene(o);
        PlayerControl& player = scene.player();
        NpcControl& npc = scene.npc();
        player.trainingMode = true;
        player.SetKI(10.0f);  // far enough to charge first: the bot answers from the charge
        npc.SetKI(npc.maxKI);
        ConfigAIRecord row = QuietRow();
        row.melee_range = 20.0f;
        row.defend_rate = 100;
        row.counter_atk_rate = 100;
        SimBot bot(row, kSeed);
        Play(game, scene, bot, 20);
        ASSERT_EQ(player.stateID(), StateID::ChargeEnergyStateID);
        BasicState* start = c.start == StateID::NormalMoveStateID ? static_cast<BasicState*>(npc.normalMoveState.get())
                            : c.start == StateID::AtkComboStateID ? static_cast<BasicState*>(npc.atkComboState[0].get())
                                                                  : static_cast<BasicState*>(npc.ultimateMoveState.get());
        npc.ChangeState(start);
        int blockFrames = 0;
        for (int i = 0; i < 200; ++i) {
            const bool guarding = player.stateID() == StateID::BlockStateID;
            if (Holds(bot.Decide(player, npc), kBlock) && guarding) ++blockFrames;
            game.Frames(1);
        }
        // The guard's clock runs from the first frame in the guard, as the computer's does.
        EXPECT_NEAR(blockFrames, c.seconds / engine::Time::fixedStep(), 1.5) << "start " << static_cast<int>(c.start);
    }
}

TEST(SimBot, TheStickLeadsTheWayToTheOpponentInBothAxes) {
    struct Case {
        glm::vec2 npc;
        std::uint32_t horizontal;  // 1 right, 2 left, 0 neither
        std::uint32_t vertical;    // 1 up, 2 down, 0 neither
    };
    for (const Case c : {Case{{200.0f, 34.0f}, 1u, 0u}, Case{{-200.0f, 34.0f}, 2u, 0u}, Case{{0.0f, 300.0f}, 0u, 1u},
                         Case{{150.0f, 184.0f}, 1u, 1u}}) {
        TestGame game(kSeed);
        FightScene::Options o;
        o.playerPosition = {0.0f, 34.0f};
        o.npcPosition = c.npc;
        FightScene scene(o);
        scene.player().SetKI(scene.player().maxKI * 0.9f);
        ConfigAIRecord row = QuietRow();
        row.melee_rate = 100;
        row.atk_combo_rate = 100;
        SimBot bot(row, kSeed);
        Play(game, scene, bot, 1);  // picks the task
        const std::uint32_t code = bot.Decide(scene.player(), scene.npc());
        EXPECT_EQ((code >> SimBot::kAxisShift) & 3u, c.horizontal) << c.npc.x << "," << c.npc.y;
        EXPECT_EQ((code >> SimBot::kVerticalShift) & 3u, c.vertical) << c.npc.x << "," << c.npc.y;
    }
}

TEST(SimBot, InABeamStruggleTheBotPushesAtTheComputersPace) {
    TestGame game(kSeed);
    FightScene scene(Close());
    PlayerControl& player = scene.player();
    player.trainingMode = true;
    player.SetKI(player.maxKI);
    player.ChangeState(player.ultimateMoveState.get());
    SimBot bot(QuietRow(), kSeed);
    // Before the beams meet nothing is pushed.
    for (const std::uint32_t code : Play(game, scene, bot, 5)) EXPECT_FALSE(Pushes(code));
    player.ultimateMoveState->hitUltimateMove = true;
    std::vector<int> pushFrames;
    const std::vector<std::uint32_t> codes = Play(game, scene, bot, 30);
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
        if (Pushes(codes[static_cast<size_t>(i)])) pushFrames.push_back(i);
    }
    ASSERT_GE(pushFrames.size(), 2u);
    const int longestPause = static_cast<int>(std::ceil(NPCUltimateMoveState::kMaxPushPause / engine::Time::fixedStep())) + 2;
    for (size_t i = 1; i < pushFrames.size(); ++i) {
        const int gap = pushFrames[i] - pushFrames[i - 1];
        EXPECT_GE(gap, 2);
        EXPECT_LE(gap, longestPause);
    }
}

TEST(SimBot, ACodeWorksEveryControlItNames) {
    struct Case {
        std::uint32_t code;
        const char* button;  // went down this frame, or null
        float horizontal;
        float vertical;
    };
    for (const Case c : {Case{1u << (SimBot::kButtons + kPunch), "PUNCH", 0.0f, 0.0f},
                         Case{1u << SimBot::kPushBit, "SCREEN_TAB", 0.0f, 0.0f},
                         Case{(2u << SimBot::kAxisShift) | (1u << SimBot::kVerticalShift), nullptr, -1.0f, 1.0f},
                         Case{2u << SimBot::kVerticalShift, nullptr, 0.0f, -1.0f}}) {
        engine::VirtualInput::Reset();
        ASSERT_LT(c.code, SimBot::kCodeLimit);
        SimBot::Apply(c.code);
        engine::VirtualInput::Latch();
        if (c.button) {
            EXPECT_TRUE(engine::VirtualInput::GetButtonDown(c.button)) << c.button;
        }
        EXPECT_EQ(engine::VirtualInput::GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(engine::VirtualInput::GetAxis("Vertical"), c.vertical);
        SimBot::ReleaseAll();
        engine::VirtualInput::Latch();
        EXPECT_EQ(engine::VirtualInput::GetAxis("Horizontal"), 0.0f);
    }
    engine::VirtualInput::Reset();
}

}  // namespace
