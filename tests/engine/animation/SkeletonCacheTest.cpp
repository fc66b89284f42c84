// The skeleton kept in its loaded form: it reads back exactly as the JSON loads, a second load is
// served from the cache, and a cache file that is damaged, cut short, stale or of another format
// is never trusted: the JSON is loaded again and the file replaced.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/SkeletonCache.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/animation/support/TestSkeleton.h"
#include "engine/core/Log.h"
#include "engine/files/CacheFile.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/support/TempDataDirectory.h"

namespace {

using engine::SkeletonCache;
using engine::SkeletonData;

// Compared with exact equality and no tolerance: the cache has to give back the same values, not
// close ones. The checks are non-fatal, so one run reports each parameter that differs.
void ExpectSameCurve(const engine::Curve& a, const engine::Curve& b) {
    EXPECT_EQ(a.kind(), b.kind());
    EXPECT_EQ(a.x1(), b.x1());
    EXPECT_EQ(a.y1(), b.y1());
    EXPECT_EQ(a.x2(), b.x2());
    EXPECT_EQ(a.y2(), b.y2());
}

// One attachment with the slot and name id it is filed under. The pointer does not own the
// attachment, so the skin it came from must outlive the entry.
struct Filed {
    int slot;
    int nameId;
    const engine::Attachment* attachment;
};

// Flattens a skin into a list in the order ForEach visits it, so that two skins can be walked side
// by side by index. Comparing two such lists therefore also demands the same visiting order, not
// merely the same set of attachments.
std::vector<Filed> Attachments(const engine::Skin& skin) {
    std::vector<Filed> out;
    skin.ForEach([&](int slot, int nameId, const engine::Attachment& a) { out.push_back({slot, nameId, &a}); });
    return out;
}

// Every field the loader fills, compared one by one.
void ExpectSameSkeleton(const SkeletonData& a, const SkeletonData& b) {
    EXPECT_EQ(a.name(), b.name());
    // The size checks are fatal because the loop below indexes both lists with one counter; a
    // shorter second list would otherwise be read past its end. A fatal failure leaves this
    // function only: the calling test still runs on.
    ASSERT_EQ(a.bones().size(), b.bones().size());
    for (std::size_t i = 0; i < a.bones().size(); ++i) {
        const engine::BoneData& x = a.bones()[i];
        const engine::BoneData& y = b.bones()[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.parent, y.parent);
        EXPECT_EQ(x.setup.x, y.setup.x);
        EXPECT_EQ(x.setup.y, y.setup.y);
        EXPECT_EQ(x.setup.rotation, y.setup.rotation);
        EXPECT_EQ(x.setup.scaleX, y.setup.scaleX);
        EXPECT_EQ(x.setup.scaleY, y.setup.scaleY);
        EXPECT_EQ(x.length, y.length);
    }
    ASSERT_EQ(a.slots().size(), b.slots().size());
    for (std::size_t i = 0; i < a.slots().size(); ++i) {
        const engine::SlotData& x = a.slots()[i];
        const engine::SlotData& y = b.slots()[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.bone, y.bone);
        EXPECT_EQ(x.color, y.color);
        EXPECT_EQ(x.attachment, y.attachment);
        EXPECT_EQ(x.blend, y.blend);
    }
    EXPECT_EQ(a.eventNames(), b.eventNames());
    ASSERT_EQ(a.skins().size(), b.skins().size());
    for (std::size_t s = 0; s < a.skins().size(); ++s) {
        // Names the skin in the message of any failure in this pass of the loop, since the checks
        // below would otherwise show bare values.
        SCOPED_TRACE("skin " + a.skins()[s].name());
        EXPECT_EQ(a.skins()[s].name(), b.skins()[s].name());
        EXPECT_EQ(a.skins()[s].animationStandIns(), b.skins()[s].animationStandIns());
        const std::vector<Filed> xs = Attachments(a.skins()[s]);
        const std::vector<Filed> ys = Attachments(b.skins()[s]);
        ASSERT_EQ(xs.size(), ys.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const engine::Attachment& x = *xs[i].attachment;
            const engine::Attachment& y = *ys[i].attachment;
            EXPECT_EQ(xs[i].slot, ys[i].slot);
            EXPECT_EQ(xs[i].nameId, ys[i].nameId);
            EXPECT_EQ(x.name, y.name);
            EXPECT_EQ(x.type, y.type);
            ASSERT_EQ(x.mesh.vertices.size(), y.mesh.vertices.size());
            for (std::size_t v = 0; v < x.mesh.vertices.size(); ++v) {
                EXPECT_EQ(x.mesh.vertices[v].position, y.mesh.vertices[v].position);
                EXPECT_EQ(x.mesh.vertices[v].color, y.mesh.vertices[v].color);
            }
            EXPECT_EQ(x.mesh.indices, y.mesh.indices);
            EXPECT_EQ(x.sprite, y.sprite);
            // Compared byte for byte, which is stricter than ==: a float of 0 and one of -0 would
            // count as different here.
            EXPECT_EQ(0, std::memcmp(&x.spriteQuad, &y.spriteQuad, sizeof x.spriteQuad));
            EXPECT_EQ(x.spriteColor, y.spriteColor);
        }
    }
    ASSERT_EQ(a.animations().size(), b.animations().size());
    for (std::size_t n = 0; n < a.animations().size(); ++n) {
        const engine::Animation& x = a.animations()[n];
        const engine::Animation& y = b.animations()[n];
        SCOPED_TRACE("animation " + x.name());
        EXPECT_EQ(x.name(), y.name());
        EXPECT_EQ(x.duration(), y.duration());
        EXPECT_EQ(x.mixIn(), y.mixIn());
        ASSERT_EQ(x.timelines().size(), y.timelines().size());
        for (std::size_t t = 0; t < x.timelines().size(); ++t) {
            const engine::Animation::Timeline& p = x.timelines()[t];
            const engine::Animation::Timeline& q = y.timelines()[t];
            EXPECT_EQ(p.property, q.property);
            EXPECT_EQ(p.target, q.target);
            ASSERT_EQ(p.keys.size(), q.keys.size());
            // Key times, values and curves are compared pairwise, so keys that come back in
            // another order fail even if none is missing.
            for (std::size_t k = 0; k < p.keys.size(); ++k) {
                EXPECT_EQ(p.keys[k].time, q.keys[k].time);
                EXPECT_EQ(p.keys[k].value, q.keys[k].value);
                ExpectSameCurve(p.keys[k].curve, q.keys[k].curve);
            }
        }
        ASSERT_EQ(x.attachmentTimelines().size(), y.attachmentTimelines().size());
        for (std::size_t t = 0; t < x.attachmentTimelines().size(); ++t) {
            const engine::Animation::AttachmentTimeline& p = x.attachmentTimelines()[t];
            const engine::Animation::AttachmentTimeline& q = y.attachmentTimelines()[t];
            EXPECT_EQ(p.slot, q.slot);
            ASSERT_EQ(p.keys.size(), q.keys.size());
            for (std::size_t k = 0; k < p.keys.size(); ++k) {
                EXPECT_EQ(p.keys[k].time, q.keys[k].time);
                EXPECT_EQ(p.keys[k].nameId, q.keys[k].nameId);
            }
        }
        ASSERT_EQ(x.events().size(), y.events().size());
        for (std::size_t e = 0; e < x.events().size(); ++e) {
            EXPECT_EQ(x.events()[e].time, y.events()[e].time);
            EXPECT_EQ(x.events()[e].event, y.events()[e].event);
        }
    }
}

// A skeleton file of its own and a cache folder of its own, the previous folder restored after.
class SkeletonCacheTest : public ::testing::Test {
protected:
    // The old folder is read before the new one is set, or TearDown would have nothing to go back
    // to. The cache folder is named here but not created, which lets a test tell whether a load
    // wrote to it. json_ keeps the very text written to the file, because the tests work out the
    // cache key from that text.
    void SetUp() override {
        was_ = engine::CacheFile::Folder();
        engine::CacheFile::SetFolder(dir_ / "cache");
        json_ = animtest::TestSkeletonJson().dump(1);
        dir_.WriteRaw("test.json", json_);
        file_ = dir_ / "test.json";
    }
    // The cache folder is a static setting that outlives the fixture, so it is put back before
    // dir_ is destroyed along with the fixture's members.
    void TearDown() override { engine::CacheFile::SetFolder(was_); }

    // Loads the text directly, past the cache, as the reference to compare against. Callers
    // dereference the result at once, so the JSON passed in has to be one that loads.
    std::shared_ptr<const SkeletonData> FromJson(const std::string& json) {
        const engine::SkeletonLoadResult r = engine::SkeletonLoader::LoadString(json, file_.string());
        EXPECT_EQ(r.error, "");
        return r.data;
    }
    // The raw bytes of the cache file belonging to file_, under whatever cache folder is set at
    // the time of the call.
    std::string Kept() const { return engine::DataDirectory::ReadAll(SkeletonCache::FileFor(file_)).data; }
    // Puts the given bytes where the next LoadFile of file_ looks for its cache file, replacing
    // what was there.
    void Keep(const std::string& bytes) const {
        ASSERT_TRUE(engine::DataDirectory::WriteAtomic(SkeletonCache::FileFor(file_), bytes).ok);
    }

    test::TempDataDirectory dir_;
    std::filesystem::path was_;
    std::filesystem::path file_;
    std::string json_;
};

TEST(SkeletonCacheForm, TheShippedAndTheTestSkeletonReadBackFieldForField) {
    const engine::SkeletonLoadResult shipped =
        engine::SkeletonLoader::LoadFile(std::string(AURA_TEST_CONTENT_DIR) + "/skeletons/humanoid.json");
    ASSERT_EQ(shipped.error, "");
    for (const std::shared_ptr<const SkeletonData>& data : {shipped.data, animtest::LoadTestSkeleton()}) {
        SCOPED_TRACE(data->name());
        std::string why;
        // The key is arbitrary since no file is involved, but both calls must use the same one:
        // Decode refuses data sealed under a key other than the one it is asked for.
        const std::shared_ptr<const SkeletonData> back = SkeletonCache::Decode(SkeletonCache::Encode(7, *data), 7, why);
        ASSERT_NE(back, nullptr) << why;
        ExpectSameSkeleton(*data, *back);
    }
}

TEST_F(SkeletonCacheTest, TheFirstLoadKeepsTheSkeletonAndTheNextIsServedFromTheCache) {
    const engine::SkeletonLoadResult first = SkeletonCache::LoadFile(file_);
    ASSERT_EQ(first.error, "");
    // The reference skeleton is a temporary, which lives until the end of this statement and so
    // through the whole comparison.
    ExpectSameSkeleton(*FromJson(json_), *first.data);
    ASSERT_TRUE(engine::DataDirectory::Exists(SkeletonCache::FileFor(file_)));

    // A cache file of other data under this JSON's key: what the next load gives shows
    // where it came from.
    std::string renamed = json_;
    // Six characters, quotes included, give way to six others at the first match, which has to be
    // the skeleton's name for the last check to hold.
    renamed.replace(renamed.find("\"test\""), 6, "\"kept\"");
    // The key is that of the unchanged json_, so the load accepts the file as current. Had the
    // JSON been parsed instead, the name would come back as "test" and not "kept".
    Keep(SkeletonCache::Encode(SkeletonCache::Key(json_), *FromJson(renamed)));
    const engine::SkeletonLoadResult second = SkeletonCache::LoadFile(file_);
    ASSERT_EQ(second.error, "");
    EXPECT_EQ(second.data->name(), "kept");
}

TEST_F(SkeletonCacheTest, WithoutACacheFolderTheJsonIsReadAndNothingIsKept) {
    // An empty path switches the cache off.
    engine::CacheFile::SetFolder({});
    const engine::SkeletonLoadResult r = SkeletonCache::LoadFile(file_);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.data->name(), "test");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "cache"));
}

TEST_F(SkeletonCacheTest, ADamagedStaleOrForeignCacheFileIsLoadedAgainAndReplaced) {
    const std::uint64_t key = SkeletonCache::Key(json_);
    const std::string good = SkeletonCache::Encode(key, *FromJson(json_));
    // The body is what lies between the front part and the last 8 bytes. With a magic of M bytes
    // and a file of N, it starts at M + 12 and is N - M - 20 bytes long. It is cut out because
    // Seal adds its own frame around what it is given.
    const std::size_t header = std::strlen(SkeletonCache::kMagic) + 4 + 8;
    const std::string body = good.substr(header, good.size() - header - 8);
    std::string flipped = good;
    // An exclusive or with a single set bit changes exactly that bit, so the byte differs from the
    // original whatever its value was.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    std::string foreignMagic = good;
    foreignMagic[0] = 'X';
    std::string edited = json_;
    edited.replace(edited.find("\"test\""), 6, "\"edit\"");
    struct Case {
        const char* what;
        std::string file;
        const char* why;
    };
    // The first cases spoil the file as a whole. The last two are sealed again after the body was
    // changed, so their checksum matches and the fault has to be found while reading the body. The
    // one from an earlier JSON is intact too, and differs by its key.
    const Case cases[] = {
        {"a flipped bit", flipped, "checksum"},
        {"cut short by a byte", good.substr(0, good.size() - 1), "checksum"},
        {"cut in half", good.substr(0, good.size() / 2), "checksum"},
        {"empty", "", "not a cache file"},
        {"another kind of file", foreignMagic, "not a cache file"},
        {"another format version", engine::CacheFile::Seal(SkeletonCache::kMagic, SkeletonCache::kFormatVersion + 1, key, body),
         "another format"},
        {"made from an earlier JSON", SkeletonCache::Encode(SkeletonCache::Key(edited), *FromJson(edited)), "other sources"},
        {"sealed whole but cut inside", engine::CacheFile::Seal(SkeletonCache::kMagic, SkeletonCache::kFormatVersion, key,
                                                               body.substr(0, body.size() / 3)),
         "do not fit together"},
        {"sealed with bytes after the end", engine::CacheFile::Seal(SkeletonCache::kMagic, SkeletonCache::kFormatVersion, key,
                                                                   body + "tail"),
         "bytes after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keep(c.file);
        // Opened anew for each case, after the bad file is in place, so the count of 1 covers this
        // load alone. The reason is logged as information, not as an error, because the load
        // itself succeeds.
        engine::LogCapture log;
        const engine::SkeletonLoadResult r = SkeletonCache::LoadFile(file_);
        ASSERT_EQ(r.error, "");
        ExpectSameSkeleton(*FromJson(json_), *r.data);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, c.why), 1);
        // Replaced by a good one: read back whole, it is the skeleton again.
        std::string why;
        // Decoding the bytes on disk directly shows that the file was rewritten: the one put there
        // by Keep would be refused under this key.
        const std::shared_ptr<const SkeletonData> kept = SkeletonCache::Decode(Kept(), key, why);
        ASSERT_NE(kept, nullptr) << why;
        EXPECT_EQ(kept->name(), "test");
    }
}

// Each shortened body gets a fresh, matching seal, so the refusal must come from the body's own
// reading. Cuts fall at 0, 7, 14 and so on, starting with an empty body and stopping short of the
// full length, where decoding would rightly succeed.
TEST_F(SkeletonCacheTest, ABodyCutAnywhereAndSealedAgainIsRefused) {
    const std::uint64_t key = SkeletonCache::Key(json_);
    const std::string good = SkeletonCache::Encode(key, *FromJson(json_));
    const std::size_t header = std::strlen(SkeletonCache::kMagic) + 4 + 8;
    const std::string body = good.substr(header, good.size() - header - 8);
    for (std::size_t cut = 0; cut < body.size(); cut += 7) {
        std::string why;
        const std::string sealed =
            engine::CacheFile::Seal(SkeletonCache::kMagic, SkeletonCache::kFormatVersion, key, body.substr(0, cut));
        EXPECT_EQ(SkeletonCache::Decode(sealed, key, why), nullptr) << "cut at " << cut;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(SkeletonCacheTest, AFaultyJsonIsNotKeptAndReportsItsErrorOnEveryLoad) {
    nlohmann::json bad = animtest::TestSkeletonJson();
    bad["bones"][1]["parent"] = "nobody";
    dir_.WriteRaw("test.json", bad.dump());
    // Two loads, because a failure that had been kept by the first would show in the second as a
    // different result. No cache file exists beforehand, so one found after the loop could only
    // come from them.
    for (int load = 0; load < 2; ++load) {
        const engine::SkeletonLoadResult r = SkeletonCache::LoadFile(file_);
        EXPECT_EQ(r.data, nullptr);
        EXPECT_NE(r.error.find("test.json: bones[1].parent: no bone 'nobody' before this one"), std::string::npos) << r.error;
    }
    EXPECT_FALSE(engine::DataDirectory::Exists(SkeletonCache::FileFor(file_)));
    EXPECT_NE(SkeletonCache::LoadFile(dir_ / "missing.json").error.find("missing.json: cannot read the file"), std::string::npos);
}

TEST_F(SkeletonCacheTest, TwoContentFoldersKeepTheirSkeletonsApart) {
    // Both skeletons have the same file name and, as the next check shows for one of them, go into
    // the one cache folder, so the folder they come from has to count in the cache file's name.
    // Neither source file needs to exist for this.
    EXPECT_NE(SkeletonCache::FileFor(dir_ / "a" / "humanoid.json"), SkeletonCache::FileFor(dir_ / "b" / "humanoid.json"));
    EXPECT_EQ(SkeletonCache::FileFor(dir_ / "a" / "humanoid.json").parent_path(), dir_ / "cache");
}

}  // namespace
