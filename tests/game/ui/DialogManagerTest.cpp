/*
 * Drives the dialog stack in two settings. The first fixture pools recording dialogs that log each
 * Setup, WalkIn and WalkOut in Calls(), so the tests can check the order in which the manager
 * works the stack. The second registers the game's own prefabs, adopts the menu canvas and clicks
 * real buttons, which checks texts, callbacks and the reuse of a pooled dialog. A separate test
 * starts without a manager and lets the lookup create one.
 */
#include "game/ui/DialogManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/boot/DialogPrefabs.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/ViewPrefabs.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/MessageWithOptionDialog.h"
#include "game/ui/MessageWithOptionDialogParams.h"
#include "game/ui/YesNoDialog.h"
#include "game/ui/YesNoDialogParams.h"
#include "game/ui/support/ScriptedViews.h"
#include "support/TestGame.h"

namespace {

using ui_test::Calls;
using Strings = std::vector<std::string>;

// A dialog manager whose pool serves two recording dialogs under the names of real ones.
class DialogStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The call list is a static shared by all tests in the program, so it is emptied before
        // each one.
        Calls().clear();
        auto root = std::make_unique<engine::GameObject>("Dialogs");
        root->AddComponent<engine::RectTransform>();
        auto* pool = root->AddComponent<engine::SpawnPool>(DialogManager::kPoolName);
        // The prefab name has to match the DialogIndex name that a test shows. It is also the
        // prefix of the recorded calls.
        pool->AddPrefab(ui_test::Recording<ui_test::RecordingDialog>("BoosterDialog"));
        pool->AddPrefab(ui_test::Recording<ui_test::RecordingDialog>("RatingDialog"));
        root->AddComponent<DialogManager>();
        game.world().Adopt(std::move(root));
        game.Frames(1);
    }

    // Lists the open dialogs from oldest to newest, so the top one is last.
    std::vector<BaseDialog*> Open() {
        std::vector<BaseDialog*> open;
        for (const auto& d : DialogManager::I()->dialogStack()) open.push_back(d.Get());
        return open;
    }

    testing_support::TestGame game;
};

TEST_F(DialogStackTest, HidingTheTopBringsTheOneBelowBack) {
    DialogManager::Show(DialogIndex::BoosterDialog);
    BaseDialog* a = DialogManager::CurrentDialog();
    DialogManager::Show(DialogIndex::RatingDialog);
    BaseDialog* b = DialogManager::CurrentDialog();
    EXPECT_EQ(Open(), (std::vector<BaseDialog*>{a, b}));
    EXPECT_EQ(b->dialogID, DialogIndex::RatingDialog);
    EXPECT_TRUE(a->gameObject().activeInHierarchy());
    // The newer dialog draws over the older one.
    EXPECT_GT(b->transform().GetSiblingIndex(), a->transform().GetSiblingIndex());

    bool ran = false;
    // The callback has run by the time this returns. The top dialog is back in its pool by then,
    // and the one below is current again.
    DialogManager::HideAndRun(b, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(engine::PoolManager::IsSpawned(&b->gameObject()));
    EXPECT_EQ(DialogManager::CurrentDialog(), a);
    // The dialog that comes back only walks in again. It gets no second Setup, so whatever it was
    // first set up with stays.
    const Strings expected = {"BoosterDialog:Setup", "BoosterDialog:WalkIn", "RatingDialog:Setup",
                              "RatingDialog:WalkIn", "RatingDialog:WalkOut", "BoosterDialog:WalkIn"};
    EXPECT_EQ(Calls(), expected);

    // Hiding the last one leaves it named as current; hiding again only walks it out again.
    DialogManager::Hide();
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(DialogManager::CurrentDialog(), a);
    // Emptied so that the comparison below sees only what the repeated Hide does.
    Calls().clear();
    DialogManager::Hide();
    EXPECT_EQ(Calls(), Strings{"BoosterDialog:WalkOut"});
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(DialogStackTest, HidingADialogThatIsNotOnTopIsRefused) {
    DialogManager::Show(DialogIndex::BoosterDialog);
    BaseDialog* a = DialogManager::CurrentDialog();
    DialogManager::Show(DialogIndex::RatingDialog);
    BaseDialog* b = DialogManager::CurrentDialog();
    // Opened after both dialogs are up, so the three lines counted below come from the refused
    // Hide alone.
    engine::LogCapture log;
    bool ran = false;
    DialogManager::HideAndRun(a, [&] { ran = true; });
    // A refused Hide drops its callback and leaves the stack as it was.
    EXPECT_FALSE(ran);
    EXPECT_EQ(Open(), (std::vector<BaseDialog*>{a, b}));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "[DialogManager] Hide wrong dialog!!!");
    EXPECT_EQ(log.lines()[1].text, "Current dialog: RatingDialog");
    EXPECT_EQ(log.lines()[2].text, "Hide dialog: BoosterDialog");
}

TEST_F(DialogStackTest, ADialogWithoutAPoolObjectShowsNothing) {
    engine::LogCapture log;
    // The fixture's pool holds no prefab of this name, so nothing can be spawned. The failure is
    // logged once, with the dialog's name, and nothing is pushed.
    DialogManager::Show(DialogIndex::GiftCodeDialog);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GiftCodeDialog"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1);
}

TEST(DialogManagerLookup, ASceneWithoutOneGetsAFreshManagerObject) {
    testing_support::TestGame game;
    // Checked before I() is called, because I() creates the manager when there is none, while
    // IsInstanceValid() only reports.
    EXPECT_FALSE(DialogManager::IsInstanceValid());
    DialogManager* manager = DialogManager::I();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "[@DialogManager]");
    EXPECT_EQ(manager->gameObject().scene(), &game.world().scenes().GetActiveScene());
    EXPECT_EQ(DialogManager::I(), manager);
    EXPECT_TRUE(DialogManager::IsInstanceValid());
    // Renamed first so that the effect of Reset, which gives the object its plain name, can be
    // seen.
    manager->gameObject().SetName("renamed");
    manager->Reset();
    EXPECT_EQ(manager->gameObject().name(), "DialogManager");
}

// The generic dialogs as the game ships them, clicked through their buttons.
class GenericDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both sets of prefabs are registered before the canvas is built and enters the world, so
        // they can be found from its first frame on.
        content::ViewPrefabs::Register();
        content::DialogPrefabs::Register();
        game.world().Adopt(content::MenuCanvasPrefab::Build());
        game.Frames(2);
    }

    // Presses a button of the current dialog, with the path taken from that dialog's root. A
    // failed ASSERT here leaves only this helper, and the calling test runs on.
    void Click(const std::string& path) {
        BaseDialog* top = DialogManager::CurrentDialog();
        ASSERT_NE(top, nullptr);
        engine::Transform* found = top->transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
    }

    testing_support::TestGame game;
};

TEST_F(GenericDialogTest, AYesCallbackThatShowsAMessageLeavesOnlyTheMessage) {
    DialogManager::Show(
        DialogIndex::YesNoDialog,
        YesNoDialogParams(
            "Spend 100 zeni?", [] { DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams("Done!")); },
            nullptr));
    ASSERT_NE(DialogManager::CurrentDialog()->contentRect(), nullptr);
    EXPECT_EQ(static_cast<YesNoDialog*>(DialogManager::CurrentDialog())->msg->text(), "Spend 100 zeni?");
    Click("Content/BtnYes");
    ASSERT_EQ(DialogManager::I()->dialogStack().size(), 1u);
    auto* message = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->msg->text(), "Done!");
    Click("Content/BtnOK");
    EXPECT_TRUE(DialogManager::I()->dialogStack().empty());
}

TEST_F(GenericDialogTest, TheOptionDialogKeepsItsClosingCaptionUnlessGivenOne) {
    int options = 0;
    int backs = 0;
    // The caption for the closing button is left out here, so it reads CLOSE.
    DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                        MessageWithOptionDialogParams(
                            "Spin again?", [&] { ++options; }, [&] { ++backs; }, "SPIN"));
    game.Frames(1);
    auto* dialog = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(MessageWithOptionDialog::messageWithOptionDialog.Get(), dialog);
    EXPECT_EQ(dialog->optionText->text(), "SPIN");
    EXPECT_EQ(dialog->okText->text(), "CLOSE");
    // The video icon takes the place of the option caption. Closing the dialog has to undo this,
    // or the next user of the pooled object would start with the icon showing.
    dialog->showVideoicon();
    EXPECT_TRUE(dialog->icon_video->activeSelf());
    EXPECT_FALSE(dialog->optionText->gameObject().activeSelf());
    Click("Content/BtnBack");
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(dialog->icon_video->activeSelf());
    EXPECT_TRUE(dialog->optionText->gameObject().activeSelf());

    // Shown again from the pool: a caption for the closing button, and the option reaches only
    // the new action.
    int otherOptions = 0;
    DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                        MessageWithOptionDialogParams(
                            "Watch?", [&] { ++otherOptions; }, nullptr, "WATCH", "LATER"));
    // The pool handed out the same object, so the earlier pointer still refers to the dialog on
    // screen.
    EXPECT_EQ(dialog->okText->text(), "LATER");
    Click("Content/BtnOption");
    // The first round was closed with Back, so this is still 0. A listener left over from that
    // round would make it 1.
    EXPECT_EQ(options, 0);
    EXPECT_EQ(otherOptions, 1);
    EXPECT_TRUE(DialogManager::I()->dialogStack().empty());
}

TEST_F(GenericDialogTest, TheExitPromptQuitsOrCloses) {
    DialogManager::Show(DialogIndex::ExitGameDialog);
    Click("Content/BtnCancel");
    EXPECT_TRUE(DialogManager::I()->dialogStack().empty());
    // Cancel is tried first, while no quit has been requested yet, so this shows that closing the
    // prompt alone does not ask for one.
    EXPECT_FALSE(game.world().quitRequested());
    DialogManager::Show(DialogIndex::ExitGameDialog);
    Click("Content/BtnOK");
    EXPECT_TRUE(game.world().quitRequested());
}

}  // namespace
