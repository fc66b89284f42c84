// The synthesized sound bank kept in the cache folder: the next start reads it back instead of
// synthesizing, and a kept file that is damaged, cut short, of another format or made from other
// sounds is never trusted: the bank is made again and the file replaced.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/files/CacheFile.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/support/TempDataDirectory.h"
#include "game/content/sound/SoundBankCache.h"

namespace {

using content::sound::SoundBank;
using content::sound::SoundBankBuild;
using content::sound::SoundBankCache;

// SetUp, FileFor, Key and each cache build in these tests take this same list: a key or path made
// from another list would not match the file being tampered with.
constexpr const char* kMenu[] = {"menu.json"};
const std::filesystem::path kSoundDir = std::filesystem::path(AURA_TEST_CONTENT_DIR) / "sound";

// The ASSERTs end only this helper, not the calling test, but they stop it before it indexes
// entries or samples that one bank lacks.
void ExpectSameBank(const SoundBank& a, const SoundBank& b) {
    ASSERT_EQ(a.entries().size(), b.entries().size());
    for (std::size_t i = 0; i < a.entries().size(); ++i) {
        const auto& x = a.entries()[i];
        const auto& y = b.entries()[i];
        SCOPED_TRACE(x.name);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.loop, y.loop);
        EXPECT_EQ(x.clip->channels(), y.clip->channels());
        EXPECT_EQ(x.clip->sampleRate(), y.clip->sampleRate());
        ASSERT_EQ(x.clip->samples().size(), y.clip->samples().size());
        // std::equal with three iterators reads as many samples from the second clip as the first
        // has, so the size check above has to come first.
        EXPECT_TRUE(std::equal(x.clip->samples().begin(), x.clip->samples().end(), y.clip->samples().begin()));
    }
}

class SoundBankCacheTest : public ::testing::Test {
protected:
    // The reference bank comes from SoundBank::Build directly, so it owes nothing to the cache,
    // and the cache folder is still untouched when a test body starts.
    void SetUp() override {
        was_ = engine::CacheFile::Folder();
        engine::CacheFile::SetFolder(dir_ / "cache");
        fresh_ = SoundBank::Build(kSoundDir, kMenu);
        ASSERT_TRUE(fresh_.errors.empty());
        ASSERT_FALSE(fresh_.bank.entries().empty());
    }
    // Runs even after a fatal failure in SetUp or the test body, and before dir_ is destroyed, so
    // later tests do not inherit a folder that belonged to this one.
    void TearDown() override { engine::CacheFile::SetFolder(was_); }

    std::filesystem::path File() const { return SoundBankCache::FileFor(kMenu); }
    std::string Kept() const { return engine::DataDirectory::ReadAll(File()).data; }
    void Keep(const std::string& bytes) const { ASSERT_TRUE(engine::DataDirectory::WriteAtomic(File(), bytes).ok); }
    // The body of a kept file, between its seal's header and its checksum.
    static std::string Body(const std::string& file) {
        // Precondition: the file holds at least the magic, 12 more header bytes and the 8 byte
        // checksum. For a magic of m bytes and a file of n, the body is n - m - 20 bytes. A file
        // shorter than the header makes substr throw.
        const std::size_t header = std::strlen(SoundBankCache::kMagic) + 4 + 8;
        return file.substr(header, file.size() - header - 8);
    }

    test::TempDataDirectory dir_;
    std::filesystem::path was_;
    SoundBankBuild fresh_;
};

TEST_F(SoundBankCacheTest, TheFirstBuildKeepsTheBankAndTheNextReadsItBack) {
    const SoundBankBuild first = SoundBankCache::Build(kSoundDir, kMenu);
    ASSERT_TRUE(first.errors.empty());
    ExpectSameBank(fresh_.bank, first.bank);
    ASSERT_TRUE(engine::DataDirectory::Exists(File()));

    // The last sample of the last clip changed and the file sealed again under the right key:
    // the next build hands out the changed sample, so it came from the file.
    const std::uint64_t key = SoundBankCache::Key(kSoundDir, kMenu);
    std::string body = Body(Kept());
    // XOR with a nonzero mask changes the byte whatever it held: 0x00 becomes 0x40, 0x41 becomes
    // 0x01.
    body[body.size() - 1] = static_cast<char>(body[body.size() - 1] ^ 0x40);
    // Sealing again gives the altered body a matching checksum. Written back unsealed, it would be
    // refused like the flipped bit in the next test, and the build would synthesize.
    Keep(engine::CacheFile::Seal(SoundBankCache::kMagic, SoundBankCache::kFormatVersion, key, body));
    const SoundBankBuild second = SoundBankCache::Build(kSoundDir, kMenu);
    const auto& last = fresh_.bank.entries().back().clip->samples();
    const auto& read = second.bank.entries().back().clip->samples();
    ASSERT_EQ(read.size(), last.size());
    EXPECT_NE(read.back(), last.back());
    // Leaves out the altered last sample; the others must come back exactly as synthesized.
    EXPECT_TRUE(std::equal(last.begin(), last.end() - 1, read.begin()));
}

TEST_F(SoundBankCacheTest, ADamagedOrForeignFileIsMadeAgainAndReplaced) {
    ASSERT_TRUE(SoundBankCache::Build(kSoundDir, kMenu).errors.empty());
    // Also the expected content after each repair, which works only because building the same
    // sounds again writes the same bytes.
    const std::string good = Kept();
    const std::uint64_t key = SoundBankCache::Key(kSoundDir, kMenu);
    std::string flipped = good;
    flipped[good.size() / 3] = static_cast<char>(flipped[good.size() / 3] ^ 0x01);
    struct Case {
        const char* what;
        std::string file;
        const char* why;
    };
    // The first three files fail as a whole. The last three are properly sealed, so the checksum
    // passes and the version, the key or the body's own lengths must give them away.
    const Case cases[] = {
        {"a flipped bit", flipped, "checksum"},
        {"cut short", good.substr(0, good.size() - 100), "checksum"},
        {"empty", "", "not a cache file"},
        {"another format version",
         engine::CacheFile::Seal(SoundBankCache::kMagic, SoundBankCache::kFormatVersion + 1, key, Body(good)), "another format"},
        {"made from other sounds or by another synthesizer",
         engine::CacheFile::Seal(SoundBankCache::kMagic, SoundBankCache::kFormatVersion, key + 1, Body(good)), "other sources"},
        {"sealed whole but a clip cut short",
         engine::CacheFile::Seal(SoundBankCache::kMagic, SoundBankCache::kFormatVersion, key, Body(good).substr(0, 64)),
         "cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keep(c.file);
        // A new capture for each case, so the count of one below cannot include a line logged for
        // an earlier case.
        engine::LogCapture log;
        const SoundBankBuild again = SoundBankCache::Build(kSoundDir, kMenu);
        ASSERT_TRUE(again.errors.empty());
        ExpectSameBank(fresh_.bank, again.bank);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, c.why), 1);
        EXPECT_EQ(Kept(), good) << "the file is replaced by a good one";
    }
}

TEST_F(SoundBankCacheTest, WithoutACacheFolderTheBankIsSynthesizedAndNothingIsKept) {
    // An empty path turns keeping off; TearDown still puts the earlier folder back.
    engine::CacheFile::SetFolder({});
    const SoundBankBuild build = SoundBankCache::Build(kSoundDir, kMenu);
    ASSERT_TRUE(build.errors.empty());
    ExpectSameBank(fresh_.bank, build.bank);
    // This is the folder SetUp named. Nothing has created it, since the reference bank was built
    // without the cache.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "cache"));
}

}  // namespace
