// The skeleton animation component: a skeleton on a game object, advanced by the game clock,
// telling its listeners what happens, and drawn in the world pass at the object's transform.
#include "engine/animation/SkeletonAnimation.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/animation/SkeletonLoader.h"
#include "engine/animation/support/TestSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FrameRenderer.h"

namespace {

using engine::AnimationNotice;
using engine::GameObject;
using engine::SkeletonAnimation;

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto o = std::make_unique<GameObject>("Fighter");
        anim = o->AddComponent<SkeletonAnimation>(data);
        engine::AnimationListener l;
        l.onStart = [this](const AnimationNotice& n) { Note(fmt::format("start {}", n.animation)); };
        l.onEvent = [this](const AnimationNotice& n) { Note(fmt::format("event {} of {}", n.event, n.animation)); };
        l.onComplete = [this](const AnimationNotice& n) { Note(fmt::format("complete {} {}", n.animation, n.loopCount)); };
        anim->AddListener(std::move(l));
        fighter = world.Adopt(std::move(o));
    }
    void Note(const std::string& what) { notes.push_back(fmt::format("{}: {}", engine::Time::frameCount(), what)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }
    int Slot(const char* name) const { return data->FindSlot(name); }

    engine::World world;
    std::shared_ptr<const engine::SkeletonData> data = animtest::LoadTestSkeleton();
    SkeletonAnimation* anim = nullptr;
    GameObject* fighter = nullptr;
    std::vector<std::string> notes;
};

TEST_F(SkeletonAnimationTest, PlaysOnTheGameClockWithEventsAndCompletionAtTheirFrames) {
    ASSERT_TRUE(anim->SetAnimation("swing", false));
    EXPECT_EQ(anim->animationName(), "swing");
    // "swing" lasts one second: Step at 0 and 1, Hit at 0.5; the game steps 1/30 s a frame.
    Frames(40);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"0: start swing", "1: event Step of swing", "15: event Hit of swing",
                                                     "30: event Step of swing", "30: complete swing 1"}));
    // Posed headless as it plays: the arm (set up pointing up) holds the end of its 90 degree
    // swing, pointing back.
    const engine::Affine2& arm = anim->skeleton()->boneWorld(data->FindBone("arm"));
    EXPECT_NEAR(arm.a, -1.f, 1e-5f);
    EXPECT_NEAR(arm.b, 0.f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, LoopingCompletesEveryPassAndAStoppedClockFreezesIt) {
    anim->SetAnimation("wave", true);  // half a second a pass
    Frames(30);
    const std::vector<std::string> got = TakeNotes();
    EXPECT_EQ(got, (std::vector<std::string>{"0: start wave", "15: complete wave 1", "30: complete wave 2"}));

    const double before = anim->state()->trackTime();
    engine::Time::SetTimeScale(0.f);
    Frames(20);
    EXPECT_TRUE(TakeNotes().empty());
    EXPECT_EQ(anim->state()->trackTime(), before);
    engine::Time::SetTimeScale(0.5f);
    Frames(30);  // half speed: one more pass in 30 frames
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"80: complete wave 3"});
}

TEST_F(SkeletonAnimationTest, SkinChangeAndSetupPoseTakeEffectAtOnce) {
    // "wave" opens the hand after 0.25 s; a non-looping animation then holds it open.
    anim->SetAnimation("wave", false);
    Frames(12);
    EXPECT_EQ(anim->skeleton()->slotAttachment(Slot("hand"))->name, "open");
    const engine::Attachment* plainBody = anim->skeleton()->slotAttachment(Slot("body"));

    // What the fighter does when it changes form: new skin, slots back to the setup pose.
    ASSERT_TRUE(anim->SetSkin("red"));
    anim->SetSlotsToSetupPose();
    EXPECT_EQ(anim->skinName(), "red");
    const engine::Attachment* redBody = anim->skeleton()->slotAttachment(Slot("body"));
    ASSERT_NE(redBody, nullptr);
    EXPECT_NE(redBody, plainBody);
    EXPECT_EQ(anim->skeleton()->slotAttachment(Slot("hand"))->name, "fist");
    EXPECT_EQ(anim->skeleton()->slotColor(Slot("hand")).w, 1.f);

    // The next animation starts from the new skin's setup pose, posed as the next frame asks for it.
    anim->SetAnimation("swing", false);
    Frames(1);
    EXPECT_EQ(anim->skeleton()->slotAttachment(Slot("hand"))->name, "fist");
    EXPECT_EQ(anim->skeleton()->slotAttachment(Slot("body")), redBody);
}

TEST_F(SkeletonAnimationTest, ASkinPlaysItsOwnVersionUnderTheNameAskedFor) {
    // The red skin shows "sway" where "wave" is asked for: the same length, looping the same way.
    ASSERT_TRUE(anim->SetSkin("red"));
    ASSERT_TRUE(anim->SetAnimation("wave", true));
    EXPECT_EQ(anim->animationName(), "wave");
    EXPECT_EQ(anim->state()->currentName(), "sway");
    Frames(9);  // 0.3 s into its pass: the arm (set up pointing up) turned by the stand-in's 45 degrees
    const engine::Affine2& arm = anim->skeleton()->boneWorld(data->FindBone("arm"));
    EXPECT_NEAR(arm.a, -std::sqrt(0.5f), 1e-3f);
    Frames(21);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"0: start sway", "15: complete sway 1", "30: complete sway 2"}));
    EXPECT_EQ(anim->animationName(), "wave");

    // An animation the skin has no stand-in for plays as it is; back on the default skin, so does "wave".
    anim->SetAnimation("swing", false);
    EXPECT_EQ(anim->state()->currentName(), "swing");
    ASSERT_TRUE(anim->SetSkin("default"));
    anim->SetAnimation("wave", true);
    EXPECT_EQ(anim->state()->currentName(), "wave");
    EXPECT_EQ(anim->animationName(), "wave");
}

TEST_F(SkeletonAnimationTest, UnknownNamesAndMissingDataAreReportedWithoutHarm) {
    anim->SetAnimation("swing", false);
    Frames(3);
    TakeNotes();
    engine::LogCapture log;
    EXPECT_FALSE(anim->SetAnimation("Atk_Nope", false));
    EXPECT_FALSE(anim->SetSkin("Fighter_Nope"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no animation named 'Atk_Nope'"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no skin named 'Fighter_Nope'"), 1);
    EXPECT_TRUE(log.Contains("skeleton 'test'"));
    // Nothing changed: the animation keeps playing in the old skin.
    EXPECT_EQ(anim->animationName(), "swing");
    EXPECT_EQ(anim->skinName(), "default");
    Frames(20);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"15: event Hit of swing"});

    // A component whose data never loaded says so for each call and otherwise does nothing.
    log.Clear();
    auto* empty = world.Adopt(std::make_unique<GameObject>("Dummy"))->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(empty->SetSkin("red"));
    EXPECT_FALSE(empty->SetAnimation("swing", true));
    empty->SetSlotsToSetupPose();
    EXPECT_EQ(empty->animationName(), "");
    EXPECT_EQ(empty->skinName(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "skeleton animation on \"Dummy\" has no skeleton data"), 3);
    Frames(2);
}

TEST_F(SkeletonAnimationTest, ListenersStaySubscribedAcrossANewSkeletonUntilRemoved) {
    int starts = 0;
    engine::AnimationListener l;
    l.onStart = [&](const AnimationNotice&) { ++starts; };
    const SkeletonAnimation::ListenerId id = anim->AddListener(std::move(l));
    ASSERT_TRUE(anim->SetSkeletonData(animtest::LoadTestSkeleton()));
    EXPECT_EQ(anim->animationName(), "");
    anim->SetAnimation("swing", false);
    EXPECT_EQ(starts, 1);
    anim->RemoveListener(id);
    anim->SetAnimation("wave", false);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"0: start swing", "0: start wave"}));
}

TEST(SkeletonAnimationData, LoadsEachFileOnceAndSharesItThroughResources) {
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    const auto first = SkeletonAnimation::LoadData("skeletons/humanoid");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SkeletonAnimation::LoadData("skeletons/humanoid"), first);
    EXPECT_EQ(engine::Resources::Find<engine::SkeletonData>("skeletons/humanoid"), first);

    engine::LogCapture log;
    EXPECT_EQ(SkeletonAnimation::LoadData("skeletons/nobody"), nullptr);
    EXPECT_TRUE(log.Contains("skeletons/nobody.json: cannot read the file"));
    engine::Resources::Clear();
}

// Names in content tables (a fighter's form, its skeleton) become file paths: none may leave
// the content folder, whatever sits outside it.
TEST(SkeletonAnimationData, NamesThatLeaveTheContentFolderAreRefused) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / fmt::format("auraduel-names-{}", ::getpid());
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch / "content" / "skeletons");
    std::filesystem::copy_file(std::filesystem::path(AURA_TEST_CONTENT_DIR) / "skeletons" / "humanoid.json",
                               scratch / "outside.json");
    std::filesystem::copy_file(std::filesystem::path(AURA_TEST_CONTENT_DIR) / "skeletons" / "humanoid.json",
                               scratch / "content" / "skeletons" / "inside.json");
    const std::filesystem::path previousRoot = engine::Resources::contentRoot();
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(scratch / "content");

    struct Case {
        std::string name;
        const char* why;
    };
    const std::vector<Case> refused = {
        {"../outside", "leaves the content folder"},
        {"skeletons/../../outside", "leaves the content folder"},
        {"../../../../etc/passwd", "leaves the content folder"},
        {(scratch / "outside").string(), "absolute path"},
        {"skeletons\\..\\..\\outside", "backslash"},
        {std::string("skeletons/inside\0x", 18), "NUL"},
    };
    for (const Case& c : refused) {
        engine::LogCapture log;
        EXPECT_EQ(SkeletonAnimation::LoadData(c.name), nullptr) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.why), 1) << c.name;
        EXPECT_EQ(engine::Resources::LoadJson(c.name), nullptr) << c.name;
        EXPECT_FALSE(engine::Resources::LoadText(c.name + ".json").has_value()) << c.name;
    }
    // Names inside the folder, even with a harmless "./", still load.
    EXPECT_NE(SkeletonAnimation::LoadData("skeletons/inside"), nullptr);
    EXPECT_NE(engine::Resources::LoadJson("./skeletons/inside"), nullptr);

    engine::Resources::Clear();
    engine::Resources::SetContentRoot(previousRoot);
    std::filesystem::remove_all(scratch);
}

TEST_F(SkeletonAnimationTest, DrawsInTheWorldPassMirroredByTheBodyTintedAndInSortingOrder) {
    auto cam = std::make_unique<GameObject>("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(10.f);  // 36 pixels per unit at 720
    world.Adopt(std::move(cam));
    auto front = std::make_unique<GameObject>("Front");
    auto* shape = front->AddComponent<engine::ShapeRenderer>();
    shape->SetColor(engine::Color(0.f, 0.f, 1.f));
    shape->SetSortingOrder(1);
    world.Adopt(std::move(front));

    // The fighter's body faces left through its parent's scale, as fighters do.
    auto body = std::make_unique<GameObject>("BODY");
    body->transform().SetPosition({4.f, 1.f, 0.f});
    body->transform().SetLocalScale({-1.f, 1.f, 1.f});
    GameObject* bodyObject = world.Adopt(std::move(body));
    fighter->transform().SetParent(&bodyObject->transform(), false);
    anim->SetColor(engine::Color(1.f, 1.f, 1.f, 0.5f));
    Frames(1);

    engine::RenderList list;
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    constexpr float kPixelsPerUnit = 36.f;
    // The red fist sits at skeleton (10, 5): mirrored to world (4 - 10, 1 + 5).
    glm::vec2 fist(0.f);
    int fistVertices = 0, firstBlue = -1, lastSkeleton = -1;
    for (std::size_t i = 0; i < list.vertices().size(); ++i) {
        const engine::RenderVertex& v = list.vertices()[i];
        if (v.r == 255 && v.g == 0 && v.b == 0) {
            fist += glm::vec2(v.x, v.y);
            ++fistVertices;
            EXPECT_EQ(v.a, 128);  // the half-transparent tint
        }
        if (v.b == 255 && v.r == 0 && firstBlue < 0) firstBlue = static_cast<int>(i);
        if (v.r == 255 && v.b != 255) lastSkeleton = static_cast<int>(i);
    }
    ASSERT_GT(fistVertices, 0);
    fist /= static_cast<float>(fistVertices);
    EXPECT_NEAR(fist.x, 640.f + (4.f - 10.f) * kPixelsPerUnit, 0.5f);
    EXPECT_NEAR(fist.y, 360.f - (1.f + 5.f) * kPixelsPerUnit, 0.5f);
    // Sorting order 0 draws before the shape's order 1.
    ASSERT_GE(firstBlue, 0);
    EXPECT_LT(lastSkeleton, firstBlue);
}

TEST_F(SkeletonAnimationTest, SpriteAttachmentsDrawTheirPictureAndAMissingOneIsReportedOnce) {
    nlohmann::json j = animtest::TestSkeletonJson();
    j["skins"]["default"]["glow"]["badge"] = nlohmann::json::parse(
        R"({"type": "sprite", "sprite": "UI/Badge", "width": 2, "height": 2})");
    j["slots"][2]["attachment"] = "badge";
    const auto loaded = engine::SkeletonLoader::LoadString(j.dump(), "badge.json");
    ASSERT_EQ(loaded.error, "");
    ASSERT_TRUE(anim->SetSkeletonData(loaded.data));
    auto cam = std::make_unique<GameObject>("Main Camera");
    cam->AddComponent<engine::Camera>();
    world.Adopt(std::move(cam));
    Frames(1);

    engine::LogCapture log;
    engine::RenderList list;
    for (int frame = 0; frame < 2; ++frame) engine::FrameRenderer::Build(list, 1280.f, 720.f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "sprite \"UI/Badge\", which is not registered"), 1);

    engine::Resources::Clear();
    auto texture = engine::Texture::Create("badge", 2, 2, std::vector<std::uint8_t>(16, 255));
    engine::Resources::Register<engine::Sprite>("UI/Badge", engine::Sprite::FromTexture(texture));
    ASSERT_TRUE(anim->SetSkeletonData(loaded.data));  // a new skeleton looks its pictures up again
    engine::FrameRenderer::Build(list, 1280.f, 720.f);
    int badgeQuads = 0;
    for (const engine::RenderBatch& b : list.batches()) badgeQuads += b.texture == texture.get() ? static_cast<int>(b.indexCount) / 6 : 0;
    EXPECT_EQ(badgeQuads, 1);
    engine::Resources::Clear();
}

}  // namespace
