/*
 * Checks that the help page shows the keyboard and controller bindings in force for its controls,
 * and that closing it lets stopped game time run again. Each test adopts a page from
 * HelpPage::Build into the world of a fresh TestGame and works through the page's HelpView. The
 * binding test writes its own input.json into the data directory before it builds the page, so the
 * rows are compared with those bindings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/files/DataDirectory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/content/battle/HelpPage.h"
#include "game/match/HelpView.h"
#include "support/TestGame.h"

namespace {

// The fallback text starts with "no row", and the caller tests for that prefix with rfind at
// position 0.
std::string KeysShown(const HelpView& view, const char* control) {
    for (const HelpView::Row& row : view.rows) {
        if (row.control == control) return row.keyboard->text() + " | " + row.controller->text();
    }
    return "no row for " + std::string(control);
}

TEST(HelpPage, ShowsEveryControlWithTheBindingsInForce) {
    testing_support::TestGame game;
    // The player's own bindings win over the shipped ones.
    const std::string custom = R"({"version": 1,
        "keyboard": {"axes": {"Horizontal": {"negative": ["Left"], "positive": ["Right"]}},
                     "buttons": {"ATK": ["Z", "J"], "VORTHA": ["B"]}},
        "controller": {"buttons": {"ATK": ["x"], "VORTHA": ["lefttrigger"]}}})";
    ASSERT_TRUE(engine::DataDirectory::WriteAtomic(engine::DataDirectory::Root() / "input.json", custom).ok);
    engine::GameObject* page = game.world().Adopt(content::HelpPage::Build());
    HelpView* view = page->GetComponent<HelpView>();
    ASSERT_NE(view, nullptr);
    for (const char* control : {"Horizontal", "Vertical", "ATK", "BLOCK", "KI", "CHARGE", "TELEPORT", "PUNCH", "DASK",
                                "VORTHA", "SCREEN_TAB"}) {
        EXPECT_NE(KeysShown(*view, control).rfind("no row", 0), 0u) << control;
    }
    view->Setup(nullptr);
    EXPECT_EQ(KeysShown(*view, "ATK"), "Z / J | X");
    EXPECT_EQ(KeysShown(*view, "VORTHA"), "B | LT");
    // Just the first 12 characters are compared, the length of "Left / Right", because the
    // controller half follows and the custom file gives no controller axis.
    EXPECT_EQ(KeysShown(*view, "Horizontal").substr(0, 12), "Left / Right");
}

TEST(HelpPage, ClosingLetsAStoppedGameRunAgain) {
    testing_support::TestGame game;
    engine::GameObject* page = game.world().Adopt(content::HelpPage::Build());
    engine::Time::SetTimeScale(0.0f);
    page->GetComponent<HelpView>()->WalkOut();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
