/*
 * Drives the settings dialog with its switches, progress codes and control remapping, and also the
 * credit and tutorial views and the buttons that open settings and the shop. The dialog swaps
 * panels by showing one and hiding another, and Setup brings it back to the main one. An import
 * takes two steps: the keypad or the file fills typedCode, OnCodeCheck decodes it into
 * pendingProgress, and OnApplyProgress applies only that. Editing the code discards
 * pendingProgress, so what is applied is what was last checked. A remap likewise spans two calls,
 * with OnRemap noting the control and OnRemapCaught receiving the key.
 */
#include "game/menus/SettingView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/match/HelpView.h"
#include "game/menus/ControlsMap.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuSettings.h"
#include "game/menus/TouchLayoutEditor.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"

namespace {

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Does nothing when the label is not there, so callers need no check of their own; Show below
// treats objects the same way.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void Click() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

// The code in groups of five separated by spaces, so a long code wraps between groups.
std::string Spaced(const std::string& code) {
    // Only the displayed text is changed, typedCode keeps its dashes: "AD1-ABCDE-FGHJK" is shown
    // as "AD1 ABCDE FGHJK".
    std::string out;
    for (const char c : code) out += c == '-' ? ' ' : c;
    return out;
}

}  // namespace

// Slides the knob to the mirror of its current x, so 30 becomes -30. The position must be read at
// rest: a knob caught at 12 on its way to 30 would be sent to -12, which is why a running tween is
// ended first. Setting the transform as the tween's target ties the two together for that Kill.
void SettingView::Flip(engine::GameObject* knob, float seconds) {
    if (!knob) return;
    engine::Transform& t = knob->transform();
    engine::Tweens::Kill(&t, true);
    glm::vec3 to = t.localPosition();
    to.x = -to.x;
    engine::Tween::LocalMove(t, to, seconds).SetUnscaled().SetTarget(t);
}

// A positive x means on and a negative x means off. The knob moves only when its side disagrees
// with the setting, so repeated calls do not toggle it; a knob at exactly 0 stays put.
void SettingView::Align(engine::GameObject* knob, bool on) {
    if (!knob) return;
    const float x = knob->transform().localPosition().x;
    if ((on && x < 0.0f) || (!on && x > 0.0f)) Flip(knob, kAlignSeconds);
}

// Also called by OnApplyProgress to refresh the dialog after an import, so it must cope with a
// null argument and with a dialog that is already open.
void SettingView::Setup(const DialogParams* /*dialogParams*/) {
    Show(PANEL_PROGRESS, false);
    Show(PANEL_CONTROLS, false);
    if (TouchLayoutEditor* editor = TOUCH_LAYOUT.Get()) editor->gameObject().SetActive(false);
    Show(PANEL_MAIN, true);
    pendingProgress.reset();
    // A capture still waiting would swallow a later key press, so it is cancelled before the index
    // that marks it is cleared.
    if (remapping >= 0) engine::BindingCapture::Cancel();
    remapping = -1;
    const DataManager* data = DataManager::I();
    SetText(LBL_SOUND, OnOff(data->isSoundOn()));
    SetText(LBL_MUSIC, OnOff(data->isMusicOn()));
    SetText(LBL_VIBRATE, OnOff(data->isVibrateOn()));
    SetText(LBL_FULLSCREEN, OnOff(MenuSettings::fullscreen()));
    SetText(LBL_TOUCH, MenuSettings::TouchControlsName(MenuSettings::touchControls()));
    setVIBRA();
    setmusic();
    setsound();
    setfullscreen();
}

void SettingView::setsound() { Align(SOUND.Get(), DataManager::I()->isSoundOn()); }
void SettingView::setmusic() { Align(MUSIC.Get(), DataManager::I()->isMusicOn()); }
void SettingView::setVIBRA() { Align(VIBRATE.Get(), DataManager::I()->isVibrateOn()); }
void SettingView::setfullscreen() { Align(FULLSCREEN.Get(), MenuSettings::fullscreen()); }

void SettingView::OnSoundChange() {
    // The knob is flipped without looking at the setting, so it relies on Setup having aligned the
    // two.
    Flip(SOUND.Get(), kSwitchSeconds);
    DataManager* data = DataManager::I();
    data->SetSoundOn(!data->isSoundOn());
    SetText(LBL_SOUND, OnOff(data->isSoundOn()));
    // The click comes after the switch here, so it is requested under the new sound setting.
    Click();
}

void SettingView::OnMusicChange() {
    AudioManager* audio = AudioManager::I();
    // The music is stopped whichever way the switch goes, and the main track starts again only if
    // the setting then reads as on.
    audio->StopMusic();
    Flip(MUSIC.Get(), kSwitchSeconds);
    Click();
    DataManager* data = DataManager::I();
    data->SetMusicOn(!data->isMusicOn());
    if (data->isMusicOn()) {
        SetText(LBL_MUSIC, "ON");
        audio->PlayMusic(MusicIndex::MAIN);
    } else {
        SetText(LBL_MUSIC, "OFF");
        audio->StopMusic();
    }
}

void SettingView::OnVibrateChange() {
    Flip(VIBRATE.Get(), kSwitchSeconds);
    Click();
    DataManager* data = DataManager::I();
    data->SetVibrateOn(!data->isVibrateOn());
    SetText(LBL_VIBRATE, OnOff(data->isVibrateOn()));
}

void SettingView::OnFullscreenChange() {
    Click();
    const bool was = MenuSettings::fullscreen();
    MenuSettings::SetFullscreen(!was);
    // The knob moves only when the window really changed.
    if (MenuSettings::fullscreen() != was) Flip(FULLSCREEN.Get(), kSwitchSeconds);
    // The state is read back instead of assumed to be !was, so a refused change leaves the label
    // telling the truth.
    SetText(LBL_FULLSCREEN, OnOff(MenuSettings::fullscreen()));
}

void SettingView::OnTouchControlsChange() {
    Click();
    SetText(LBL_TOUCH, MenuSettings::TouchControlsName(MenuSettings::CycleTouchControls()));
}

void SettingView::OnCredit() {
    Click();
    MenuLinks::Curtain([] { ViewManager::SwitchView(ViewIndex::CreditView); });
}

void SettingView::OnClose() {
    Click();
    DialogManager::Hide();
}

void SettingView::HELP() {
    // Hide names no dialog, so it runs before Show puts the help up.
    DialogManager::Hide();
    Click();
    DialogManager::Show(DialogIndex::Help);
}

// The reference is tested before it is followed, so a dialog without this panel reports it as not
// shown.
bool SettingView::progressShown() const { return PANEL_PROGRESS && PANEL_PROGRESS->activeSelf(); }

void SettingView::OnExportProgress() {
    Click();
    const std::string code = ProgressCode::Encode(ProgressCode::Collect(), ProgressCode::Roster());
    std::string where = std::string("It is also in the file ") + ProgressCode::kFileName + " of the data folder.";
    // A failed write does not stop the export: the code still appears on the panel, and the reason
    // takes the place of the file hint.
    const engine::FileResult written = engine::DataDirectory::WriteAtomic(ProgressCode::kFileName, code + "\n");
    if (!written.ok) {
        engine::Log::Error("progress code: " + written.error);
        where = std::string("It could not be written to ") + ProgressCode::kFileName + ": " + written.error;
    }
    engine::Log::Info("progress: exported " + code);
    Show(PANEL_MAIN, false);
    Show(PANEL_PROGRESS, true);
    // Export and import share one panel; the keypad and the apply button belong to import only.
    Show(KEYPAD, false);
    Show(BTN_APPLY, false);
    pendingProgress.reset();
    SetText(LBL_PROGRESS_TITLE, "EXPORT PROGRESS");
    SetText(LBL_CODE, Spaced(code));
    SetText(LBL_PROGRESS_INFO, "Write this code down and enter it under SETTINGS > IMPORT PROGRESS on the other "
                               "device. It holds your balances, fighters, story, boosters and settings.\n" + where);
}

void SettingView::OnImportProgress() {
    Click();
    Show(PANEL_MAIN, false);
    Show(PANEL_PROGRESS, true);
    Show(KEYPAD, true);
    Show(BTN_APPLY, false);
    pendingProgress.reset();
    // The fixed head is filled in for the player: "AD", version 1 and a dash give "AD1-".
    typedCode = std::string(ProgressCode::kPrefix) + std::to_string(ProgressCode::kVersion) + "-";
    SetText(LBL_PROGRESS_TITLE, "IMPORT PROGRESS");
    SetText(LBL_CODE, typedCode);
    SetText(LBL_PROGRESS_INFO, std::string("Enter the code with the keys, or press FROM FILE to read ") +
                                   ProgressCode::kFileName + " from the data folder; then CHECK. Nothing changes "
                                   "until you press APPLY.");
}

void SettingView::OnCodeKey(char c) {
    Click();
    // The limit is tested before the character is added, so an automatic dash may take the text
    // one past it.
    if (typedCode.size() >= kMaxCodeLength) return;
    typedCode += c;
    // A group of five is closed by a dash, as the code is written.
    const std::string plain = ProgressCode::Normalize(typedCode);
    // The head is the prefix plus one digit for the version, 3 characters. Normalize drops the
    // dashes, so "AD1-ABCDE" counts as 8 and (8 - 3) % 5 == 0 closes the group. Testing the size
    // first keeps the unsigned subtraction from wrapping on a short text and adds no dash after a
    // bare head. A two-digit version would need a longer head.
    const size_t head = ProgressCode::kPrefix.size() + 1;
    if (plain.size() > head && (plain.size() - head) % 5 == 0) typedCode += '-';
    pendingProgress.reset();
    Show(BTN_APPLY, false);
    SetText(LBL_CODE, Spaced(typedCode));
}

void SettingView::OnCodeDelete() {
    Click();
    while (!typedCode.empty() && typedCode.back() == '-') typedCode.pop_back();
    // The closing dash goes together with the character before it, so "AD1-ABCDE-" becomes
    // "AD1-ABCD" in one press.
    if (!typedCode.empty()) typedCode.pop_back();
    pendingProgress.reset();
    Show(BTN_APPLY, false);
    SetText(LBL_CODE, typedCode.empty() ? " " : Spaced(typedCode));
}

void SettingView::OnCodeClear() {
    Click();
    // The head goes too, unlike in OnImportProgress, so the player has to type "AD1" again or read
    // the file.
    typedCode.clear();
    pendingProgress.reset();
    Show(BTN_APPLY, false);
    SetText(LBL_CODE, " ");
}

void SettingView::OnCodeFromFile() {
    const engine::FileReadResult read =
        engine::DataDirectory::ReadAll(ProgressCode::kFileName, engine::DataDirectory::kSmallFileReadCap);
    // On a failed read the text typed so far is kept, but a result checked earlier can no longer
    // be applied.
    if (!read.ok) {
        Click();
        pendingProgress.reset();
        Show(BTN_APPLY, false);
        SetText(LBL_PROGRESS_INFO, read.notFound ? std::string("There is no ") + ProgressCode::kFileName +
                                                       " in the data folder. Put the exported file there first."
                                                 : "The progress file could not be read: " + read.error);
        return;
    }
    // An overlong file is cut here, not refused; the check at the end judges what is left.
    typedCode = read.data.substr(0, std::min(read.data.size(), kMaxCodeLength + 40));
    // The export ends its file with a line break. Trailing breaks and spaces are removed so that
    // the delete key acts on the last real character.
    while (!typedCode.empty() && (typedCode.back() == '\n' || typedCode.back() == '\r' || typedCode.back() == ' ')) {
        typedCode.pop_back();
    }
    SetText(LBL_CODE, Spaced(typedCode));
    // Checks at once, without waiting for CHECK. The click sounds in there, which is why only the
    // failure path above plays its own.
    OnCodeCheck();
}

void SettingView::OnCodeCheck() {
    Click();
    // Cleared before decoding, so every early return below leaves nothing to apply and the button
    // hidden.
    pendingProgress.reset();
    Show(BTN_APPLY, false);
    ProgressCode::Decoded decoded = ProgressCode::Decode(typedCode, ProgressCode::Roster());
    if (!decoded.progress) {
        engine::Log::Info("progress: code refused: " + decoded.error);
        SetText(LBL_PROGRESS_INFO, "REFUSED, NOTHING CHANGED: " + decoded.error);
        return;
    }
    // Compared with the device's progress at this moment; a valid code that would change nothing
    // is reported and never becomes pending.
    const std::vector<std::string> changes = ProgressCode::Changes(ProgressCode::Collect(), *decoded.progress);
    if (changes.empty()) {
        SetText(LBL_PROGRESS_INFO, "This code holds the progress you already have: importing it would change nothing.");
        return;
    }
    std::string text = "IMPORTING WILL CHANGE:";
    // Long lists are shortened: with a limit of 8, 11 changes show 8 lines and "... and 3 more".
    for (size_t i = 0; i < changes.size() && i < kMaxChangeLines; ++i) text += "\n" + changes[i];
    if (changes.size() > kMaxChangeLines) text += "\n... and " + std::to_string(changes.size() - kMaxChangeLines) + " more";
    SetText(LBL_PROGRESS_INFO, text);
    engine::Log::Info("progress: code read, " + std::to_string(changes.size()) + " changes shown");
    // Stored only after the change list is built, because the move takes the value out of decoded.
    // The apply button appears together with it.
    pendingProgress = std::move(decoded.progress);
    Show(BTN_APPLY, true);
    // The next press a keyboard or controller player makes is the one they came for.
    if (engine::GameObject* apply = BTN_APPLY.Get()) engine::FocusNavigator::Focus(apply->GetComponent<engine::Button>());
}

void SettingView::OnApplyProgress() {
    Click();
    if (!pendingProgress) return;
    // Apply replaces the preferences, so the old music setting has to be noted before the call to
    // see whether it changed.
    const bool musicWas = DataManager::I()->isMusicOn();
    std::string error;
    const bool applied = ProgressCode::Apply(*pendingProgress, error);
    // A checked code is good for one attempt, whether it succeeds or not; another try needs a new
    // check.
    pendingProgress.reset();
    Show(BTN_APPLY, false);
    if (!applied) {
        engine::Log::Warning("progress: import failed: " + error);
        SetText(LBL_PROGRESS_INFO, "NOT IMPORTED: " + error);
        return;
    }
    // Music is touched only when the import changed its setting, so a track already playing is not
    // restarted for nothing.
    if (DataManager::I()->isMusicOn() != musicWas) {
        AudioManager* audio = AudioManager::I();
        audio->StopMusic();
        if (DataManager::I()->isMusicOn()) audio->PlayMusic(MusicIndex::MAIN);
    }
    engine::Log::Info("progress: imported");
    // Setup redraws the labels and knobs from the imported values but also returns to the main
    // panel, so the progress panel is brought back afterwards to show the result.
    Setup(nullptr);
    Show(PANEL_MAIN, false);
    Show(PANEL_PROGRESS, true);
    SetText(LBL_PROGRESS_INFO, "Progress imported and saved.");
}

void SettingView::OnProgressBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    // Leaving the panel drops a checked code that was not applied.
    pendingProgress.reset();
    Show(PANEL_PROGRESS, false);
    Show(PANEL_MAIN, true);
}

bool SettingView::controlsShown() const { return PANEL_CONTROLS && PANEL_CONTROLS->activeSelf(); }

void SettingView::OnControls() {
    Click();
    Show(PANEL_MAIN, false);
    Show(PANEL_CONTROLS, true);
    SetText(LBL_CONTROLS_INFO, "Press a key or a button to change it. A key another control has is swapped with it.");
    ShowControls();
}

// Redraws the rows from the map in force, so a change that was not saved does not show. One index
// and one device flag describe the wait, so at most one slot asks for a press.
void SettingView::ShowControls() {
    const ControlsMap map = ControlsMap::InForce();
    const auto& controls = ControlsMap::Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const bool waitKey = remapping == static_cast<int>(i) && !remappingController;
        const bool waitPad = remapping == static_cast<int>(i) && remappingController;
        if (i < LBL_KEYS.size()) {
            const std::string key = map.Key(ControlsMap::Device::Keyboard, controls[i].id);
            SetText(LBL_KEYS[i], waitKey ? "PRESS A KEY..." : key.empty() ? "-" : key);
        }
        // Pad labels of keyboard-only controls are left as they are, since OnRemap accepts no
        // button for them.
        if (i < LBL_PADS.size() && !controls[i].keyboardOnly) {
            const std::string pad = map.Key(ControlsMap::Device::Controller, controls[i].id);
            SetText(LBL_PADS[i], waitPad ? "PRESS A BUTTON..." : pad.empty() ? "-" : HelpView::ControllerName(pad));
        }
    }
}

void SettingView::OnRemap(int control, bool controller) {
    Click();
    const auto& controls = ControlsMap::Controls();
    if (control < 0 || control >= static_cast<int>(controls.size())) return;
    if (controller && controls[static_cast<size_t>(control)].keyboardOnly) return;
    // The control and device are recorded before the capture starts, because OnRemapCaught
    // receives only the key and takes the rest from these fields.
    remapping = control;
    remappingController = controller;
    // The key may arrive after the dialog is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<SettingView> self(this);
    engine::BindingCapture::Catch(controller ? ControlsMap::Device::Controller : ControlsMap::Device::Keyboard,
                                  [self](const std::string& key) {
                                      if (self) self->OnRemapCaught(key);
                                  });
    SetText(LBL_CONTROLS_INFO, std::string(controller ? "Press the new button for " : "Press the new key for ") +
                                   controls[static_cast<size_t>(control)].caption +
                                   (controller ? " (the back button cancels)." : " (Escape cancels)."));
    ShowControls();
}

void SettingView::OnRemapCaught(const std::string& key) {
    const int control = remapping;
    // Reset before anything else, so each way out ends the wait and ShowControls draws the real
    // key again. A call with no remap under way finds -1 and stops at the range check.
    remapping = -1;
    const auto& controls = ControlsMap::Controls();
    if (control < 0 || control >= static_cast<int>(controls.size())) return;
    // These keys end the wait before Assign is reached, so they cannot be bound from this panel:
    // "back" on a controller, Escape or the system back key on a keyboard.
    const bool cancel = remappingController ? key == "back" : (key == "Escape" || key == "AC Back");
    if (cancel) {
        SetText(LBL_CONTROLS_INFO, "Nothing changed.");
        ShowControls();
        return;
    }
    // Assign works on this local map. If Save fails, ShowControls reads the map in force again and
    // the rows keep their former keys.
    ControlsMap map = ControlsMap::InForce();
    const ControlsMap::Assigned assigned = map.Assign(
        remappingController ? ControlsMap::Device::Controller : ControlsMap::Device::Keyboard,
        controls[static_cast<size_t>(control)].id, key);
    // The message is shown even when nothing was changed, so the player learns the outcome of the
    // press either way.
    std::string message = assigned.message;
    if (assigned.changed) {
        const engine::FileResult saved = map.Save();
        if (saved.ok) {
            engine::Log::Info("controls: " + message);
        } else {
            engine::Log::Error("controls: " + saved.error);
            message = "The new controls could not be saved, so nothing changed: " + saved.error;
        }
    }
    Click();
    SetText(LBL_CONTROLS_INFO, message);
    ShowControls();
}

void SettingView::OnControlsReset() {
    Click();
    // Ends a waiting capture first, so the next press is not taken as a new binding right after
    // the reset.
    if (remapping >= 0) engine::BindingCapture::Cancel();
    remapping = -1;
    const engine::FileResult reset = ControlsMap::ResetToDefaults();
    if (reset.ok) engine::Log::Info("controls: back to the default keys");
    SetText(LBL_CONTROLS_INFO, reset.ok ? "Every control is back on its default key and button."
                                        : "The default controls could not be restored: " + reset.error);
    ShowControls();
}

void SettingView::OnControlsBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    // Without this the capture would outlive the panel and catch a key meant for the main one.
    if (remapping >= 0) engine::BindingCapture::Cancel();
    remapping = -1;
    Show(PANEL_CONTROLS, false);
    Show(PANEL_MAIN, true);
}

void SettingView::OnTouchLayout() {
    Click();
    TouchLayoutEditor* editor = TOUCH_LAYOUT.Get();
    // Returns before the main panel is hidden, so a dialog without an editor does not end up
    // blank.
    if (!editor) return;
    Show(PANEL_MAIN, false);
    editor->Open();
}

void CreditView::WalkedIn() { MenuLinks::LowerCurtain(); }

void CreditView::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    MenuLinks::Curtain([] { ViewManager::SwitchPrevious(nullptr, nullptr); });
}

// currentStep is not reset, so the tutorial opens on the page it last showed.
void TutorialView::Setup(const ViewParams* /*viewParams*/) { ShowStep(); }

void TutorialView::ShowStep() {
    const int count = static_cast<int>(tutorialStep.size());
    if (count == 0) return;
    // An index outside the list falls back to the first page: with 3 pages, 5 becomes 0. An empty
    // list has already returned above.
    if (currentStep < 0 || currentStep >= count) currentStep = 0;
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* page = tutorialStep[static_cast<size_t>(i)].Get()) page->SetActive(i == currentStep);
    }
}

void TutorialView::OnNext() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
    const int count = static_cast<int>(tutorialStep.size());
    // Wraps from the last page to the first; the test on count avoids a modulo by zero when there
    // are no pages.
    currentStep = count > 0 ? (currentStep + 1) % count : 0;
    ShowStep();
}

void TutorialView::OnPre() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
    const int count = static_cast<int>(tutorialStep.size());
    // Adding count keeps the left side from going negative, since % in C++ keeps the sign: with 3
    // pages, page 0 gives (0 - 1 + 3) % 3 = 2, the last page.
    currentStep = count > 0 ? (currentStep - 1 + count) % count : 0;
    ShowStep();
}

void TutorialView::WalkedIn() {
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
    MenuLinks::LowerCurtain();
}

// Pairs with WalkedIn, which starts the main track, so the tutorial's music ends with the view.
void TutorialView::WalkedOut() { AudioManager::I()->StopMusic(); }

bool TutorialView::PreWalkIn() { return true; }

void TutorialView::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    MenuLinks::Curtain([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

void onsetting::setting() {
    Click();
    MenuLinks::OpenDialog(DialogIndex::OnSetting, "Settings");
}

void onsetting::OnIAP() {
    Click();
    MenuLinks::OpenView(ViewIndex::IAPShopView, "The currency exchange");
}
