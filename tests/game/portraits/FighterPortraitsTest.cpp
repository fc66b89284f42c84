// The fighters' pictures: drawn from their skins only when first loaded, at the sizes the menus
// lay out, showing the fighter where each kind of picture should.
#include "game/content/portraits/FighterPortraits.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace {

using content::FighterPortraits;

// Clear runs before Install, so nothing an earlier test loaded can answer a later Load. It leaves
// the registry without a skeleton, which a test must load or register for itself.
void InstallPortraits() {
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    FighterPortraits::Install();
}

// The pictures of a game that has already read the fighters' skeleton (it is large: the tests
// read it once).
class FighterPortraitsTest : public ::testing::Test {
protected:
    // Runs once before the first test of this fixture. The skeleton is loaded through the engine,
    // then held in a static pointer so that it outlives the Clear in each SetUp and TearDown.
    static void SetUpTestSuite() {
        InstallPortraits();
        engine::SkeletonAnimation::LoadData(FighterPortraits::kSkeleton);
        skeleton_ = engine::Resources::Find<engine::SkeletonData>(FighterPortraits::kSkeleton);
    }
    // Lets go of the skeleton after the last test instead of holding it until the program ends.
    static void TearDownTestSuite() { skeleton_.reset(); }
    void SetUp() override {
        // This clears the registry, so the skeleton has to be registered after it, not before.
        InstallPortraits();
        // Stops here if the suite's one load failed. A fatal failure in SetUp keeps the test body
        // from running, so a missing skeleton isn't mistaken for a drawing error.
        ASSERT_NE(skeleton_, nullptr);
        engine::Resources::Register<engine::SkeletonData>(FighterPortraits::kSkeleton, skeleton_);
    }
    void TearDown() override { engine::Resources::Clear(); }

    static inline std::shared_ptr<engine::SkeletonData> skeleton_;

    // Pixels lie row by row, four bytes each, with alpha as the fourth. In a picture 10 wide, x 3
    // and y 2 give (2 * 10 + 3) * 4 + 3 = byte 95. The coordinates aren't checked, so callers must
    // stay inside the picture.
    static std::uint8_t AlphaAt(const engine::Texture& t, int x, int y) {
        return t.pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4 + 3];
    }
    // Share of the picture's pixels that are mostly opaque.
    static float Coverage(const engine::Texture& t) {
        // Alpha must be above 128 to count, so faint edge pixels are left out. 30 such pixels in a
        // 10 by 10 picture give 0.3.
        int opaque = 0;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x) opaque += AlphaAt(t, x, y) > 128 ? 1 : 0;
        }
        return static_cast<float>(opaque) / static_cast<float>(t.width() * t.height());
    }
};

// A plain test rather than a fixture one, because the fixture registers the skeleton in advance.
// Here the skeleton serves as the sign of work done: absent after Install, present once the first
// picture has been loaded.
TEST(FighterPortraits, InstallingDrawsNothingUntilAPictureIsAskedFor) {
    InstallPortraits();
    EXPECT_EQ(engine::Resources::Find<engine::SkeletonData>(FighterPortraits::kSkeleton), nullptr);
    ASSERT_NE(engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/PellOstrow"), nullptr);
    EXPECT_NE(engine::Resources::Find<engine::SkeletonData>(FighterPortraits::kSkeleton), nullptr);
    engine::Resources::Clear();
}

TEST_F(FighterPortraitsTest, PicturesAreDrawnOnFirstLoadAtTheirSizesAndKept) {

    struct Case {
        std::string path;
        int width, height;
    };
    const Case cases[] = {
        {"UI/MenuAvatar/TavrenHale", FighterPortraits::kAvatarSize, FighterPortraits::kAvatarSize},
        {"UI/Intro/TavrenHale", FighterPortraits::kIntroWidth, FighterPortraits::kIntroHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::shared_ptr<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture()->width(), c.width);
        EXPECT_EQ(sprite->texture()->height(), c.height);
        // The sprite's rect has to span its whole texture, with no padding or cropping.
        EXPECT_FLOAT_EQ(sprite->rect().width, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(sprite->rect().height, static_cast<float>(c.height));
        EXPECT_EQ(engine::Resources::Load<engine::Sprite>(c.path), sprite);  // drawn once, kept while shown
    }
}

TEST_F(FighterPortraitsTest, APictureNobodyShowsStaysAmongTheLastFewAskedForAndIsThenLetGo) {
    std::shared_ptr<engine::Sprite> avatar = engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/TavrenHale");
    ASSERT_NE(avatar, nullptr);
    // A weak pointer watches the sprite without keeping it alive, so expired() tells whether the
    // registry still holds it.
    const std::weak_ptr<engine::Sprite> shown = avatar;
    avatar.reset();
    EXPECT_FALSE(shown.expired());
    // Asking again gives the same object. The pointers made in this line are gone when it ends, so
    // the registry is again the only owner.
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/TavrenHale"), shown.lock());

    const char* const others[] = {"MirelleDacre", "OskanBrael", "VeyraQuell", "HalvikStone",
                                  "Brannock",     "SableIthra", "Corvane",    "IdraMarrak"};
    // Pushing the first avatar out takes as many newer pictures as the registry keeps. If that
    // number changes, the build stops here until the list of names is adjusted to match.
    static_assert(std::size(others) == engine::Resources::kRecentlyUsed);
    for (const char* other : others) ASSERT_NE(engine::Resources::Load<engine::Sprite>(std::string("UI/MenuAvatar/") + other), nullptr);
    EXPECT_TRUE(shown.expired());
    // Loading after the release draws the picture again, and it must come out at the usual size.
    const std::shared_ptr<engine::Sprite> again = engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/TavrenHale");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture()->width(), FighterPortraits::kAvatarSize);
}

TEST_F(FighterPortraitsTest, TheAvatarFramesTheHeadAndTheIntroTheWholeFigure) {
    const auto avatar = engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/OskanBrael");
    const auto intro = engine::Resources::Load<engine::Sprite>("UI/Intro/OskanBrael");
    ASSERT_TRUE(avatar && intro);
    const engine::Texture& a = *avatar->texture();
    const engine::Texture& i = *intro->texture();
    // Transparent around the figure, for the menus' own backgrounds.
    EXPECT_EQ(AlphaAt(a, 0, 0), 0);
    EXPECT_EQ(AlphaAt(a, a.width() - 1, 0), 0);
    EXPECT_EQ(AlphaAt(i, 0, 0), 0);
    EXPECT_EQ(AlphaAt(i, i.width() - 1, i.height() - 1), 0);
    // The head fills the avatar's middle; the full figure is slim in its tall frame.
    EXPECT_EQ(AlphaAt(a, a.width() / 2, a.height() / 2), 255);
    EXPECT_GT(Coverage(a), 0.3f);
    // The lower bound rules out a nearly empty frame and the upper one a figure that is too wide
    // or cropped to a close view.
    EXPECT_GT(Coverage(i), 0.12f);
    EXPECT_LT(Coverage(i), 0.6f);
    // Feet near the bottom edge, hair near the top: the figure spans the frame's height.
    auto rowHasInk = [&](int y) {
        // A row counts as inked as soon as one of its pixels is mostly opaque.
        for (int x = 0; x < i.width(); ++x) {
            if (AlphaAt(i, x, y) > 128) return true;
        }
        return false;
    };
    // Multiplying before dividing keeps the integer result useful: a height of 1000 gives rows 90,
    // 910 and 20. The first two must cross the figure, while the last must lie in the empty
    // margin.
    EXPECT_TRUE(rowHasInk(i.height() * 9 / 100));
    EXPECT_TRUE(rowHasInk(i.height() * 91 / 100));
    EXPECT_FALSE(rowHasInk(i.height() * 2 / 100));
}

TEST_F(FighterPortraitsTest, EachFighterGetsItsOwnPicture) {
    const auto a = engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/TavrenHale");
    const auto b = engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/Vorhaal");
    ASSERT_TRUE(a && b);
    const auto pa = a->texture()->pixels(), pb = b->texture()->pixels();
    // The loop below indexes both pictures with one counter, so their sizes must agree first.
    ASSERT_EQ(pa.size(), pb.size());
    std::size_t different = 0;
    // Steps one pixel at a time and compares only its first two bytes, so a pixel that differs
    // just in its third byte or in alpha isn't counted.
    for (std::size_t k = 0; k < pa.size(); k += 4) different += (pa[k] != pb[k] || pa[k + 1] != pb[k + 1]) ? 1 : 0;
    // Bytes divided by 4 give pixels, and by 5 a fifth of them. A picture of 100 by 100 has 40000
    // bytes, so more than 2000 pixels must differ.
    EXPECT_GT(different, pa.size() / 4 / 5);
}

TEST_F(FighterPortraitsTest, AnImageNoFighterHasIsReportedOnceAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/NoSuchFighter"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UI/MenuAvatar/NoSuchFighter"), 1);
    // The first message also contains the name searched for below, so it has to be cleared or the
    // count would be 2.
    log.Clear();
    EXPECT_EQ(FighterPortraits::Draw(FighterPortraits::Kind::Intro, "NoSuchFighter"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NoSuchFighter"), 1);
}

}  // namespace

namespace {

// A form's avatar is drawn from its own skin: the HUD portrait changes with a transformation,
// while the first form's picture is the fighter's avatar; a skin the skeleton lacks draws nothing.
TEST_F(FighterPortraitsTest, AFormsAvatarIsDrawnFromItsSkin) {
    // The plain avatar is the reference for both form pictures, which are loaded from another
    // folder by skin name.
    const auto base = engine::Resources::Load<engine::Sprite>("UI/MenuAvatar/TavrenHale");
    const auto first = engine::Resources::Load<engine::Sprite>(std::string(FighterPortraits::kFormAvatarFolder) + "TavrenHale");
    const auto ascended =
        engine::Resources::Load<engine::Sprite>(std::string(FighterPortraits::kFormAvatarFolder) + "TavrenHale_Ascended");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(ascended, nullptr);
    EXPECT_EQ(ascended->texture()->width(), FighterPortraits::kAvatarSize);
    // Compares contents, since two paths may give two sprite objects with equal pixels. Passing
    // both ends to std::equal makes pictures of different length unequal instead of reading past
    // the shorter one.
    const auto same = [](const engine::Sprite& a, const engine::Sprite& b) {
        const auto pa = a.texture()->pixels(), pb = b.texture()->pixels();
        return std::equal(pa.begin(), pa.end(), pb.begin(), pb.end());
    };
    EXPECT_TRUE(same(*first, *base)) << "the first form is the fighter's own avatar";
    EXPECT_FALSE(same(*ascended, *base)) << "the next form looks different";
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>(std::string(FighterPortraits::kFormAvatarFolder) + "NoSuchSkin"), nullptr);
}

}  // namespace
