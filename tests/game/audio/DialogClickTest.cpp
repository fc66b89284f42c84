/*
 * Presses the buttons that close a dialog and checks that the menu click is already playing when
 * the answer callback runs. Each case holds a press function that builds its dialog, hands over
 * the answer if the dialog takes one and triggers the button. The loop gives each case a fresh
 * game, device and AudioManager with one CLICK record.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/ui/ExitGameDialog.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/MessageWithOptionDialog.h"
#include "game/ui/MessageWithOptionDialogParams.h"
#include "game/ui/YesNoDialog.h"
#include "support/LoopbackGame.h"

namespace {

using Answer = std::function<void()>;

template <class Dialog>
Dialog* MakeDialog() {
    return engine::GameObject::Create("Dialog")->AddComponent<Dialog>();
}

void PressYes(Answer answer) {
    auto* dialog = MakeDialog<YesNoDialog>();
    // The callback is set on the dialog and its handler called directly, so no button object is
    // needed.
    dialog->OnYesButton = std::move(answer);
    dialog->OnYes();
}

void PressNo(Answer answer) {
    auto* dialog = MakeDialog<YesNoDialog>();
    dialog->OnNoButton = std::move(answer);
    dialog->OnNo();
}

void PressOption(Answer answer) {
    // The option button is wired by the dialog's set-up, as when the dialog is shown.
    auto* dialog = MakeDialog<MessageWithOptionDialog>();
    // The button has to be in place before Setup, which ties the answer to its click.
    dialog->optionButton = dialog->gameObject().AddChild("Option")->AddComponent<engine::Button>();
    // Setup receives a pointer, so params is kept in this scope until after the click.
    const MessageWithOptionDialogParams params("", std::move(answer), nullptr, "");
    dialog->Setup(&params);
    dialog->optionButton->onClick().Invoke();
}

void PressOptionBack(Answer answer) {
    auto* dialog = MakeDialog<MessageWithOptionDialog>();
    dialog->OnBackButton = std::move(answer);
    dialog->OnBack();
}

// Every button that closes a dialog clicks, and the click comes before the answer runs (an
// answer may open the next screen, which plays its own sounds).
TEST(DialogClick, EveryClosingButtonClicksBeforeItsAnswerRuns) {
    struct Case {
        std::string name;
        bool hasAnswer;
        std::function<void(Answer)> press;
    };
    // The cases are listed before any game exists, so they hold functions and make their dialogs
    // when press is called inside the loop.
    const std::vector<Case> cases{
        {"message back", false, [](Answer) { MakeDialog<MessageDialog>()->OnBack(); }},
        {"yes", true, PressYes},
        {"no", true, PressNo},
        {"option", true, PressOption},
        {"option back", true, PressOptionBack},
        {"exit cancel", false, [](Answer) { MakeDialog<ExitGameDialog>()->OnCancel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestGame game;
        // Nothing is listened to here: the test reads the source's playing state, so the Null
        // output is enough.
        engine::AudioDevice device{engine::AudioOutput::Null};
        AudioManager* manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        manager->sounds = {{.soundIndex = MenuSoundIndex::CLICK, .clip = audio_test::Tone(441.0, 0.5)}};
        game.Frames(1);
        const engine::AudioSource* click = manager->sounds[0].source.Get();
        bool clickedBeforeAnswer = false;
        // The answer captures locals by reference, which works because it is called before press
        // returns.
        c.press([&] { clickedBeforeAnswer = click->isPlaying(); });
        EXPECT_TRUE(click->isPlaying());
        // Cases without an answer drop the callback, so the flag stays false. For the others,
        // false means that the click came too late or the answer never ran.
        EXPECT_EQ(clickedBeforeAnswer, c.hasAnswer);
        EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 0);
    }
}

}  // namespace
