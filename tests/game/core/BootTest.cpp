/*
 * Follows the game's start from the objects that outlive a scene to the moment the main menu is on
 * screen, and covers what happens when the start fails. Each test works in a TestGame of its own,
 * puts in either just the parts it needs or the whole game through content::InstallGame, then
 * advances frames or seconds by hand and reads the state that results. The loading screen and the
 * curtain are reached through the GlobalGUI singleton, so its prefab has to be in the world before
 * either is touched. Progress, fades and destruction are checked only after time has been stepped.
 */
#include "game/core/BootGameManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/content/GameContent.h"
#include "game/content/boot/GlobalGuiPrefab.h"
#include "game/content/boot/StartFailureScreen.h"
#include "game/core/AExtentionMethod.h"
#include "game/save/DataManager.h"
#include "game/core/GlobalData.h"
#include "game/core/GlobalGUI.h"
#include "game/core/ManualSingletonMono.h"
#include "game/core/SceneIndex.h"
#include "game/core/StartFailure.h"
#include "game/ui/ViewManager.h"
#include "support/TestGame.h"

namespace {

using engine::GameObject;
using engine::Ref;

// The empty class gives the template an instance slot of its own, so the test doesn't disturb the
// singletons the game itself declares.
class Registered final : public ManualSingletonMono<Registered> {};

// The Ref is taken while the unique_ptr still owns the object, because the pointer is null after
// the move into Adopt. A duplicate may be removed during adoption, so callers must test the
// returned Ref before using it.
Ref<GameObject> AddNamed(engine::World& world, const std::string& name) {
    auto object = std::make_unique<GameObject>(name);
    object->AddComponent<GlobalData>();
    Ref<GameObject> ref(object.get());
    world.Adopt(std::move(object));
    return ref;
}

// The two names follow opposite rules: a second "!EventSystem" gives way to the first, while a
// second "GlobalGUI" replaces the older one. No frame is stepped, so the loser's Ref must already
// be empty when AddNamed returns.
TEST(Boot, PersistentObjectsOfOneNameExistOnce) {
    testing_support::TestGame game;
    const Ref<GameObject> firstEvents = AddNamed(game.world(), "!EventSystem");
    const Ref<GameObject> secondEvents = AddNamed(game.world(), "!EventSystem");
    EXPECT_TRUE(firstEvents);
    EXPECT_FALSE(secondEvents);

    const Ref<GameObject> olderGui = AddNamed(game.world(), "GlobalGUI");
    const Ref<GameObject> newerGui = AddNamed(game.world(), "GlobalGUI");
    EXPECT_FALSE(olderGui);
    ASSERT_TRUE(newerGui);
    EXPECT_EQ(newerGui->scene(), &game.world().persistentScene());
}

// A later instance neither takes over the slot nor clears it when it is destroyed. Only the end of
// the holder empties it, and by then the second object is gone too, so I() is null.
TEST(Boot, AManualSingletonKeepsTheFirstUntilItGoes) {
    testing_support::TestGame game;
    Registered* first = game.world().scenes().GetActiveScene().CreateObject("first")->AddComponent<Registered>();
    Registered* second = game.world().scenes().GetActiveScene().CreateObject("second")->AddComponent<Registered>();
    EXPECT_EQ(Registered::I(), first);
    game.world().Destroy(&second->gameObject());
    game.Frames(1);
    EXPECT_EQ(Registered::I(), first);
    game.world().Destroy(&first->gameObject());
    game.Frames(1);
    EXPECT_EQ(Registered::I(), nullptr);
}

// The tree is root with A (Hit, Btn_2), Hit, Btn_1 (Btn_inner) and Btn_3, in that order. The name
// "Hit" occurs at two depths so that the result tells a depth-first search from a breadth-first
// one, which would return root's own child.
TEST(Boot, DeepChildSearchesGoDepthFirst) {
    testing_support::TestGame game;
    GameObject* root = game.world().scenes().GetActiveScene().CreateObject("root");
    GameObject* a = root->AddChild("A");
    GameObject* grandchild = a->AddChild("Hit");
    root->AddChild("Hit");
    a->AddChild("Btn_2");
    GameObject* btn1 = root->AddChild("Btn_1");
    btn1->AddChild("Btn_inner");
    GameObject* btn3 = root->AddChild("Btn_3");

    using AFramework::AExtentionMethod;
    EXPECT_EQ(AExtentionMethod::FindDeepChild(root->transform(), "Hit"), &grandchild->transform());
    // The search begins with the children, so the starting object never matches its own name.
    EXPECT_EQ(AExtentionMethod::FindDeepChild(root->transform(), "root"), nullptr);
    // Btn_2 is deeper than Btn_1 but comes first, because A's whole subtree is visited before
    // root's later children.
    EXPECT_EQ(AExtentionMethod::FindDeepChildWithStartName(root->transform(), "Bt")->gameObject().name(), "Btn_2");
    const auto all = AExtentionMethod::FindDeepChildsWithStartName(root->transform(), "Btn_");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], btn1);  // below a match the search stops: Btn_inner is not listed
    EXPECT_EQ(all[2], btn3);
    // The first match, Btn_2, fixes the level: only children of its parent A are considered. Btn_1
    // and Btn_3 match the prefix but hang under root, and A's other child "Hit" fails the prefix.
    const auto siblings = AExtentionMethod::FindChildsSameDeep(root->transform(), "Btn_");
    EXPECT_EQ(siblings, (std::vector<GameObject*>{a->children()[1].get()}));
    EXPECT_TRUE(AExtentionMethod::FindChildsSameDeep(root->transform(), "None").empty());
}

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.world().scenes().Register(SceneIndex::MainScene, "MainScene", nullptr);
        game.world().Adopt(content::GlobalGuiPrefab::Build());
        loading = GlobalGUI::I()->loadMainMenu.Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(loading, nullptr);
    }

    testing_support::TestGame game;
    // Not owned: it points into the world held by game and is valid only as long as that lives.
    LoadMainMenu* loading = nullptr;
};

TEST_F(LoadingScreenTest, TheProgressCountsUpToOneHundredAndStops) {
    loading->ShowBackground(SceneIndex::MainScene);
    EXPECT_TRUE(loading->gameObject().activeSelf());
    std::vector<std::string> shown;
    // Thirty frames are more than the five expected texts need, so a count that ran past 100% or
    // started again would add an entry to the list.
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames(1);
        const std::string text = loading->progressTx->text();
        // The bar always shows what the text says.
        EXPECT_FLOAT_EQ(loading->LoadingImage->fillAmount(), static_cast<float>(loading->shownPercentage()) / 100.0f);
        // Only changes are kept: "0%", "0%", "30%" is recorded as two entries, which makes the
        // expected list independent of how many frames a value stays up.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "30%", "60%", "90%", "100%"}));
    EXPECT_EQ(game.world().scenes().GetActiveScene().buildIndex(), SceneIndex::MainScene);
    // The new scene is already active here, yet the screen stays opaque until HideBackground is
    // called.
    EXPECT_FLOAT_EQ(loading->canv->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(loading->LoadingImage->color().a, 1.0f);

    loading->HideBackground();
    game.Seconds(LoadMainMenu::kFadeSeconds + 0.1f);
    EXPECT_FALSE(loading->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(loading->canv->alpha(), 0.0f);
}

TEST_F(LoadingScreenTest, TheCurtainFadesInThenOutWithOrWithoutACallback) {
    LoadUIView* curtain = GlobalGUI::I()->loadUIView.Get();
    int ran = 0;
    curtain->StartoadView([&] { ++ran; });
    EXPECT_TRUE(curtain->gameObject().activeSelf());
    game.Seconds(LoadUIView::kFadeSeconds + 0.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_FLOAT_EQ(curtain->canv->alpha(), 1.0f);

    curtain->EndLoadView();
    // Half a fade in, the object must still be active, since switching it off early would cut the
    // fade short. The next full fade length brings the total to one and a half, well past the end.
    game.Seconds(LoadUIView::kFadeSeconds / 2);
    EXPECT_TRUE(curtain->gameObject().activeSelf());
    game.Seconds(LoadUIView::kFadeSeconds);
    EXPECT_FALSE(curtain->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(curtain->canv->alpha(), 0.0f);
}

TEST(Boot, TheChainReachesTheMainMenuAndRunsTheFirstRunOnce) {
    testing_support::TestGame game;
    content::InstallGame(game.world());
    std::vector<int> percentages;
    // The condition doubles as a probe: whenever it is evaluated it also records a changed
    // percentage while the loading screen is active.
    const bool arrived = game.RunUntil(
        [&] {
            // Evaluation starts before the boot has created the GUI, so the singleton has to be
            // tested before I() is used. The same holds for the ViewManager below.
            if (GlobalGUI::IsInstanceValid()) {
                const LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get();
                if (loading->gameObject().activeSelf() &&
                    (percentages.empty() || percentages.back() != loading->shownPercentage())) {
                    percentages.push_back(loading->shownPercentage());
                }
            }
            const ViewManager* views = ViewManager::IsInstanceValid() ? ViewManager::I() : nullptr;
            // Arrival needs the scene, the menu view and a hidden loading screen together. The
            // GlobalGUI access stands last, so it is reached only once the main scene and its view
            // are up.
            return game.world().scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene && views &&
                   views->currentView() && views->currentView()->viewID == ViewIndex::MenuView &&
                   !GlobalGUI::I()->loadMainMenu->gameObject().activeSelf();
        },
        120);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(percentages.back(), 100);
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
    EXPECT_EQ(engine::Time::targetFrameRate(), BootGameManager::kTargetFrameRate);
    EXPECT_TRUE(DataManager::I()->firstLaunch);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MAXADS_3"), 15);
    // The first run's "no login yet" marks, taken up at once by the main menu's daily offer.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("INDEXDIALYWARD"), 0);
    EXPECT_NE(engine::PlayerPrefs::GetString("LASTDAY"), "10101010");
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 0);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Warning, ""), 0);
}

// The loaders run one after the other, each started by the completion of the one before; a
// loader nobody installed is named in an error and skipped, so the boot still goes on.
TEST(Boot, TheLoadersRunInTurnAndAMissingOneIsSkippedWithAnError) {
    testing_support::TestGame game;
    std::vector<std::string> order;
    std::function<void()> finishTables;
    auto* boot = GameObject::Create("BootGameManager")->AddComponent<BootGameManager>();
    // The tables loader keeps its completion callback instead of calling it, which holds the boot
    // at its first step until the test lets it go on.
    boot->initConfig = [&](std::function<void()> done) {
        order.push_back("tables");
        finishTables = std::move(done);
    };
    boot->initGame = [&](std::function<void()> done) {
        order.push_back("rules");
        done();
    };
    game.Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"tables"})) << "the profile waits for the tables";
    // Completion drives the chain directly: within this one call the absent profile loader is
    // reported and skipped and the rules loader runs, with no frame stepped in between.
    finishTables();
    EXPECT_EQ(order, (std::vector<std::string>{"tables", "rules"}));
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "no loader for the player profile"), 1);
    EXPECT_TRUE(game.log().Contains("boot: data tables, profile and match rules are ready"));
}

// A start that fails in a window shows why over the whole screen, with the focus frame on QUIT,
// instead of an empty scene; each of the keys that press or go back ends the game.
TEST(Boot, AStartFailureIsShownOnScreenAndEveryKeyThatPressesOrGoesBackQuits) {
    for (const char* key : {"SUBMIT", "BACK", "CANCEL"}) {
        // Each key gets a fresh game, so a quit requested by the key before can't satisfy the
        // check.
        testing_support::TestGame game;
        content::InstallGame(game.world());
        game.Frames(2);
        StartFailure::Report("data table DataTable/ConfigAI is missing (content/DataTable/ConfigAI.json)");
        game.Frames(2);
        const std::string panel = std::string(content::StartFailureScreen::kName) + "/Panel/";
        const GameObject* reason = engine::UiTestDriver::FindByPath(panel + "Reason");
        ASSERT_NE(reason, nullptr) << key;
        // The screen capitalises the first letter of the reported reason and leaves the rest as it
        // was.
        EXPECT_EQ(reason->GetComponent<engine::Text>()->text(),
                  "Data table DataTable/ConfigAI is missing (content/DataTable/ConfigAI.json)");
        const engine::Button* focused = engine::FocusNavigator::focused();
        ASSERT_NE(focused, nullptr) << key;
        EXPECT_EQ(focused->gameObject().name(), "QuitButton");
        const engine::Transform* frame = focused->gameObject().transform().Find(engine::FocusNavigator::kFrameName);
        EXPECT_TRUE(frame && frame->gameObject().activeInHierarchy()) << "the focus frame is not shown";
        // Checked before the tap, so the quit that follows can only come from the key.
        EXPECT_FALSE(game.world().quitRequested());
        game.Tap(key);
        game.Frames(1);
        EXPECT_TRUE(game.world().quitRequested()) << key;
        // The report is made through static functions and isn't tied to this game, so it is
        // cleared before the next key starts a new one.
        StartFailure::Reset();
    }
}

}  // namespace
