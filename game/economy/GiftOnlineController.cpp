/*
 * Shows the online gift's countdown, claim button and animated box, while GiftOnlineManager owns
 * the timer and the payment. Update reads the manager every frame and derives all the visuals from
 * one waiting flag, so the display follows the timer without events. Claim and the pop-up methods
 * answer buttons and rewrite the coin text, which Update does not touch.
 */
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
#include "game/ui/ViewParts.h"

using ViewParts::Clickable;
using ViewParts::Show;
using ViewParts::Write;

namespace {

constexpr float kBobHeight = 4.0f;         // canvas units, the idle box
constexpr float kBobPerSecond = 0.5f;     // bobs per second
constexpr float kShakeDegrees = 12.0f;     // the waiting box
constexpr float kShakePerSecond = 2.0f;   // shakes per second
constexpr float kTwoPi = 6.2831853f;

}  // namespace

std::string GiftOnlineController::CountdownText(float totalTime) {
    // The fraction is dropped, so 125.9 seconds gives 02:05. Minutes are not wrapped into hours:
    // 3725 seconds gives 62:05.
    const int whole = static_cast<int>(totalTime);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void GiftOnlineController::Update() {
    GiftOnlineManager* manager = GiftOnlineManager::instance.Get();
    if (!manager) return;
    // The gift is ready when checkFirtOpen is set or the timer has fallen below zero. The
    // countdown text, the button, the warning and the animation all follow this flag, so they
    // cannot disagree.
    const bool waiting = !manager->checkFirtOpen && manager->totalTime >= 0.0f;
    if (engine::Text* time = txtTime.Get()) {
        time->gameObject().SetActive(waiting);
        if (waiting) {
            minutes = static_cast<int>(manager->totalTime) / 60;
            seconds = static_cast<int>(manager->totalTime) % 60;
            time->SetText(CountdownText(manager->totalTime));
        }
    }
    Clickable(claimGiftOnline, !waiting);
    Show(warningGift, !waiting);
    Play(waiting ? kIdleState : kReadyState);

    stateTime_ += engine::Time::deltaTime();
    if (engine::GameObject* box = imggift.Get()) {
        engine::Transform& t = box->transform();
        if (state_ == kIdleState) {
            glm::vec3 p = t.localPosition();
            // At half a bob per second a cycle takes 2 seconds, with the peak of 4 units at 0.5
            // seconds. The height is set from the sine, not added to the old one, so it does not
            // drift.
            p.y = kBobHeight * std::sin(kTwoPi * kBobPerSecond * stateTime_);
            t.SetLocalPosition(p);
            // Levels the box, which may still be tilted from the shake.
            t.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        } else {
            // Swings 12 degrees either way, twice a second, with the first peak after 0.125
            // seconds.
            t.SetLocalEulerAngles({0.0f, 0.0f, kShakeDegrees * std::sin(kTwoPi * kShakePerSecond * stateTime_)});
        }
    }
}

void GiftOnlineController::Play(const char* state) {
    // Update asks for a state every frame, so without this return the clock would go back to zero
    // each time and the box would stand still.
    if (state_ == state) return;
    state_ = state;
    stateTime_ = 0.0f;
}

void GiftOnlineController::Claim() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    GiftOnlineManager* manager = GiftOnlineManager::instance.Get();
    // The manager decides whether the gift is due; on a refusal the display stays as it is.
    if (!manager || !manager->Claim()) return;
    Write(txtcoin, std::to_string(DataManager::I()->zeni()));
    // Switches to the waiting look at once; the next Update sets both again from the manager.
    Clickable(claimGiftOnline, false);
    Show(txtTime, true);
}

void GiftOnlineController::OpenPopUpGiftOnline() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // The balance may have changed while the pop-up was closed, so it is written before showing.
    Write(txtcoin, std::to_string(DataManager::I()->zeni()));
    Show(GiftOnline, true);
}

void GiftOnlineController::ClosePopUpGiftOnline() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    Show(GiftOnline, false);
}
