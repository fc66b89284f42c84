#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menus/ProgressCode.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TouchLayoutEditor;

// The settings panel: sound, music and vibration switches whose knobs sit right when on and left
// when off, the display choices (fullscreen, on-screen touch controls), and the ways to the
// credits and the help page; and the progress a player carries: export shows the progress code
// (and leaves it in the data directory), import takes one from the keypad or that file, shows
// what it would change and applies it only when the player agrees.
class SettingView : public BaseDialog {
public:
    static constexpr float kAlignSeconds = 0.05f;
    static constexpr float kSwitchSeconds = 0.2f;
    static constexpr size_t kMaxCodeLength = 160;
    static constexpr size_t kMaxChangeLines = 7;  // more changes are summed up in one line

    engine::Ref<engine::Text> LBL_SOUND;
    engine::Ref<engine::Text> LBL_MUSIC;
    engine::Ref<engine::Text> LBL_VIBRATE;
    engine::Ref<engine::GameObject> SOUND;
    engine::Ref<engine::GameObject> MUSIC;
    engine::Ref<engine::GameObject> VIBRATE;
    engine::Ref<engine::Text> LBL_FULLSCREEN;
    engine::Ref<engine::GameObject> FULLSCREEN;
    engine::Ref<engine::Text> LBL_TOUCH;
    engine::Ref<engine::GameObject> PANEL_MAIN;
    engine::Ref<engine::GameObject> PANEL_PROGRESS;
    engine::Ref<engine::Text> LBL_PROGRESS_TITLE;
    engine::Ref<engine::Text> LBL_CODE;
    engine::Ref<engine::Text> LBL_PROGRESS_INFO;
    engine::Ref<engine::GameObject> KEYPAD;
    engine::Ref<engine::GameObject> BTN_APPLY;
    engine::Ref<engine::GameObject> PANEL_CONTROLS;
    engine::Ref<engine::Text> LBL_CONTROLS_INFO;
    // The key shown for each of ControlsMap::Controls(), on the keyboard and on the controller
    // (none for the keyboard-only ones).
    std::vector<engine::Ref<engine::Text>> LBL_KEYS;
    std::vector<engine::Ref<engine::Text>> LBL_PADS;
    // The control waiting for its new key (-1 for none) and on which device.
    int remapping = -1;
    bool remappingController = false;
    // What the import keypad holds so far, and the progress of the last code that was read.
    std::string typedCode;
    std::optional<CarriedProgress> pendingProgress;

    void Setup(const DialogParams* dialogParams) override;
    void setsound();
    void setmusic();
    void setVIBRA();
    void setfullscreen();
    void OnSoundChange();
    void OnMusicChange();
    void OnVibrateChange();
    void OnFullscreenChange();
    void OnTouchControlsChange();
    void OnCredit();
    void OnClose();
    void HELP();
    void OnExportProgress();
    void OnImportProgress();
    void OnCodeKey(char c);
    void OnCodeDelete();
    void OnCodeClear();
    // Reads the code from the data directory's progress file, then checks it.
    void OnCodeFromFile();
    // Reads the typed code: shows why it was refused, or what importing it would change.
    void OnCodeCheck();
    void OnApplyProgress();
    // Back from the progress panel to the settings.
    void OnProgressBack();
    bool progressShown() const;
    // The controls screen: each control's key and controller button; pressing one waits for the
    // new key (Escape or the back button cancels), which is saved at once.
    void OnControls();
    void OnRemap(int control, bool controller);
    // What the catch of a new key does with it.
    void OnRemapCaught(const std::string& key);
    void OnControlsReset();
    void OnControlsBack();
    void ShowControls();
    bool controlsShown() const;
    // The touch layout screen: the fight's on-screen controls to move, resize and fade.
    engine::Ref<TouchLayoutEditor> TOUCH_LAYOUT;
    void OnTouchLayout();

    // Moves a knob to the mirror of its x position over this time.
    static void Flip(engine::GameObject* knob, float seconds);
    // Moves the knob to the side of the switch when it is on the wrong one.
    static void Align(engine::GameObject* knob, bool on);
};

// The credits.
class CreditView : public View {
public:
    void WalkedIn() override;
    void OnClose();
};

// The tutorial: pages turned forwards and backwards, wrapping round.
class TutorialView : public View {
public:
    std::vector<engine::Ref<engine::GameObject>> tutorialStep;
    int currentStep = 0;

    void Setup(const ViewParams* viewParams) override;
    void ShowStep();
    void OnNext();
    void OnPre();
    void WalkedIn() override;
    void WalkedOut() override;
    bool PreWalkIn() override;
    void OnBack();
};

// A button's way to the settings panel and the currency exchange.
class onsetting : public engine::Component {
public:
    void setting();
    void OnIAP();
};
