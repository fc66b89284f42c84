/*
 * Feeds hand-made stick axes and press lists to InputHistory and checks the entries and the text
 * built from them. Each Feed call stands for one frame, so no game world is needed. Entries are
 * read newest first, which puts the last frame fed at the top of both the list and the text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/match/InputHistory.h"

namespace {

using Entry = InputHistory::Entry;
using Names = std::vector<std::string>;

TEST(InputHistory, DirectionsReadTheAxesPastTheDeadZone) {
    struct Case {
        float h, v;
        const char* direction;
    };
    // 0.49 still reads as N while -0.5 already reads as D, so 0.5 itself counts as past the dead
    // zone. Diagonals put the vertical letter first.
    const Case cases[] = {{0.0f, 0.0f, "N"},  {0.49f, -0.49f, "N"}, {1.0f, 0.0f, "R"},   {-1.0f, 0.0f, "L"},
                          {0.0f, 1.0f, "U"},  {0.0f, -0.5f, "D"},   {-0.7f, 0.7f, "UL"}, {0.9f, -0.9f, "DR"}};
    for (const Case& c : cases) EXPECT_EQ(InputHistory::Direction(c.h, c.v), c.direction) << c.h << "," << c.v;
}

TEST(InputHistory, AChangeOrAPressStartsAnEntryAndHoldingCountsFrames) {
    InputHistory h;
    for (int i = 0; i < 3; ++i) h.Feed(0.0f, 0.0f, {});
    h.Feed(1.0f, 0.0f, {});
    h.Feed(1.0f, 0.0f, {"ATK"});
    // Same direction and no new press, so this frame lengthens the ATK entry to 2.
    h.Feed(1.0f, 0.0f, {});
    h.Feed(1.0f, 0.0f, {"ATK", "BLOCK"});
    h.Feed(0.0f, 1.0f, {});
    const std::vector<Entry> expected{
        {"U", {}, 1}, {"R", Names{"ATK", "BLOCK"}, 1}, {"R", Names{"ATK"}, 2}, {"R", {}, 1}, {"N", {}, 3}};
    EXPECT_EQ(std::vector<Entry>(h.entries().begin(), h.entries().end()), expected);
    EXPECT_EQ(h.Text(), "U  1\nR ATK+BLOCK  1\nR ATK  2\nR  1\nN  3");
}

TEST(InputHistory, KeepsTheLastTwentyNewestFirst) {
    InputHistory h;
    // Every frame carries a press, so none merge.
    for (int i = 0; i < 30; ++i) h.Feed(0.0f, 0.0f, {i % 2 ? "ATK" : "KI"});
    ASSERT_EQ(h.entries().size(), InputHistory::kCapacity);
    EXPECT_EQ(h.entries().front().pressed, Names{"ATK"});  // the 30th press
    EXPECT_EQ(h.entries().back().pressed, Names{"KI"});    // the 11th press
    h.Clear();
    EXPECT_TRUE(h.entries().empty());
    EXPECT_EQ(h.Text(), "");
}

}  // namespace
