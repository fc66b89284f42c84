/*
 * Checks how SpawnPool builds, hands out, takes back and forgets instances, and how PoolManager
 * finds pools by name. Most tests register a small two-object effect, spawn and despawn it, and
 * compare three witnesses: the number of builds, the pool's own counts, and a shared journal of
 * component hooks. Time passes only when a test steps the world, so delayed returns can be counted
 * in frames. The later tests cover refusals, scene changes and the lifetime of pools, where a
 * pointer to a pool may outlive the pool itself.
 */
#include "engine/pool/SpawnPool.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"

namespace engine {
namespace {

// Writes every hook it receives, tagged with its object's name, into a shared journal.
class Journal : public Component {
public:
    // The journal is borrowed, so the vector must outlive this component, including any hooks it
    // gets during destruction.
    explicit Journal(std::vector<std::string>* out) : out_(out) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnSpawned() override { Note("OnSpawned"); }
    void OnDespawned() override { Note("OnDespawned"); }

private:
    // Tagging with the object's name lets one journal show the order across root and child.
    void Note(const char* what) { out_->push_back(gameObject().name() + "." + what); }
    std::vector<std::string>* out_;
};

class SpawnPoolTest : public ::testing::Test {
protected:
    // A spark effect: a root at a fixed pose with a child; counts how often it is built.
    Prefab Spark() {
        // The builder captures the fixture, so the prefab must not be used after the test ends.
        // Each run of the builder raises builds, which is how the tests tell a new instance from a
        // reused one.
        return Prefab("Spark", [this] {
            ++builds;
            auto root = std::make_unique<GameObject>("Spark");
            // A height other than zero lets a test tell the template's own pose from a plain reset
            // to the origin.
            root->transform().SetLocalPosition({0.f, 5.f, 0.f});
            root->AddComponent<Journal>(&journal);
            root->AddChild("Glow")->AddComponent<Journal>(&journal);
            return root;
        });
    }
    // The tests count 30 of these frames to one second at normal time scale.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }

    // Before the world: its objects write to the journal while the world winds down.
    std::vector<std::string> journal;
    int builds = 0;
    World world;
};

TEST_F(SpawnPoolTest, PreloadBuildsInactiveInstancesThatSpawnReuses) {
    SpawnPool* pool = PoolManager::Create("InGameEffect");
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->AddPrefab(Spark(), 3));
    EXPECT_EQ(builds, 3);
    ASSERT_EQ(pool->gameObject().children().size(), 3u);
    for (const auto& child : pool->gameObject().children()) EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(journal.empty());  // nothing wakes until it is handed out

    std::vector<GameObject*> out;
    // Three spawns against three preloaded instances: builds must stay at 3, and the objects come
    // from the waiting ones.
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn("Spark"));
    EXPECT_EQ(builds, 3);
    for (GameObject* o : out) {
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->activeInHierarchy());
        EXPECT_TRUE(pool->IsSpawned(o));
    }
    EXPECT_NE(out[0], out[1]);
    EXPECT_NE(pool->Spawn("Spark"), nullptr);  // none left waiting: one more is built
    EXPECT_EQ(builds, 4);
    EXPECT_EQ(pool->Counts("Spark").spawned, 4);

    // Registering the same template again is harmless.
    EXPECT_FALSE(pool->AddPrefab(Spark(), 5));
    // The second Spark() is a separate prefab under the same name. It is turned down, and its
    // preload of 5 builds nothing.
    EXPECT_EQ(builds, 4);
}

TEST_F(SpawnPoolTest, HooksRunInOrderOverTheWholeInstance) {
    SpawnPool* pool = PoolManager::Create("InGameEffect");
    pool->AddPrefab(Spark(), 1);
    GameObject* spark = pool->Spawn("Spark");
    // Waking goes object by object, Awake and then OnEnable, root before child. OnSpawned comes
    // only after the whole instance is enabled, so a root's handler can rely on its children being
    // awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"Spark.Awake", "Spark.OnEnable", "Glow.Awake", "Glow.OnEnable",
                                                 "Spark.OnSpawned", "Glow.OnSpawned"}));
    journal.clear();
    EXPECT_TRUE(pool->Despawn(spark));
    // The order is mirrored on return: OnDespawned reaches every object while the instance is
    // still enabled, and only then is it disabled.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Spark.OnDespawned", "Glow.OnDespawned", "Spark.OnDisable", "Glow.OnDisable"}));
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(spark));
    journal.clear();
    EXPECT_EQ(pool->Spawn("Spark"), spark);  // the same instance comes back, already awake
    // No Awake this time, since that hook runs once in an object's life; state that each showing
    // needs must be set in OnEnable or OnSpawned.
    EXPECT_EQ(journal, (std::vector<std::string>{"Spark.OnEnable", "Glow.OnEnable", "Spark.OnSpawned", "Glow.OnSpawned"}));
}

TEST_F(SpawnPoolTest, SpawnPlacesTheInstanceAndDespawnBringsItHome) {
    SpawnPool* pool = PoolManager::Create("ViewManager");
    // Without a preload count the first Spawn below has to build the instance.
    pool->AddPrefab(Spark());
    GameObject* stage = GameObject::Create("Stage");
    stage->transform().SetPosition({100.f, 0.f, 0.f});

    // With only a parent given, the template's pose is kept relative to that parent, not to the
    // world.
    GameObject* spark = pool->Spawn("Spark", {.parent = &stage->transform()});
    EXPECT_EQ(spark->transform().parent(), &stage->transform());
    EXPECT_EQ(spark->transform().localPosition(), glm::vec3(0.f, 5.f, 0.f));  // the template's own pose

    spark->transform().SetLocalScale(glm::vec3(4.f));  // a user's changes do not outlive the showing
    pool->Despawn(spark);
    EXPECT_EQ(spark->transform().parent(), &pool->transform());

    const glm::quat turned = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
    // With no parent given the instance stays under the pool. The scale of 4 set above must be
    // gone as well, which the localScale check below confirms.
    EXPECT_EQ(pool->Spawn("Spark", {.position = glm::vec3(1.f, 2.f, 3.f), .rotation = turned}), spark);
    EXPECT_EQ(spark->transform().parent(), &pool->transform());
    EXPECT_EQ(spark->transform().position(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(spark->transform().localScale(), glm::vec3(1.f));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped before comparing.
    EXPECT_GT(std::abs(glm::dot(spark->transform().rotation(), turned)), 0.9999f);
}

TEST_F(SpawnPoolTest, DelayedDespawnWaitsScaledTimeAndIsCancelledByAnEarlierOne) {
    SpawnPool* pool = PoolManager::Create("InGameEffect");
    pool->AddPrefab(Spark(), 1);

    GameObject* spark = pool->Spawn("Spark");
    EXPECT_TRUE(pool->Despawn(spark, 1.f));
    // 29 frames make about 0.97 s, just short of the delay; the next frame completes it.
    Frames(29);
    EXPECT_TRUE(pool->IsSpawned(spark));
    Frames(1);  // one second of 1/30 s frames
    EXPECT_FALSE(pool->IsSpawned(spark));

    // Returned early and handed out again: the old timer must not take back the new showing.
    EXPECT_EQ(pool->Spawn("Spark"), spark);
    // The 0.5 s timer would run out after 15 frames. The immediate return has to cancel it, or it
    // would take the instance back during the 30 frames below.
    pool->Despawn(spark, 0.5f);
    pool->Despawn(spark);
    EXPECT_EQ(pool->Spawn("Spark"), spark);
    Frames(30);
    EXPECT_TRUE(pool->IsSpawned(spark));

    // Paused game, paused timer.
    pool->Despawn(spark, 0.1f);
    Time::SetTimeScale(0.f);
    // Ten frames would be about 0.33 s at normal speed, more than three times the delay, yet at
    // scale 0 none of it counts.
    Frames(10);
    EXPECT_TRUE(pool->IsSpawned(spark));
    Time::SetTimeScale(1.f);
    // Three frames make up the full 0.1 s, so the pause neither used up the timer nor restarted it
    // with a longer wait.
    Frames(3);
    EXPECT_FALSE(pool->IsSpawned(spark));
}

TEST_F(SpawnPoolTest, DelayedReturnsOfSeveralInstancesEachComeDue) {
    SpawnPool* pool = PoolManager::Create("InGameEffect");
    pool->AddPrefab(Spark(), 3);
    GameObject* late = pool->Spawn("Spark");
    GameObject* early = pool->Spawn("Spark");
    GameObject* middle = pool->Spawn("Spark");
    // The longest delay is queued first, so returns handled strictly in the order they were asked
    // for would hold up the shorter ones.
    pool->Despawn(late, 1.f);
    pool->Despawn(early, 0.2f);
    Frames(7);  // past 0.2 s
    EXPECT_FALSE(pool->IsSpawned(early));
    EXPECT_TRUE(pool->IsSpawned(late));
    // Asked for after 7 frames and due 9 frames later, at about 0.53 s, while "late" is still
    // waiting for 1 s.
    pool->Despawn(middle, 0.3f);  // due before the one already waiting
    Frames(9);                    // past 0.5 s
    EXPECT_FALSE(pool->IsSpawned(middle));
    EXPECT_TRUE(pool->IsSpawned(late));
    Frames(15);  // past 1 s
    EXPECT_FALSE(pool->IsSpawned(late));
}

TEST_F(SpawnPoolTest, TheLimitRefusesOneSpawnWithOneError) {
    SpawnPool* pool = PoolManager::Create("InGameEffect");
    // Capturing starts before AddPrefab, because the clamping warning is logged while registering.
    LogCapture log;
    // The arguments are a preload of 5 and a limit of 2, so two instances are built.
    pool->AddPrefab(Spark(), 5, 2);  // preload clamped to the limit
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "over its limit"), 1);

    GameObject* first = pool->Spawn("Spark");
    ASSERT_NE(pool->Spawn("Spark"), nullptr);
    // Drops the preload warning, so that the count of one line below covers the refused spawn
    // alone.
    log.Clear();
    EXPECT_EQ(pool->Spawn("Spark"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Spark\" is at its limit of 2"), 1);
    EXPECT_EQ(builds, 2);

    // The limit applies to live instances, so a return frees a place and the same object is handed
    // out again without a build.
    pool->Despawn(first);
    EXPECT_EQ(pool->Spawn("Spark"), first);
    const PoolCounts counts = pool->Counts("Spark");
    EXPECT_EQ(counts.spawned, 2);
    // Both places are in use, so nothing waits: 2 spawned and 0 despawned fill the limit of 2.
    EXPECT_EQ(counts.despawned, 0);
    EXPECT_EQ(counts.limit, 2);
}

TEST_F(SpawnPoolTest, ForeignObjectsAndUnknownNamesAreRefusedAndLeftAlone) {
    SpawnPool* effects = PoolManager::Create("InGameEffect");
    SpawnPool* views = PoolManager::Create("ViewManager");
    effects->AddPrefab(Spark(), 1);
    GameObject* stranger = GameObject::Create("Stranger");
    GameObject* spark = effects->Spawn("Spark");
    LogCapture log;

    EXPECT_FALSE(effects->Despawn(stranger));
    // A genuine pool instance is still foreign to any pool but its own, so the wrong pool must
    // refuse it.
    EXPECT_FALSE(views->Despawn(spark));
    EXPECT_FALSE(effects->Despawn(stranger, 1.f));
    EXPECT_FALSE(effects->Despawn(nullptr));
    // Four calls were refused but only three log this message: the stranger twice, once with a
    // delay, and the spark given to the wrong pool. The null call returns false without it.
    EXPECT_EQ(log.Count(LogLevel::Error, "did not come from this pool"), 3);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform().parent(), nullptr);
    EXPECT_TRUE(effects->IsSpawned(spark));
    EXPECT_FALSE(views->IsSpawned(spark));
    EXPECT_FALSE(effects->IsSpawned(stranger));

    EXPECT_TRUE(effects->Despawn(spark));
    EXPECT_FALSE(effects->Despawn(spark));  // already back: a warning, nothing else
    EXPECT_EQ(log.Count(LogLevel::Warning, "already back in the pool"), 1);

    EXPECT_EQ(views->Spawn("MenuView"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "pool \"ViewManager\" has no prefab \"MenuView\""), 1);
    // The manager has no pool named by the caller, so it must find the owner itself and reports in
    // its own words when there is none.
    EXPECT_FALSE(PoolManager::Despawn(stranger));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Stranger\" did not come from any pool"), 1);
}

TEST_F(SpawnPoolTest, SpawnByPrefabRegistersItAndDestroyedInstancesAreForgotten) {
    SpawnPool* pool = PoolManager::Create("InGameEffect");
    // Passing the prefab itself needs no AddPrefab first; one instance is built and the name
    // becomes known to the pool.
    GameObject* spark = pool->Spawn(Spark());
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(pool->HasPrefab("Spark"));
    EXPECT_EQ(PoolManager::PoolOf(spark), pool);
    EXPECT_TRUE(PoolManager::IsSpawned(spark));

    // Destroyed behind the pool's back rather than despawned. The count is read after one frame,
    // and the pool must no longer list the object.
    Destroy(spark);
    Frames(1);
    EXPECT_EQ(pool->Counts("Spark").spawned, 0);
    EXPECT_NE(pool->Spawn("Spark"), nullptr);
    // A second build shows that the pool made a fresh instance and did not hand out the destroyed
    // one.
    EXPECT_EQ(builds, 2);
}

TEST_F(SpawnPoolTest, ScenePoolsGoWithTheirSceneAndPersistentOnesStay) {
    world.scenes().Register(1, "EmptyScene", [](Scene&) {});
    world.scenes().Register(2, "MainScene", [](Scene& scene) {
        // A pool made the way the battle scene makes its own: a scene object given a pool.
        scene.CreateObject("InGameEffectPool")->AddComponent<SpawnPool>("InGameEffect");
    });
    // A scene must be in place before the pools are made, since a pool without the persistent
    // lifetime belongs to the current one.
    world.scenes().LoadNow(1);
    SpawnPool* views = PoolManager::Create("ViewManager", PoolLifetime::Persistent);
    SpawnPool* dialogs = PoolManager::Create("DialogManager");
    views->AddPrefab(Spark(), 1);
    GameObject* shown = views->Spawn("Spark");
    ASSERT_NE(dialogs, nullptr);

    ASSERT_TRUE(world.scenes().LoadScene(2));
    Frames(1);
    // From here on the dialogs pointer must not be used, as its pool went with the old scene; the
    // test asks by name instead.
    EXPECT_EQ(PoolManager::Get("DialogManager"), nullptr);
    EXPECT_EQ(PoolManager::Get("ViewManager"), views);
    // The persistent pool keeps its instances too, still shown across the change of scene.
    EXPECT_TRUE(views->IsSpawned(shown));
    ASSERT_NE(PoolManager::Get("InGameEffect"), nullptr);

    // Back to a scene without it: the scene's pool is gone, and a new one may take the name.
    ASSERT_TRUE(world.scenes().LoadScene(1));
    Frames(1);
    EXPECT_EQ(PoolManager::Get("InGameEffect"), nullptr);
    SpawnPool* again = PoolManager::Create("DialogManager");
    EXPECT_EQ(PoolManager::Get("DialogManager"), again);
}

TEST_F(SpawnPoolTest, TheNewestPoolOfANameAnswersWhileItLives) {
    // The older pool is only shadowed by the newer one, not replaced, so its name must work again
    // later.
    SpawnPool* older = PoolManager::Create("ViewManager", PoolLifetime::Persistent);
    LogCapture log;
    SpawnPool* newer = PoolManager::Create("ViewManager");
    EXPECT_EQ(log.Count(LogLevel::Warning, "a second pool named \"ViewManager\""), 1);
    EXPECT_EQ(PoolManager::Get("ViewManager"), newer);
    // A pool is removed by destroying the object that carries it, and the lookup then falls back
    // to the older pool.
    Destroy(&newer->gameObject());
    Frames(1);
    EXPECT_EQ(PoolManager::Get("ViewManager"), older);
}

// Uses no fixture, because SpawnPoolTest already holds a World and this test needs two, one after
// the other.
TEST(PoolWorldTest, ANewWorldStartsWithNoPools) {
    {
        World first;
        PoolManager::Create("ViewManager", PoolLifetime::Persistent);
        ASSERT_NE(PoolManager::Get("ViewManager"), nullptr);
    }
    World second;
    // Persistent means surviving a change of scene, not the end of the world: the registry must be
    // empty here even though the pool above was persistent.
    EXPECT_EQ(PoolManager::Get("ViewManager"), nullptr);
    EXPECT_NE(PoolManager::Create("ViewManager", PoolLifetime::Persistent), nullptr);
}

}  // namespace
}  // namespace engine
