/*
 * Sets up and tears down the process-wide engine state that one test needs, then drives a single
 * world by hand. Time moves only when a method steps that world; button and axis calls change the
 * scripted input source for later steps to read. Because the state is global, two live games would
 * overwrite each other's settings.
 */
#include "support/TestGame.h"

#include <atomic>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"

namespace testing_support {
namespace {

// The process id separates parallel runs and the counter separates games within one run; clearing
// first drops leftovers from an earlier process with the same id.
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     ("auraduel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TestGame::TestGame(std::uint64_t seed) : dataDir_(FreshDataDir()) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::DataDirectory::SetRoot(dataDir_);
    engine::PlayerPrefs::ResetForTests();
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    engine::VirtualInput::Reset();
    engine::Random::InitState(seed);
    world_ = std::make_unique<engine::World>();
    engine::InstallEngineSystems(*world_);
}

TestGame::~TestGame() {
    // The world goes first, while the data directory is still there for its teardown.
    world_.reset();
    engine::PlayerPrefs::ResetForTests();
    engine::VirtualInput::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestGame::Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Step();
}

void TestGame::Seconds(float seconds) {
    // The slack keeps rounding from adding a frame: steps summing to 0.0999999 satisfy a request
    // for 0.1. A time scale of 0 ends the loop, as scaled time would stand still.
    const double end = engine::Time::timeAsDouble() + seconds - 1e-6;
    do {
        world_->Step();
    } while (engine::Time::timeAsDouble() < end && engine::Time::timeScale() > 0.f);
}

void TestGame::Press(std::string_view button) { engine::VirtualInput::SetButton(engine::InputSource::Script, button, true); }

void TestGame::Release(std::string_view button) {
    engine::VirtualInput::SetButton(engine::InputSource::Script, button, false);
}

void TestGame::Tap(std::string_view button) {
    Press(button);
    world_->Step();
    Release(button);
}

void TestGame::Axis(std::string_view axis, float value) {
    engine::VirtualInput::SetAxis(engine::InputSource::Script, axis, value);
}

}  // namespace testing_support
