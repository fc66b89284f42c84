#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace testing_support {

/// A headless game for rule tests: a fresh temporary data directory, a fixed seed, the fixed
/// step, the engine's own systems installed and the content directory set. Frames are advanced
/// by hand; log lines are captured.
class TestGame {
public:
    explicit TestGame(std::uint64_t seed = 12345);
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    engine::World& world() { return *world_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    engine::LogCapture& log() { return log_; }

    /// Runs this many frames.
    void Frames(int count);
    /// Runs frames until this much scaled game time has passed (at least one frame).
    void Seconds(float seconds);
    /// Runs frames until the predicate holds or the limit passes; true when it held.
    template <class Pred>
    bool RunUntil(Pred pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            world_->Step();
        }
        return pred();
    }

    /// Holds a virtual button (through the scripted source, as a bot or replay would).
    void Press(std::string_view button);
    void Release(std::string_view button);
    /// Presses now and lets go after one frame has run.
    void Tap(std::string_view button);
    void Axis(std::string_view axis, float value);

private:
    std::filesystem::path dataDir_;
    engine::LogCapture log_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
