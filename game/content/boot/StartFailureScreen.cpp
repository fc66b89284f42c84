/*
 * Shows why the game could not start and offers a way to quit. Install leaves a listener with
 * StartFailure; when a reason arrives, the listener builds the screen, adds it to the active scene
 * and points the focus navigator at it. The QUIT button, the navigator's back fallback and the
 * buttons polled in Update all end in the same Quit function, which asks the current world to
 * stop.
 */
#include "game/content/boot/StartFailureScreen.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/StartFailure.h"

namespace content {
namespace {

// Offsets count from the panel's centre with y up. The panel reaches 230 units up and down; the
// QUIT button, 64 high and centred at -165, ends at -197 and so stays inside.
constexpr glm::vec2 kPanelSize{1040.0f, 460.0f};   // canvas units
constexpr glm::vec2 kTitleOffset{0.0f, 150.0f};    // canvas units
constexpr glm::vec2 kTitleLine{960.0f, 70.0f};     // canvas units
constexpr glm::vec2 kReasonOffset{0.0f, 20.0f};    // canvas units
constexpr glm::vec2 kReasonBox{960.0f, 170.0f};    // canvas units
constexpr glm::vec2 kHintOffset{0.0f, -95.0f};     // canvas units
constexpr glm::vec2 kButtonOffset{0.0f, -165.0f};  // canvas units

void Quit() {
    if (engine::World* world = engine::World::Current()) world->RequestQuit();
}

}  // namespace

void StartFailureScreen::Install() {
    StartFailure::SetListener([](const std::string& reason) {
        engine::World* world = engine::World::Current();
        // Without a current world there is no scene to hold the screen, so the report shows
        // nothing.
        if (!world) return;
        engine::GameObject* screen = world->scenes().GetActiveScene().Add(Build(reason));
        // The keyboard and the controller work here as on every screen: the focus frame stands on
        // QUIT, and Enter or A presses it, as does Escape, back or B (it is the screen's way out).
        engine::Ref<engine::GameObject> shown(screen);
        // The provider is called long after this function returns, so it holds a Ref and not the
        // bare pointer.
        engine::FocusNavigator::SetScopeProvider([shown] { return shown.Get(); });
        engine::FocusNavigator::SetBackFallback([](engine::GameObject*) { Quit(); });
    });
}

std::unique_ptr<engine::GameObject> StartFailureScreen::Build(const std::string& reason) {
    auto root = UiBuild::StretchedRoot(kName);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    root->AddComponent<AFramework::DontDestroyOnLoad>();
    root->AddComponent<StartFailureScreen>();
    UiBuild::Fill(*root, UiBuild::kBackdrop);
    engine::GameObject& panel = UiBuild::Panel(*root, "Panel", kPanelSize, {0.0f, 0.0f});
    UiBuild::Label(panel, "Title", kTitle, UiBuild::kHeadingSize, kTitleLine, kTitleOffset, UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    std::string shown = reason;
    // Raises an ASCII first letter: "no sound folder" becomes "No sound folder". A digit, a
    // capital or the first byte of a multi-byte character stays as it is, and an empty reason is
    // not indexed.
    if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
    UiBuild::Label(panel, "Reason", std::move(shown), UiBuild::kBodySize, kReasonBox, kReasonOffset, UiBuild::kText);
    UiBuild::Label(panel, "Hint", "Reinstall the game or fix its content folder, then start it again.",
                   UiBuild::kBodySize, kTitleLine, kHintOffset, UiBuild::kTextQuiet);
    UiBuild::ButtonWithCaption(panel, "QuitButton", "QUIT", kButtonOffset, UiBuild::kButton, Quit).SetBackButton(true);
    return root;
}

void StartFailureScreen::Update() {
    // Polled here in addition to the focus navigator's keys; either button quits on the frame it
    // goes down.
    if (engine::VirtualInput::GetButtonDown("SCREEN_TAB") || engine::VirtualInput::GetButtonDown("ATK")) Quit();
}

}  // namespace content
