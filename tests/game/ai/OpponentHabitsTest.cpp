/*
 * Feeds timed state changes of an opponent into OpponentHabits and checks which habits it reports
 * at a later moment. Entered records a state with its time and Read judges the record as of the
 * time passed in, so the tests need no clock or game.
 */
#include "game/ai/OpponentHabits.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Entry = std::pair<double, StateID>;  // seconds, the state entered

constexpr StateID kIdle = StateID::IdleStateID;
constexpr StateID kMove = StateID::MoveStateID;
constexpr StateID kDash = StateID::DashStateID;
constexpr StateID kCombo = StateID::AtkComboStateID;
constexpr StateID kBlock = StateID::BlockStateID;

// What the opponent did, and the habits read at a moment after it.
TEST(OpponentHabits, ReadsWhatTheOpponentKeepsDoing) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        double readAt;
        // In the order teleports, mashes, guards; empty braces mean that no habit is expected.
        BrainHabits expected;
    };
    // The cases sit on both sides of each limit. Combos begun 0.1 and 0.2 seconds after idle count
    // as quick restarts, 0.4 and 0.5 do not. A guard held for 1.3 seconds counts, one held for 1.0
    // does not. A teleport 2.8 seconds old still counts, one 4.4 seconds old no longer does.
    const Case cases[] = {
        {"two teleport strikes within the window", {{1.0, kIdle}, {1.2, kDash}, {2.0, kIdle}, {3.5, kDash}}, 4.0, {true, false, false}},
        {"one teleport chained into another is one approach", {{1.0, kIdle}, {1.2, kDash}, {1.6, kDash}, {2.0, kIdle}}, 2.5, {}},
        {"the first teleport has left the window", {{1.0, kIdle}, {1.2, kDash}, {5.0, kIdle}, {5.5, kDash}}, 5.6, {}},
        {"combos restarted the moment it stood free", {{1.0, kIdle}, {1.1, kCombo}, {1.3, kCombo}, {2.0, kIdle}, {2.2, kCombo}},
         2.5, {false, true, false}},
        {"combos begun after weighing the moment", {{1.0, kIdle}, {1.5, kCombo}, {2.0, kIdle}, {2.4, kCombo}}, 2.5, {}},
        {"combos struck on the way in", {{1.0, kMove}, {1.1, kCombo}, {2.0, kMove}, {2.1, kCombo}}, 2.5, {}},
        {"one quick restart is not yet a habit", {{1.0, kIdle}, {1.1, kCombo}}, 1.5, {}},
        {"quick restarts long ago", {{1.0, kIdle}, {1.1, kCombo}, {2.0, kIdle}, {2.1, kCombo}}, 6.5, {}},
        {"a guard held long", {{1.0, kBlock}}, 2.3, {false, false, true}},
        {"a guard held briefly", {{1.0, kBlock}}, 2.0, {}},
        {"a guard raised again and again",
         {{1.0, kBlock}, {1.3, kIdle}, {1.8, kBlock}, {2.0, kIdle}, {2.6, kBlock}, {2.8, kIdle}}, 3.0, {false, false, true}},
        {"a guard that ended", {{1.0, kBlock}, {1.5, kIdle}}, 3.0, {}},
    };
    for (const Case& c : cases) {
        OpponentHabits habits;
        for (const auto& [at, state] : c.entries) habits.Entered(state, at);
        const BrainHabits read = habits.Read(c.readAt);
        EXPECT_EQ(read.teleports, c.expected.teleports) << c.name;
        EXPECT_EQ(read.mashes, c.expected.mashes) << c.name;
        EXPECT_EQ(read.guards, c.expected.guards) << c.name;
    }
}

TEST(OpponentHabits, KeepsTheLatestStartsAndForgetsOnClear) {
    OpponentHabits habits;
    // Far more quick restarts than it keeps: the latest still make the habit.
    for (int i = 0; i < 20; ++i) {
        habits.Entered(kIdle, i * 1.0);
        habits.Entered(kCombo, i * 1.0 + 0.1);
    }
    // The last two quick restarts were at 18.1 and 19.1, so they are recent at 19.5, provided that
    // new entries push out old ones and are not dropped themselves.
    EXPECT_TRUE(habits.Read(19.5).mashes);
    habits.Clear();
    EXPECT_FALSE(habits.Read(19.5).any());
}

}  // namespace
