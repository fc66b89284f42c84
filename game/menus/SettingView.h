#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/View.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The settings panel: sound, music and vibration switches whose knobs sit right when on and left
// when off, the display choices (fullscreen, on-screen touch controls), and the ways to the
// credits and the help page.
class SettingView : public BaseDialog {
public:
    static constexpr float kAlignSeconds = 0.05f;
    static constexpr float kSwitchSeconds = 0.2f;

    engine::Ref<engine::Text> LBL_SOUND;
    engine::Ref<engine::Text> LBL_MUSIC;
    engine::Ref<engine::Text> LBL_VIBRATE;
    engine::Ref<engine::GameObject> SOUND;
    engine::Ref<engine::GameObject> MUSIC;
    engine::Ref<engine::GameObject> VIBRATE;
    engine::Ref<engine::Text> LBL_FULLSCREEN;
    engine::Ref<engine::GameObject> FULLSCREEN;
    engine::Ref<engine::Text> LBL_TOUCH;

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
