/*
 * Checks that a fight can be told again from its seed, its set-up and the input of each frame.
 * SimRunner plays the fights, ReplayVerifier packs a fight into a Replay and judges a second
 * playing by how it ended, and ReplayFile turns a Replay into text and back. The fixture tests
 * play whole fights on the test content, while the format and parser tests work on text in memory
 * and play no fight. A checksum ties a replay to its content, so a different ending and different
 * content give different verdicts.
 */
#include "game/sim/ReplayFile.h"
#include "game/sim/ReplayVerifier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace {

// Gives each test an emptied data directory, reset preferences and the checksum of the content its
// fights load. The roots and preferences are set through static calls, so they are put in place
// before each test and not once per fight.
class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        dataDir_ = std::filesystem::temp_directory_path() / ("auraduel-replay-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::DataDirectory::SetRoot(dataDir_);
        engine::PlayerPrefs::ResetForTests();
        engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
        checksum_ = content::ReplayFile::ContentChecksum(AURA_TEST_CONTENT_DIR);
    }
    void TearDown() override {
        engine::PlayerPrefs::ResetForTests();
        // The overload that takes an error code does not throw, so a directory that cannot be
        // removed does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Two fixed fighters on HARD with a bot on the player's side; only the mode and the seed vary.
    // The computer's AI row keeps its default here, so a test that needs a certain row sets it
    // afterwards.
    static content::SimFightSetup Setup(GameMode mode, std::uint64_t seed) {
        content::SimFightSetup setup;
        setup.match.mode = mode;
        setup.match.player = 0;
        setup.match.npc = 3;
        setup.match.difficulty = GameDifficult::HARD;
        setup.playerAiRow = 7;
        setup.seed = seed;
        return setup;
    }

    // A file written and read back, as the game and the replay command do.
    content::Replay RoundTrip(const content::Replay& replay) {
        const std::filesystem::path file = dataDir_ / "fight.replay";
        // EXPECT and not ASSERT, because ASSERT leaves with a bare return and this function must
        // return a Replay. The fixed file name means a later call in the same test overwrites the
        // earlier file.
        EXPECT_TRUE(content::ReplayFile::Write(file, replay).ok);
        const content::ReplayParse read = content::ReplayFile::Read(file);
        EXPECT_TRUE(read.ok) << read.error;
        return read.replay;
    }

    static constexpr int kWeakestRow = 0;
    std::filesystem::path dataDir_;
    std::uint64_t checksum_ = 0;
};

// A person at the keyboard and a controller: an analog stick held off centre at values no
// digital source gives, and presses in a rhythm; nobody but them drives the player's side.
void PersonAtTheControls(engine::World& world) {
    // The counter lives inside the lambda, so each world this is called for starts its rhythm
    // again at frame 1.
    world.AddSystem(engine::FramePhase::PlatformEvents, [frame = 0]() mutable {
        ++frame;
        // Integer division changes sides every 40 frames: -0.61 up to frame 39, 0.37 from 40 to
        // 79, then -0.61 again.
        const float stick = (frame / 40) % 2 ? 0.37f : -0.61f;
        engine::VirtualInput::SetAxis(engine::InputSource::Controller, "Horizontal", stick);
        engine::VirtualInput::SetAxis(engine::InputSource::Controller, "Vertical", frame % 90 < 10 ? 0.25f : 0.0f);
        engine::VirtualInput::SetButton(engine::InputSource::Keyboard, "ATK", frame % 6 == 0);
        engine::VirtualInput::SetButton(engine::InputSource::Keyboard, "KI", frame % 50 == 0);
        // Held for nine frames in seventy, 61 to 69, then let go at 70, so the recording has a
        // long press beside the one-frame taps above.
        engine::VirtualInput::SetButton(engine::InputSource::Controller, "BLOCK", frame % 70 > 60);
    });
}

// Live devices mashing everything during a playback, the pointer included.
void MashingDevices(engine::World& world) {
    // Keyboard and pointer press on different beats, every third and every fifth frame, and meet
    // on frame 15. The horizontal axis jumps from end to end each frame, so device input leaking
    // into a playback has every chance to change the fight.
    world.AddSystem(engine::FramePhase::PlatformEvents, [frame = 0]() mutable {
        ++frame;
        for (const char* button : content::FightInput::kButtonNames) {
            engine::VirtualInput::SetButton(engine::InputSource::Keyboard, button, frame % 3 == 0);
            engine::VirtualInput::SetButton(engine::InputSource::Pointer, button, frame % 5 == 0);
        }
        engine::VirtualInput::SetAxis(engine::InputSource::Controller, "Horizontal", frame % 2 ? 1.0f : -1.0f);
        engine::VirtualInput::SetAxis(engine::InputSource::Pointer, "Vertical", -1.0f);
    });
}

TEST_F(ReplayTest, TheSameSeedAndInputEndInTheSameStateAndAnotherSeedDoesNot) {
    const content::SimFightRecord recorded = content::SimRunner::PlayFresh(Setup(GameMode::VERSUS, 21));
    ASSERT_TRUE(recorded.result.ok) << recorded.result.error;
    content::SimFightSetup replayed = recorded.setup;
    // The set-up left this row at its default, so the replay takes the row that the record reports
    // for the computer's fighter.
    replayed.npcAiRow = recorded.npcAiRow;
    // Only a pointer is stored, so the recording must outlive each run that uses this set-up.
    replayed.replayInput = &recorded.result.input;
    // Several runs in one process also show that nothing left behind by one fight reaches the
    // next.
    for (int run = 0; run < 3; ++run) {
        const content::SimFightResult again = content::SimRunner::PlayFresh(replayed).result;
        ASSERT_TRUE(again.ok) << again.error;
        EXPECT_EQ(again.stateHash, recorded.result.stateHash) << "run " << run;
        EXPECT_EQ(again.frames, recorded.result.frames) << "run " << run;
    }
    // The input stays the same and only the seed changes, which proves that the hash notices a
    // different course of the fight and the equal hashes above mean something.
    replayed.seed = 22;
    EXPECT_NE(content::SimRunner::PlayFresh(replayed).result.stateHash, recorded.result.stateHash);
}

TEST_F(ReplayTest, ARecordedQuickFightInEachModeReplaysAndVerifiesFromItsFile) {
    for (const GameMode mode : {GameMode::VERSUS, GameMode::SURVIVAL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The survival recording must reach a second opponent: the first of these runs that does.
        content::SimFightRecord fight;
        // A versus fight leaves the loop after seed 3. A survival run goes on to the next seed
        // until one opponent is beaten; if none does it, the run of seed 6 remains and the
        // assertion below stops the test.
        for (const std::uint64_t seed : {3u, 4u, 5u, 6u}) {
            content::SimFightSetup setup = Setup(mode, seed);
            setup.match.player = 3;
            setup.match.difficulty = GameDifficult::EASY;
            setup.npcAiRow = kWeakestRow;
            fight = content::SimRunner::PlayFresh(setup);
            ASSERT_TRUE(fight.result.ok) << fight.result.error;
            if (mode == GameMode::VERSUS || fight.result.opponentsBeaten >= 1) break;
        }
        if (mode == GameMode::SURVIVAL) {
            ASSERT_GE(fight.result.opponentsBeaten, 1) << "no run met a second opponent";
        }
        const std::filesystem::path file = dataDir_ / "fight.replay";
        ASSERT_TRUE(content::ReplayFile::Write(file, content::ReplayVerifier::FromFight(fight, checksum_)).ok);
        const content::ReplayParse read = content::ReplayFile::Read(file);
        ASSERT_TRUE(read.ok) << read.error;
        // The limit is four bytes a frame, so 1000 recorded frames must fit in fewer than 4000
        // bytes. That works because equal neighbours share one entry: 30*0 holds thirty frames in
        // four characters.
        EXPECT_LT(std::filesystem::file_size(file), fight.result.input.size() * 4);  // run-length pays
        const content::ReplayVerdict verdict = content::ReplayVerifier::Verify(read.replay, checksum_);
        EXPECT_TRUE(verdict.ok) << verdict.message;
    }
}

TEST_F(ReplayTest, AMismatchAndOtherContentAreToldApart) {
    const content::SimFightRecord fight = content::SimRunner::PlayFresh(Setup(GameMode::VERSUS, 8));
    ASSERT_TRUE(fight.result.ok) << fight.result.error;
    content::Replay replay = content::ReplayVerifier::FromFight(fight, checksum_);

    // Only the checksum passed in differs, as if the game now had other content; the replay itself
    // is unchanged.
    const content::ReplayVerdict other = content::ReplayVerifier::Verify(replay, checksum_ + 1);
    EXPECT_FALSE(other.ok);
    EXPECT_TRUE(other.otherContent);
    EXPECT_NE(other.message.find("other content"), std::string::npos);

    // Flipping the lowest bit is sure to give another hash. The content still matches, so the
    // verdict must blame the ending and not the content.
    replay.finalHash ^= 1;
    const content::ReplayVerdict mismatch = content::ReplayVerifier::Verify(replay, checksum_);
    EXPECT_FALSE(mismatch.ok);
    EXPECT_FALSE(mismatch.otherContent);
    EXPECT_NE(mismatch.message.find("ended differently"), std::string::npos);
}

TEST_F(ReplayTest, APersonsAnalogFightIsRecordedAsReadAndTheLiveDevicesDoNotChangeItsPlayback) {
    for (const GameMode mode : {GameMode::VERSUS, GameMode::SURVIVAL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        content::SimFightSetup setup = Setup(mode, 13);
        // No bot row on the player's side, so the input comes from the devices that the hook
        // works.
        setup.playerAiRow = -1;
        setup.liveInput = true;
        const content::SimFightRecord fight = content::SimRunner::PlayFresh(setup, PersonAtTheControls);
        ASSERT_TRUE(fight.result.ok) << fight.result.error;
        ASSERT_FALSE(fight.result.input.empty());
        // Exact float comparison is intended: the same literal goes into the stick, and any
        // scaling or rounding before the recording would make the search fail.
        const auto analog = std::find_if(fight.result.input.begin(), fight.result.input.end(),
                                         [](const content::FightInputFrame& f) { return f.horizontal == 0.37f; });
        EXPECT_NE(analog, fight.result.input.end()) << "the stick's exact value is what the game read";

        const content::Replay replay = RoundTrip(content::ReplayVerifier::FromFight(fight, checksum_));
        EXPECT_EQ(replay.input, fight.result.input);
        EXPECT_TRUE(content::ReplayVerifier::Verify(replay, checksum_).ok);
        const content::SimFightResult mashed =
            content::SimRunner::PlayFresh(content::ReplayVerifier::PlaybackSetup(replay), MashingDevices).result;
        // Verify is given no hook for the mashing devices, so the fight is played here and its
        // result handed to Judge.
        const content::ReplayVerdict verdict = content::ReplayVerifier::Judge(replay, mashed);
        EXPECT_TRUE(verdict.ok) << verdict.message;
    }
}

TEST(ReplayFileFormat, EveryFrameReadsBackToTheBit) {
    // Values that a short decimal text would lose: the smallest subnormal, and the float just
    // above 0.5, which six decimals would print as 0.500000. All of them lie within -1 to 1, the
    // range of an axis.
    const float axes[] = {0.0f, -0.0f, 0.37f, -0.61f, 1.0f, -1.0f, std::numeric_limits<float>::denorm_min(),
                          std::nextafter(0.5f, 1.0f), 1.0f / 3.0f, -1e-7f};
    content::Replay replay;
    // The largest 64-bit value, which a reader that goes through a signed number could not hold.
    replay.setup.seed = std::numeric_limits<std::uint64_t>::max();
    replay.setup.match.mode = GameMode::SURVIVAL;
    replay.setup.match.player = 4;
    replay.setup.match.npc = 9;
    replay.setup.npcAiRow = -1;
    // One number has its top bit set and the other starts with a zero digit, the two ends where
    // hexadecimal text can go wrong.
    replay.contentChecksum = 0xfedcba9876543210ull;
    replay.finalHash = 0x0123456789abcdefull;
    for (const float h : axes) {
        for (const float v : {0.0f, h}) {
            // Runs of the same frame, and frames that differ only in the sign of zero.
            replay.input.push_back({content::FightInput::kButtonBitsLimit - 1, h, v});
            replay.input.push_back({content::FightInput::kButtonBitsLimit - 1, h, v});
            replay.input.push_back({1u, h, -v});
        }
    }
    // The input holds one frame more than the fight counts: ten values, two verticals and three
    // frames make 60, so the fight has 59. The sample text below keeps the same relation, with 30
    // + 10 + 1 = 41 frames of input for 40.
    replay.frames = static_cast<int>(replay.input.size()) - 1;
    const content::ReplayParse parsed = content::ReplayFile::Parse(content::ReplayFile::Format(replay), "f");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.replay.input, replay.input);
    EXPECT_EQ(parsed.replay.setup.seed, replay.setup.seed);
    EXPECT_EQ(parsed.replay.setup.match.npc, 9);
    EXPECT_EQ(parsed.replay.setup.npcAiRow, -1);
    EXPECT_EQ(parsed.replay.contentChecksum, replay.contentChecksum);
    EXPECT_EQ(parsed.replay.finalHash, replay.finalHash);
    EXPECT_EQ(parsed.replay.frames, replay.frames);
}

TEST(ReplayFileParse, DamagedFilesSayWhatIsWrong) {
    // An entry is a count, a star, the button bits and, if given, both axes. So 10*513,0.37,-1 is
    // ten frames with bits 0 and 9 set (512 + 1).
    const std::string good =
        "auraduel-replay 2\nseed 5\nmatch 1 0 3 2\nai 7 4\ncontent ab12\nframes 40\ninput 30*0 10*513,0.37,-1 1*0\nhash ff01\n";
    ASSERT_TRUE(content::ReplayFile::Parse(good, "f").ok) << content::ReplayFile::Parse(good, "f").error;
    // Changes the first match in a copy, so each case has a single damage. A pattern that does not
    // occur in the text makes replace throw, which exposes a mistyped case.
    const auto with = [&good](const std::string& from, const std::string& to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "cut short"},
        {good.substr(0, good.size() / 2), "cut short"},
        {with("replay 2", "replay 1"), "version 1 is not the version this game reads"},
        {with("auraduel-replay", "hello"), "line 1"},
        {with("30*0", "30*x"), "30*x"},
        {with("30*0", "99999999*0"), "more frames"},
        {with("30*0", "18446744073709551615*0"), "more frames"},
        {with("30*0", "0*0"), "0*0"},
        {with("30*0", "30*134217728"), "30*134217728"},  // a button bit no control has
        {with("0.37,-1", "nan,-1"), "nan,-1"},
        {with("0.37,-1", "0.37,inf"), "0.37,inf"},
        {with("0.37,-1", "1.5,-1"), "1.5,-1"},
        {with("0.37,-1", "0.37"), "10*513,0.37"},
        {with("0.37,-1", "0.37,-1,0"), "0.37,-1,0"},
        {with("frames 40", "frames 38"), "41 frames of input for a fight of 38"},
        {with("seed 5", "seed -"), "seed"},
        {with("match 1 0 3 2", "match 1 0 3 9"), "difficulty"},
        {with("hash ff01", "hash zz"), "state hash"},
        {good + "input 1*0\n", "line 9"},
    };
    for (const auto& c : cases) {
        const content::ReplayParse parsed = content::ReplayFile::Parse(c.text, "fight.replay");
        EXPECT_FALSE(parsed.ok) << c.text;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find("fight.replay"), std::string::npos) << parsed.error;
    }
}

TEST(ReplayFileParse, AnyDamageToTheBytesIsToldNotCrashedOn) {
    const std::string good =
        "auraduel-replay 2\nseed 5\nmatch 1 0 3 2\nai 7 4\ncontent ab12\nframes 40\ninput 30*0 10*513,0.37,-1 1*0\nhash ff01\n";
    for (size_t at = 0; at < good.size(); ++at) {
        // The zero byte stays inside the std::string, which knows its length, and 0xff is negative
        // where char is signed. The others are characters the format itself uses, so they shift
        // the borders between fields.
        for (const char byte : {'\0', '\xff', '9', ' ', '\n', '*', ','}) {
            std::string damaged = good;
            damaged[at] = byte;
            for (const std::string& text : {damaged, good.substr(0, at)}) {
                const content::ReplayParse parsed = content::ReplayFile::Parse(text, "fight.replay");
                // Parsing may succeed, for example when a line break is replaced by a line break
                // and the text stays as it was. So only a refusal is checked, for naming the file.
                if (!parsed.ok) {
                    EXPECT_NE(parsed.error.find("fight.replay"), std::string::npos) << parsed.error;
                }
            }
        }
    }
}

}  // namespace
