#include "game/economy/GiftOnlineController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/economy/GiftOnlineManager.h"
#include "game/save/DataManager.h"

namespace {

constexpr float kBobHeight = 4.0f;         // canvas units, the idle box
constexpr float kBobPerSecond = 0.5f;     // bobs per second
constexpr float kShakeDegrees = 12.0f;     // the waiting box
constexpr float kShakePerSecond = 2.0f;   // shakes per second
constexpr float kTwoPi = 6.2831853f;

}  // namespace

std::string GiftOnlineController::CountdownText(float totalTime) {
    const int whole = static_cast<int>(totalTime);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void GiftOnlineController::Update() {
    GiftOnlineManager* manager = GiftOnlineManager::instance.Get();
    if (!manager) return;
    const bool waiting = !manager->checkFirtOpen && manager->totalTime >= 0.0f;
    if (engine::Text* time = txtTime.Get()) {
        time->gameObject().SetActive(waiting);
        if (waiting) {
            minutes = static_cast<int>(manager->totalTime) / 60;
            seconds = static_cast<int>(manager->totalTime) % 60;
            time->SetText(CountdownText(manager->totalTime));
        }
    }
    if (engine::Button* claim = claimGiftOnline.Get()) claim->SetInteractable(!waiting);
    if (engine::GameObject* badge = warningGift.Get()) badge->SetActive(!waiting);
    Play(waiting ? kIdleState : kReadyState);

    stateTime_ += engine::Time::deltaTime();
    if (engine::GameObject* box = imggift.Get()) {
        engine::Transform& t = box->transform();
        if (state_ == kIdleState) {
            glm::vec3 p = t.localPosition();
            p.y = kBobHeight * std::sin(kTwoPi * kBobPerSecond * stateTime_);
            t.SetLocalPosition(p);
            t.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        } else {
            t.SetLocalEulerAngles({0.0f, 0.0f, kShakeDegrees * std::sin(kTwoPi * kShakePerSecond * stateTime_)});
        }
    }
}

void GiftOnlineController::Play(const char* state) {
    if (state_ == state) return;
    state_ = state;
    stateTime_ = 0.0f;
}

void GiftOnlineController::Claim() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    GiftOnlineManager* manager = GiftOnlineManager::instance.Get();
    if (!manager || !manager->Claim()) return;
    if (engine::Text* coins = txtcoin.Get()) coins->SetText(std::to_string(DataManager::I()->zeni()));
    if (engine::Button* claim = claimGiftOnline.Get()) claim->SetInteractable(false);
    if (engine::Text* time = txtTime.Get()) time->gameObject().SetActive(true);
}

void GiftOnlineController::OpenPopUpGiftOnline() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (engine::Text* coins = txtcoin.Get()) coins->SetText(std::to_string(DataManager::I()->zeni()));
    if (engine::GameObject* popup = GiftOnline.Get()) popup->SetActive(true);
}

void GiftOnlineController::ClosePopUpGiftOnline() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (engine::GameObject* popup = GiftOnline.Get()) popup->SetActive(false);
}
