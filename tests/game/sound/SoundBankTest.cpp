/*
 * Checks the game's synthesized sound bank: that the menu, fighter and music indexes all find a
 * clip, that levels and clip ends are fit to play, and that the music loops are really different
 * pieces. The fixture builds the bank once and its tests only read it, so they can run in any
 * order. The last test instead builds a bank from a small temporary folder with deliberate
 * mistakes and checks which errors are returned and logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/data/SoundIndex.h"
#include "game/content/sound/ClipAnalysis.h"
#include "game/content/sound/SoundBank.h"

namespace {

using content::sound::ClipAnalysis;
using content::sound::SoundBank;
using content::sound::SoundBankEntry;

// The game's own sound set, synthesized once for all the tests of this file.
class GameSoundSet : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, outside any fixture object, which is why the
    // result has to live in a static member.
    static void SetUpTestSuite() {
        build_ = new content::sound::SoundBankBuild(SoundBank::Build(std::filesystem::path(AURA_TEST_CONTENT_DIR) / "sound"));
    }
    static void TearDownTestSuite() {
        delete build_;
        // Cleared so that nothing holds a dangling pointer if the suite is set up again in the
        // same process, as with repeated runs.
        build_ = nullptr;
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite, as it dereferences build_
    // unchecked.
    static const SoundBank& bank() { return build_->bank; }

    static content::sound::SoundBankBuild* build_;
};

content::sound::SoundBankBuild* GameSoundSet::build_ = nullptr;

TEST_F(GameSoundSet, EveryIndexTheGamePlaysHasItsClip) {
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(build_->errors.empty()) << build_->errors.front();
    for (int i = 0; i < kMenuSoundIndexCount; ++i) {
        EXPECT_NE(bank().Get(static_cast<MenuSoundIndex>(i)), nullptr) << MenuSoundIndexName(static_cast<MenuSoundIndex>(i));
    }
    // SoundIndex values run from 1 up to and including the count, unlike the other two enums,
    // which run from 0 to the count minus one. With a count of 3 this visits 1, 2 and 3.
    for (int i = 1; i <= kSoundIndexCount; ++i) {
        EXPECT_NE(bank().Get(static_cast<SoundIndex>(i)), nullptr) << SoundIndexName(static_cast<SoundIndex>(i));
    }
    for (int i = 0; i < kMusicIndexCount; ++i) {
        EXPECT_NE(bank().Get(static_cast<MusicIndex>(i)), nullptr) << MusicIndexName(static_cast<MusicIndex>(i));
    }
    EXPECT_EQ(bank().Get(MenuSoundIndex::None), nullptr);
    EXPECT_EQ(bank().Get(SoundIndex::None), nullptr);
    EXPECT_EQ(bank().Get(MusicIndex::None), nullptr);
    // Lookup by name and by index must give the very same clip object; the name is the group, a
    // slash and the enum value's name.
    EXPECT_EQ(bank().Find("menu/CLICK"), bank().Get(MenuSoundIndex::CLICK));
    // With a clip found for each index above, an equal total leaves no room for extra entries that
    // no index reaches.
    EXPECT_EQ(bank().entries().size(), static_cast<std::size_t>(kMenuSoundIndexCount + kSoundIndexCount + kMusicIndexCount));
}

TEST_F(GameSoundSet, NoClipReachesFullScaleAndNoneIsSilent) {
    for (const SoundBankEntry& entry : bank().entries()) {
        const content::sound::ClipStats stats = ClipAnalysis::Measure(*entry.clip);
        EXPECT_FALSE(stats.clipped) << entry.name;
        EXPECT_LT(stats.peak, 0.99f) << entry.name;
        EXPECT_GT(stats.rms, ClipAnalysis::kSilentRms) << entry.name;
        // EnvelopeCorrelation relies on this rate: its window of 2205 frames is 50 ms only at
        // 44100 Hz.
        EXPECT_EQ(entry.clip->sampleRate(), 44100) << entry.name;
    }
}

TEST_F(GameSoundSet, LoopsJoinWithoutAJumpAndOneShotsStartAndEndInSilence) {
    std::vector<std::string> loops;
    for (const SoundBankEntry& entry : bank().entries()) {
        const content::sound::ClipStats stats = ClipAnalysis::Measure(*entry.clip);
        if (entry.loop) {
            loops.push_back(entry.name);
            // A loop may be loud at both ends, as long as going from its last sample to its first
            // is no audible jump. One-shots are held to near silence there instead.
            EXPECT_TRUE(ClipAnalysis::JoinsSmoothly(stats))
                << entry.name << ": join " << stats.joinStep << ", typical step " << stats.typicalStep;
            // The offset may lie on either side of zero, hence the absolute value.
            EXPECT_LE(std::fabs(stats.dcOffset), ClipAnalysis::kMaxLoopDcOffset) << entry.name;
        } else {
            const auto samples = entry.clip->samples();
            EXPECT_LE(std::abs(samples.front()), 64) << entry.name << " starts with a click";
            EXPECT_LE(std::abs(samples.back()), 64) << entry.name << " ends with a click";
        }
    }
    // The comparison depends on order, so this list follows the bank's entry order. Adding,
    // removing or moving a looping sound means changing it here too.
    const std::vector<std::string> expected = {"fighter/KI_CHARGE_LOOP", "music/MAIN", "music/BATTLE_0", "music/BATTLE_1",
                                               "music/BATTLE_2"};
    EXPECT_EQ(loops, expected);
}

// How alike two clips sound over their first seconds: the correlation of their left channels'
// loudness envelopes, 1 for the same music.
double EnvelopeCorrelation(const engine::AudioClip& a, const engine::AudioClip& b) {
    constexpr int kWindow = 2205;  // 50 ms
    // Only the stretch both clips have is compared, so neither is read past its end.
    const std::int64_t frames = std::min(a.frames(), b.frames());
    std::vector<double> ea, eb;
    // A last partial window is dropped: 5000 shared frames give windows at 0 and 2205, while one
    // at 4410 would need 6615 frames.
    for (std::int64_t start = 0; start + kWindow <= frames; start += kWindow) {
        double sa = 0, sb = 0;
        for (int i = 0; i < kWindow; ++i) {
            // Samples are interleaved, so multiplying by the channel count lands on the left
            // channel: frame 10 of a stereo clip is sample 20.
            sa += std::abs(a.samples()[(start + i) * a.channels()]);
            sb += std::abs(b.samples()[(start + i) * b.channels()]);
        }
        ea.push_back(sa);
        eb.push_back(sb);
    }
    // Loudness sums are never negative, so without removing the mean even opposite envelopes would
    // look alike: {1, 3} and {3, 1} give 0.6 as they are, but -1 once centred.
    auto centre = [](std::vector<double>& v) {
        double mean = 0;
        for (double x : v) mean += x;
        mean /= static_cast<double>(v.size());
        for (double& x : v) x -= mean;
    };
    centre(ea);
    centre(eb);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < ea.size(); ++i) {
        ab += ea[i] * eb[i];
        aa += ea[i] * ea[i];
        bb += eb[i] * eb[i];
    }
    // With no full window, or an envelope that never varies, this is 0/0, a NaN, and the caller's
    // less-than check then fails rather than passes.
    return ab / std::sqrt(aa * bb);
}

TEST_F(GameSoundSet, TheFourMusicLoopsDifferFromEachOther) {
    const MusicIndex tracks[] = {MusicIndex::MAIN, MusicIndex::BATTLE_0, MusicIndex::BATTLE_1, MusicIndex::BATTLE_2};
    for (MusicIndex a : tracks) {
        EXPECT_EQ(bank().Get(a)->channels(), 2);
        EXPECT_GT(bank().Get(a)->length(), 8.0) << MusicIndexName(a) << " is too short to be a piece of music";
        for (MusicIndex b : tracks) {
            // Takes each pair once and skips a track against itself, which would correlate at 1:
            // four tracks make six pairs.
            if (a >= b) continue;
            EXPECT_NE(bank().Get(a)->frames(), bank().Get(b)->frames());
            EXPECT_LT(EnvelopeCorrelation(*bank().Get(a), *bank().Get(b)), 0.5) << MusicIndexName(a) << " and " << MusicIndexName(b);
        }
    }
}

// A sound folder of the test's own, removed afterwards.
class SoundFolder {
public:
    // The process id keeps parallel test processes apart, the counter keeps folders within one
    // process apart.
    SoundFolder() : path_(std::filesystem::temp_directory_path() / fmt::format("auraduel-sound-{}-{}", ::getpid(), counter_++)) {
        std::filesystem::create_directories(path_);
    }
    ~SoundFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::filesystem::remove_all(path_, ec);
    }
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before a build reads it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }
    const std::filesystem::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

TEST(SoundBankErrors, MissingAndUnknownSoundsAreNamedAndTheRestIsMade) {
    SoundFolder folder;
    const std::string click =
        R"({"name": "CLICK", "layers": [{"wave": "sine", "frequency": 1000, "envelope": {"decay": 0.05, "sustain": 0}}]})";
    const std::string clack =
        R"({"name": "CLACK", "layers": [{"wave": "sine", "frequency": 900, "envelope": {"decay": 0.05, "sustain": 0}}]})";
    // Three kinds of trouble at once: menu.json has one known and one unknown sound, fighter.json
    // breaks off in the middle of its list, and music.json is not written at all.
    folder.Write("menu.json", "{\"sounds\": [" + click + ", " + clack + "]}");
    folder.Write("fighter.json", "{\"sounds\": [");
    // Has to exist before the build, or the error lines would be logged uncaptured.
    engine::LogCapture log;
    const content::sound::SoundBankBuild build = SoundBank::Build(folder.path());

    EXPECT_NE(build.bank.Get(MenuSoundIndex::CLICK), nullptr);
    EXPECT_EQ(build.bank.Get(MenuSoundIndex::BACK), nullptr);
    // Both texts must occur in the same error, so a file name in one line and a problem in another
    // do not count as a match.
    auto has = [&](const std::string& a, const std::string& b) {
        return std::any_of(build.errors.begin(), build.errors.end(), [&](const std::string& e) {
            return e.find(a) != std::string::npos && e.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("menu.json", "sound \"CLACK\" is not a MenuSoundIndex value"));
    EXPECT_TRUE(has("menu.json", "no sound is named \"BACK\""));
    EXPECT_TRUE(has("fighter.json", "not valid JSON"));
    EXPECT_TRUE(has("music.json", "cannot be read"));
    EXPECT_FALSE(has("fighter.json", "no sound is named")) << "an unreadable file should not list each sound again";
    // Each returned error is matched by one logged error, so the log neither repeats nor hides
    // any.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), static_cast<int>(build.errors.size()));
}

}  // namespace
