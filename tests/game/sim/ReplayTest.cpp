#include "game/content/sim/ReplayFile.h"
#include "game/content/sim/ReplayVerifier.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"

namespace {

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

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

    std::filesystem::path dataDir_;
    std::uint64_t checksum_ = 0;
};

TEST_F(ReplayTest, TheSameSeedAndInputEndInTheSameStateAndAnotherSeedDoesNot) {
    const content::SimFightRecord recorded = content::SimRunner::PlayFresh(Setup(GameMode::VERSUS, 21));
    ASSERT_TRUE(recorded.result.ok) << recorded.result.error;
    content::SimFightSetup replayed = recorded.setup;
    replayed.npcAiRow = recorded.npcAiRow;
    replayed.replayInput = &recorded.result.input;
    for (int run = 0; run < 3; ++run) {
        const content::SimFightResult again = content::SimRunner::PlayFresh(replayed).result;
        ASSERT_TRUE(again.ok) << again.error;
        EXPECT_EQ(again.stateHash, recorded.result.stateHash) << "run " << run;
        EXPECT_EQ(again.frames, recorded.result.frames) << "run " << run;
    }
    replayed.seed = 22;
    EXPECT_NE(content::SimRunner::PlayFresh(replayed).result.stateHash, recorded.result.stateHash);
}

TEST_F(ReplayTest, ARecordedQuickFightInEachModeReplaysAndVerifiesFromItsFile) {
    for (const GameMode mode : {GameMode::VERSUS, GameMode::SURVIVAL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const content::SimFightRecord fight = content::SimRunner::PlayFresh(Setup(mode, 5));
        ASSERT_TRUE(fight.result.ok) << fight.result.error;
        const std::filesystem::path file = dataDir_ / "fight.replay";
        ASSERT_TRUE(content::ReplayFile::Write(file, content::ReplayVerifier::FromFight(fight, checksum_)).ok);
        const content::ReplayParse read = content::ReplayFile::Read(file);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_LT(std::filesystem::file_size(file), fight.result.input.size() * 4);  // run-length pays
        const content::ReplayVerdict verdict = content::ReplayVerifier::Verify(read.replay, checksum_);
        EXPECT_TRUE(verdict.ok) << verdict.message;
    }
}

TEST_F(ReplayTest, AMismatchAndOtherContentAreToldApart) {
    const content::SimFightRecord fight = content::SimRunner::PlayFresh(Setup(GameMode::VERSUS, 8));
    ASSERT_TRUE(fight.result.ok) << fight.result.error;
    content::Replay replay = content::ReplayVerifier::FromFight(fight, checksum_);

    const content::ReplayVerdict other = content::ReplayVerifier::Verify(replay, checksum_ + 1);
    EXPECT_FALSE(other.ok);
    EXPECT_TRUE(other.otherContent);
    EXPECT_NE(other.message.find("other content"), std::string::npos);

    replay.finalHash ^= 1;
    const content::ReplayVerdict mismatch = content::ReplayVerifier::Verify(replay, checksum_);
    EXPECT_FALSE(mismatch.ok);
    EXPECT_FALSE(mismatch.otherContent);
    EXPECT_NE(mismatch.message.find("ended differently"), std::string::npos);
}

TEST(ReplayFileParse, DamagedFilesSayWhatIsWrong) {
    const std::string good =
        "auraduel-replay 1\nseed 5\nmatch 1 0 3 2\nai 7 4\ncontent ab12\nframes 40\ninput 30*0 10*65536\nhash ff01\n";
    ASSERT_TRUE(content::ReplayFile::Parse(good, "f").ok) << content::ReplayFile::Parse(good, "f").error;
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "cut short"},
        {good.substr(0, good.size() / 2), "cut short"},
        {"auraduel-replay 9\n" + good.substr(good.find('\n') + 1), "version 9"},
        {"hello\n" + good.substr(good.find('\n') + 1), "line 1"},
        {std::string(good).replace(good.find("30*0"), 4, "30*x"), "30*x"},
        {std::string(good).replace(good.find("30*0"), 4, "99999999*0"), "more frames"},
        {std::string(good).replace(good.find("seed 5"), 6, "seed -"), "seed"},
        {std::string(good).replace(good.find("match 1 0 3 2"), 13, "match 1 0 3 9"), "difficulty"},
        {std::string(good).replace(good.find("hash ff01"), 9, "hash zz"), "state hash"},
    };
    for (const auto& c : cases) {
        const content::ReplayParse parsed = content::ReplayFile::Parse(c.text, "fight.replay");
        EXPECT_FALSE(parsed.ok) << c.text;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find("fight.replay"), std::string::npos) << parsed.error;
    }
}

}  // namespace
