#include "game/menus/SettingView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuSettings.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"

namespace {

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void Click() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

}  // namespace

void SettingView::Flip(engine::GameObject* knob, float seconds) {
    if (!knob) return;
    engine::Transform& t = knob->transform();
    engine::Tweens::Kill(&t, true);
    glm::vec3 to = t.localPosition();
    to.x = -to.x;
    engine::Tween::LocalMove(t, to, seconds).SetUnscaled().SetTarget(t);
}

void SettingView::Align(engine::GameObject* knob, bool on) {
    if (!knob) return;
    const float x = knob->transform().localPosition().x;
    if ((on && x < 0.0f) || (!on && x > 0.0f)) Flip(knob, kAlignSeconds);
}

void SettingView::Setup(const DialogParams* /*dialogParams*/) {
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
    Flip(SOUND.Get(), kSwitchSeconds);
    DataManager* data = DataManager::I();
    data->SetSoundOn(!data->isSoundOn());
    SetText(LBL_SOUND, OnOff(data->isSoundOn()));
    Click();
}

void SettingView::OnMusicChange() {
    AudioManager* audio = AudioManager::I();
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
    DialogManager::Hide();
    Click();
    DialogManager::Show(DialogIndex::Help);
}

void CreditView::WalkedIn() { MenuLinks::LowerCurtain(); }

void CreditView::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    MenuLinks::Curtain([] { ViewManager::SwitchPrevious(nullptr, nullptr); });
}

void TutorialView::Setup(const ViewParams* /*viewParams*/) { ShowStep(); }

void TutorialView::ShowStep() {
    const int count = static_cast<int>(tutorialStep.size());
    if (count == 0) return;
    if (currentStep < 0 || currentStep >= count) currentStep = 0;
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* page = tutorialStep[static_cast<size_t>(i)].Get()) page->SetActive(i == currentStep);
    }
}

void TutorialView::OnNext() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
    const int count = static_cast<int>(tutorialStep.size());
    currentStep = count > 0 ? (currentStep + 1) % count : 0;
    ShowStep();
}

void TutorialView::OnPre() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
    const int count = static_cast<int>(tutorialStep.size());
    currentStep = count > 0 ? (currentStep - 1 + count) % count : 0;
    ShowStep();
}

void TutorialView::WalkedIn() {
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
    MenuLinks::LowerCurtain();
}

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
