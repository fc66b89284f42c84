/*
 * Loads and parses key binding files and checks both the bindings and the error texts. Load takes
 * the shipped content directory and a player's data directory; the player's file is used when it
 * parses, the shipped one when it is absent or broken. Parse works on text alone and takes a file
 * name to put into its errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/KeyBindings.h"

namespace {

using engine::KeyBindings;

TEST(KeyBindingsTest, ShippedFileBindsTheStickAndEveryFighterButton) {
    const auto r = KeyBindings::Load(AURA_TEST_CONTENT_DIR, "/nonexistent-data-dir");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.bindings.keyboardAxes.size(), 2u);
    std::vector<std::string> names;
    for (const auto& b : r.bindings.keyboardButtons) {
        names.push_back(b.button);
        // Each fighter button has one key; the menus' SUBMIT takes both Enter keys, the touch layout
        // screen's resize controls the main and the keypad's + or -.
        const bool twoKeys = b.button == "SUBMIT" || b.button == "LAYOUT_BIGGER" || b.button == "LAYOUT_SMALLER";
        EXPECT_EQ(b.keys.size(), twoKeys ? 2u : 1u) << b.button;
    }
    // Sorting makes the comparison independent of the file's order, while a missing, extra or
    // doubled button still fails it.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ATK", "BLOCK", "CHARGE", "DASK", "KI", "LAYOUT_BIGGER", "LAYOUT_SMALLER",
                                               "PUNCH", "SCREEN_TAB", "SUBMIT", "TELEPORT", "TRAINING_MENU",
                                               "TRAINING_RESET", "VORTHA"}));
    std::vector<std::string> pad;
    for (const auto& b : r.bindings.controllerButtons) pad.push_back(b.button);
    std::sort(pad.begin(), pad.end());
    EXPECT_EQ(pad, (std::vector<std::string>{"ATK", "BLOCK", "CANCEL", "CHARGE", "DASK", "KI", "LAYOUT_BIGGER",
                                             "LAYOUT_SMALLER", "PAUSE", "PUNCH", "SCREEN_TAB", "SUBMIT", "TELEPORT",
                                             "TRAINING_MENU", "VORTHA"}));
}

TEST(KeyBindingsTest, BadFilesNameTheFieldAndAPlayersBadFileFallsBack) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Pairs a faulty text with the dotted path or the JSON message its error must contain. The
    // last number, 1e999, is beyond the range of a double, so it is reported as invalid JSON and
    // not as a bad version.
    const Case cases[] = {
        {R"({"keyboard":{},"controller":{}})", "version"},
        {R"({"version":1,"keyboard":{"axes":{"Horizontal":{"negative":["A"]}},"buttons":{}},"controller":{"buttons":{}}})",
         "keyboard.axes.Horizontal.positive"},
        {R"({"version":1,"keyboard":{"axes":{},"buttons":{"ATK":[]}},"controller":{"buttons":{}}})", "keyboard.buttons.ATK"},
        {R"({"version":1,"keyboard":{"axes":{},"buttons":{}}})", "controller"},
        {"{", "not valid JSON"},
        {R"({"version":1e999})", "not valid JSON: number overflow"},
    };
    for (const Case& c : cases) {
        const auto r = KeyBindings::Parse(c.text, "input.json");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find("input.json"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.field), std::string::npos) << r.error;
    }

    const auto dir = std::filesystem::temp_directory_path() / "aura_bindings_test";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(dir / "input.json") << "{ broken";
    engine::LogCapture log;
    const auto r = KeyBindings::Load(AURA_TEST_CONTENT_DIR, dir);
    EXPECT_TRUE(r.ok);
    EXPECT_NE(r.bindings.origin.find("content"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "default key bindings"), 1);
    std::ofstream(dir / "input.json")
        << R"({"version":1,"keyboard":{"axes":{},"buttons":{"ATK":["Z"]}},"controller":{"buttons":{}}})";
    const auto own = KeyBindings::Load(AURA_TEST_CONTENT_DIR, dir);
    // Removed before the ASSERT, which returns from the test on failure and would leave the
    // directory behind.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(own.bindings.keyboardButtons.at(0).keys.at(0), "Z");
}

}  // namespace
