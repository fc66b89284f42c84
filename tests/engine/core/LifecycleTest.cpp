/*
 * Checks the order in which components receive their hooks as a World is stepped, and how loading,
 * activation, enabling and destruction change that order. Recorder and small local components
 * append a line per hook to a shared journal, and the tests compare it with the exact sequence
 * expected. Many tests step once to use up the start-up hooks, clear the journal, and only then
 * make the change they are about. A World has to exist before GameObject::Create is called, since
 * that call names no world and its objects land in the current one. The last tests leave the
 * journal aside and check transforms: world poses, mirrored scale, reparenting and lookup by path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

// Points at the running fixture's journal. Recorder writes through it without a null check, so its
// hooks may fire only between SetUp and TearDown. Each World is local to a test body and so is
// destroyed before TearDown, while the vector is still there.
std::vector<std::string>* gJournal = nullptr;

// Writes every hook it receives to the journal, tagged with its label.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { gJournal->push_back(label_ + ":" + hook); }
    std::string label_;
};

// GoogleTest builds a new fixture for each test, so every journal starts empty.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gJournal = &journal; }
    void TearDown() override { gJournal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, AwakeAndEnableRunBeforeSceneLoadedAndStartBeforeFirstUpdate) {
    World world;
    // The callback builds the scene's content when the scene loads, not at registration.
    world.scenes().Register(0, "Boot", [](engine::Scene& scene) {
        auto root = std::make_unique<GameObject>("root");
        root->AddComponent<Recorder>("a");
        root->AddChild("child")->AddComponent<Recorder>("b");
        scene.Add(std::move(root));
    });
    // The handler writes to the same journal as the components, which is what lets the test place
    // the load event between their hooks.
    world.scenes().AddSceneLoaded([&](engine::Scene& s) { journal.push_back("loaded:" + s.name()); });
    world.scenes().LoadScene(0);
    world.Step();
    // Awake and OnEnable come as a pair per component, a before b. Start, Update and LateUpdate
    // are separate passes over both components, so b starts before a updates.
    const std::vector<std::string> expected = {"a:Awake",     "a:OnEnable",    "b:Awake",       "b:OnEnable",
                                               "loaded:Boot", "a:Start",       "b:Start",       "a:Update",
                                               "b:Update",    "a:LateUpdate", "b:LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationDoesNotAwakeAgain) {
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* child = root->AddChild("child");
    child->AddComponent<Recorder>("c");
    world.Step();
    // Awake, OnEnable and Start are already behind the component here. The zero counts at the end
    // of the test therefore mean that reactivation repeats neither Awake nor Start.
    journal.clear();
    root->SetActive(false);
    // OnDisable has run inside SetActive, with no step in between.
    EXPECT_EQ(journal, std::vector<std::string>{"c:OnDisable"});
    EXPECT_FALSE(child->activeInHierarchy());
    // Switching the parent off leaves the child's own flag alone; only its state in the hierarchy
    // changes. That is why reactivating the root is enough to bring the child back.
    EXPECT_TRUE(child->activeSelf());
    world.Step();
    EXPECT_EQ(journal.size(), 1u) << "an inactive object gets no Update";
    root->SetActive(true);
    EXPECT_EQ(journal.back(), "c:OnEnable");
    world.Step();
    EXPECT_EQ(journal.back(), "c:LateUpdate");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:Awake"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:Start"), 0);
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectAwakesOnlyWhenFirstActivated) {
    World world;
    GameObject* o = GameObject::Create("o");
    // Has to come before AddComponent, so that the component is added to an object that is already
    // inactive.
    o->SetActive(false);
    o->AddComponent<Recorder>("x");
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    // Both hooks run inside SetActive, without waiting for a step.
    EXPECT_EQ(journal, (std::vector<std::string>{"x:Awake", "x:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherEnablesNorUpdates) {
    World world;
    // The tree is built outside the world, so the component is already disabled when Adopt wakes
    // it. A disabled component still gets Awake, but no OnEnable, Start or Update.
    auto tree = std::make_unique<GameObject>("o");
    tree->AddComponent<Recorder>("x")->SetEnabled(false);
    world.Adopt(std::move(tree));
    world.Step();
    EXPECT_EQ(journal, std::vector<std::string>{"x:Awake"});
}

TEST_F(LifecycleTest, RefTurnsFalseOnlyAfterTheEndOfFrameDestroy) {
    World world;
    GameObject* o = GameObject::Create("doomed");
    auto* rec = o->AddComponent<Recorder>("d");
    // The two refs are what may be asked after the destroy; the raw pointers o and rec dangle once
    // the frame has ended.
    engine::Ref<GameObject> ref(o);
    engine::Ref<Recorder> compRef(rec);
    world.Step();
    journal.clear();
    // Destroy only marks the object. The next step still runs its Update and LateUpdate, then
    // OnDisable and OnDestroy, and only then do the refs turn false.
    world.Destroy(o);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(ref.Get(), nullptr);
    // It still plays out the frame it was destroyed in, then gets its last hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"d:Update", "d:LateUpdate", "d:OnDisable", "d:OnDestroy"}));
    world.Step();
    // Still four entries: the last hooks are not delivered a second time.
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, InstantiateAwakesWholeTreeBeforeReturningAndObjectsSurviveLoadsWhenPersistent) {
    World world;
    // The factory builds a new tree for each Instantiate call, so kept and dropped share nothing.
    engine::Prefab prefab("Thing", [] {
        auto root = std::make_unique<GameObject>("thing");
        root->AddComponent<Recorder>("t");
        return root;
    });
    // A null builder registers a scene without content of its own, so what lives in it is only
    // what the test puts there.
    world.scenes().Register(0, "A", nullptr);
    world.scenes().Register(1, "B", nullptr);
    world.scenes().LoadScene(0);
    world.Step();
    GameObject* kept = world.Instantiate(prefab);
    ASSERT_NE(kept, nullptr);
    // No step lies between Instantiate and this check, so the hooks ran before it returned. The
    // check must also precede the second Instantiate, which adds its own two entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
    world.DontDestroyOnLoad(kept);
    GameObject* dropped = world.Instantiate(prefab);
    engine::Ref<GameObject> keptRef(kept), droppedRef(dropped);
    // Replacing scene A destroys dropped along with it, while kept was taken out of the scene's
    // lifetime by DontDestroyOnLoad.
    world.scenes().LoadScene(1);
    world.Step();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(world.scenes().GetActiveScene().name(), "B");
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    World world;
    bool built = false;
    world.scenes().Register(2, "Main", [&](engine::Scene&) { built = true; });
    auto op = world.scenes().LoadSceneAsync(2);
    ASSERT_TRUE(op);
    // Set before the first step, or the load could activate before the test gets to hold it.
    op->allowSceneActivation = false;
    float last = -1.f;
    for (int i = 0; i < 10; ++i) {
        world.Step();
        // Progress may stand still but not fall. Starting last at -1 lets the first reading be 0.
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // The builder has not run even though the load has got as far as it can; content is created at
    // activation, one step after it is allowed.
    EXPECT_FALSE(built);
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_TRUE(built);
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedWithOneError) {
    World world;
    engine::LogCapture log;
    EXPECT_FALSE(world.scenes().LoadScene(7));
    EXPECT_EQ(world.scenes().LoadSceneAsync("Nowhere"), nullptr);
    // One error for each refused call: the lookup by index returns false, the one by name returns
    // null.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not in the build"), 2);
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndAComponentAddedDuringUpdateStartsNextFrame) {
    World world;
    class Spawner : public Component {
    public:
        void Update() override {
            gJournal->push_back("spawner:Update");
            if (!spawned) {
                spawned = true;
                // This adds a component while the Update pass is under way, so the pass has to
                // cope with its list growing. The flag above keeps it to a single spawn.
                gameObject().AddComponent<Recorder>("late");
            }
        }
        bool spawned = false;
    };
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Spawner>();
    // Made before "late" but on a younger object than the spawner's. That "late" still updates
    // after p shows the order follows the creation of components, not of their objects.
    GameObject::Create("p")->AddComponent<Recorder>("p");
    world.Step();
    journal.clear();
    world.Step();
    // The late component awoke during the first frame; it starts this frame, after the spawner's
    // first Update, and updates after the components made before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Start", "spawner:Update", "p:Update", "late:Update",
                                                 "p:LateUpdate", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsWithoutAPassDropOutOfItAndTheRestKeepTheirOrderThroughDestroys) {
    World world;
    class UpdateOnly : public Component {
    public:
        explicit UpdateOnly(std::string label) : label_(std::move(label)) {}
        void Update() override { gJournal->push_back(label_ + ":Update"); }

    private:
        std::string label_;
    };
    class LateOnly : public Component {
    public:
        explicit LateOnly(std::string label) : label_(std::move(label)) {}
        void LateUpdate() override { gJournal->push_back(label_ + ":LateUpdate"); }

    private:
        std::string label_;
    };
    // Its hook comes from the class it derives from: still updated.
    class InheritsUpdate : public UpdateOnly {
    public:
        using UpdateOnly::UpdateOnly;
    };
    GameObject::Create("a")->AddComponent<InheritsUpdate>("a");
    // Overrides no hook, so it belongs to no pass; it sits between the others to show that leaving
    // it out does not disturb their order.
    GameObject::Create("idle")->AddComponent<Component>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<LateOnly>("b");
    GameObject::Create("c")->AddComponent<Recorder>("c");
    world.Step();
    world.Step();
    journal.clear();
    engine::Destroy(b);
    world.Step();  // b still plays out this frame
    // Created after b is gone, so it has to join at the end, behind c, and not take over a freed
    // place.
    GameObject::Create("d")->AddComponent<UpdateOnly>("d");
    world.Step();
    world.Step();
    // One row per step. b appears in the first only, because a destroyed object still finishes its
    // frame; d appears from the second on, and has no LateUpdate entry since it overrides Update
    // alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Update", "c:Update", "b:LateUpdate", "c:LateUpdate",  //
                                                 "a:Update", "c:Update", "d:Update", "c:LateUpdate",       //
                                                 "a:Update", "c:Update", "d:Update", "c:LateUpdate"}));
}

// A pass skips the components that do not run without looking at them, several at a time. Long
// and short runs of idle slots, at every offset, and changes made by a component during the pass
// to the ones after it must come out exactly as if every slot were looked at.
TEST_F(LifecycleTest, APassSkipsIdleComponentsAndSeesChangesMadeDuringIt) {
    class Counter : public Component {
    public:
        explicit Counter(int index) : index_(index) {}
        void Update() override { gJournal->push_back(std::to_string(index_)); }

    private:
        int index_;
    };
    constexpr int kCount = 40;
    // Which components are enabled, slot by slot: all, none, single ones in long idle runs,
    // runs of 7, 8, 9 and 16 idle slots, and the last slot alone.
    const std::vector<std::string> patterns = {
        std::string(kCount, '1'),
        std::string(kCount, '0'),
        "1" + std::string(38, '0') + "1",
        "0000000100000000100000000010000000000000",
        "1000000010000000010000000001000000000000",
        std::string(39, '0') + "1",
        "0000000000000000100000000000000010000001",
        "1101001110000000011110000000001111111111",
    };
    for (const std::string& pattern : patterns) {
        // A new World per pattern, so the slots line up again with the pattern's characters:
        // counter i belongs to character i.
        World world;
        std::vector<Counter*> counters;
        for (int i = 0; i < kCount; ++i) counters.push_back(GameObject::Create("c")->AddComponent<Counter>(i));
        // Lets every component start while enabled, so the measured step differs from an ordinary
        // one only in which slots are switched off.
        world.Step();
        for (int i = 0; i < kCount; ++i) counters[static_cast<size_t>(i)]->SetEnabled(pattern[static_cast<size_t>(i)] == '1');
        journal.clear();
        world.Step();
        std::vector<std::string> expected;
        for (int i = 0; i < kCount; ++i) {
            if (pattern[static_cast<size_t>(i)] == '1') expected.push_back(std::to_string(i));
        }
        EXPECT_EQ(journal, expected) << "enabled: " << pattern;
    }

    // During the pass, the first component turns later ones off and on: one disabled, one enabled
    // again after a run of idle ones, a whole object's subtree deactivated, one destroyed.
    World world;
    GameObject* group = GameObject::Create("group");
    std::vector<Counter*> counters;
    // Runs its action once, from inside the Update pass, then clears it so that later steps only
    // write "switch".
    class Switcher : public Component {
    public:
        void Update() override {
            gJournal->push_back("switch");
            if (!act) return;
            act();
            act = nullptr;
        }
        std::function<void()> act;
    };
    // Created before the counters so that its Update comes first and every change it makes
    // concerns slots the pass has yet to reach.
    Switcher* switcher = GameObject::Create("switch")->AddComponent<Switcher>();
    for (int i = 0; i < kCount; ++i) {
        // Counters 10 to 19 hang under group, so one SetActive call takes out ten neighbouring
        // slots.
        GameObject* o = (i >= 10 && i < 20) ? group->AddChild("c") : GameObject::Create("c");
        counters.push_back(o->AddComponent<Counter>(i));
    }
    world.Step();
    for (int i = 21; i < 35; ++i) counters[static_cast<size_t>(i)]->SetEnabled(false);
    switcher->act = [&] {
        counters[5]->SetEnabled(false);
        // 33 lies within the idle run 21 to 34. A pass that had worked out its skips in advance
        // would jump over it, yet it must update in this same pass.
        counters[33]->SetEnabled(true);
        group->SetActive(false);
        // Destroys the component, not its object. Unlike a destroyed GameObject, which still plays
        // out its frame, it loses its Update in the pass already running. The pointer is not used
        // again after this.
        engine::Destroy(counters[36]);
    };
    journal.clear();
    world.Step();
    std::vector<std::string> expected = {"switch"};
    // Missing are 5 (disabled), 10 to 19 (group inactive), 21 to 32 and 34 (idle from before) and
    // 36 (destroyed).
    for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 20, 33, 35, 37, 38, 39}) expected.push_back(std::to_string(i));
    EXPECT_EQ(journal, expected);
    // The subtree comes back; the destroyed one is gone for good.
    group->SetActive(true);
    journal.clear();
    world.Step();
    expected = {"switch"};
    for (int i = 0; i < kCount; ++i) {
        // Counters 10 to 19 are back, while 5 and the idle run except 33 stay off, because
        // reactivating the group touches only its own subtree. That leaves 25 counters.
        if (i != 5 && i != 36 && !(i >= 21 && i < 35 && i != 33)) expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(journal, expected);
}

TEST(TransformTest, WorldValuesFollowParentAndSetRightKeepsMirroredScale) {
    World world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = parent->AddChild("child");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    child->transform().SetLocalPosition({5, 0, 0});
    // The parent's quarter turn about z takes the local offset (5, 0, 0) to (0, 5, 0); adding the
    // parent's position gives (10, 5, 0).
    const glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10.f, 1e-4f);
    EXPECT_NEAR(p.y, 5.f, 1e-4f);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90.f, 1e-3f);

    parent->transform().SetLocalPosition({0, 0, 0});  // moving the parent must move the child
    EXPECT_NEAR(child->transform().position().x, 0.f, 1e-4f);

    GameObject* body = GameObject::Create("body");
    body->transform().SetLocalScale({-1, 1, 1});
    // SetRight turns the rotation only. The mirrored x scale neither flips the resulting angle nor
    // gets reset by it.
    body->transform().SetRight({0, 1, 0});
    EXPECT_NEAR(body->transform().eulerAngles().z, 90.f, 1e-3f);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, -1.f);
    // Opposite directions leave the turning axis open. It has to be z, since a half turn about y
    // would also point right at -x but flip the body out of the plane.
    body->transform().SetRight({-1, 0, 0});
    EXPECT_NEAR(body->transform().right().x, -1.f, 1e-4f);
    EXPECT_NEAR(body->transform().right().z, 0.f, 1e-4f) << "a half turn stays in the 2D plane";

    child->transform().SetParent(nullptr);  // world pose kept
    // The local position was (5, 0, 0), so y would be 0 if detaching kept local values in place of
    // the world pose.
    EXPECT_NEAR(child->transform().position().y, 5.f, 1e-4f);
    EXPECT_EQ(parent->transform().childCount(), 0);
    // The detached child has become a root next to parent and body.
    EXPECT_EQ(world.scenes().GetActiveScene().roots().size(), 3u);
}

TEST(TransformTest, FindWalksPathsOfNames) {
    World world;
    auto tree = std::make_unique<GameObject>("root");
    // AddChild returns the new child, so SPRITE ends up under BODY, while SHADOW goes directly
    // under the root.
    tree->AddChild("BODY")->AddChild("SPRITE");
    tree->AddChild("SHADOW");
    GameObject* root = world.Adopt(std::move(tree));
    ASSERT_NE(root->transform().Find("BODY/SPRITE"), nullptr);
    EXPECT_EQ(root->transform().Find("BODY/SPRITE")->gameObject().name(), "SPRITE");
    EXPECT_EQ(root->transform().Find("SPRITE"), nullptr) << "Find looks at direct children only";
    // One missing name anywhere along the path makes the whole lookup null, even though BODY
    // itself exists.
    EXPECT_EQ(root->transform().Find("BODY/NOPE"), nullptr);
}

}  // namespace
