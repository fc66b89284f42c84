/*
 * Plays local sponsor breaks in place of network adverts. The readiness checks combine the
 * preferences, the current world and whether a break is already up; both Show methods repeat them
 * and quietly return when they fail. Otherwise they build an overlay, hand it to the world and
 * remember it in the shared State, which the overlay's callback reaches through a weak pointer.
 */
#include "game/content/battle/SponsorBreakAdvertService.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/battle/SponsorBreakOverlay.h"

namespace content {

struct SponsorBreakAdvertService::State {
    engine::CallbackList completed;
    engine::Ref<engine::GameObject> overlay;
    // Tells "never shown" apart from a closing time of 0, so the first forced break needs no
    // waiting time.
    bool interstitialShown = false;
    double interstitialClosedAt = 0.0;  // unscaled seconds
};

SponsorBreakAdvertService::SponsorBreakAdvertService(engine::MainThreadQueue& queue)
    : queue_(queue), state_(std::make_shared<State>()) {}

void SponsorBreakAdvertService::Initialize() { engine::Log::Info("adverts: local sponsor breaks (no advert network)"); }

// The Show methods use the current world without checking it again, so this test must stay part of
// readiness.
bool SponsorBreakAdvertService::Available() const {
    return engine::World::Current() && !IsShowing() && engine::PlayerPrefs::GetInt(kAdvertsOffKey, 0) != 1;
}

bool SponsorBreakAdvertService::IsShowing() const { return static_cast<bool>(state_->overlay); }

bool SponsorBreakAdvertService::IsRewardedReady() const { return Available(); }

bool SponsorBreakAdvertService::IsInterstitialReady() const {
    // Without an advert network nothing forces a break on the player, unless asked to.
    if (engine::PlayerPrefs::GetInt(kForcedBreaksKey, 0) != 1) return false;
    if (!Available()) return false;
    // A break closed at 200 s makes the next one ready from 290 s.
    return !state_->interstitialShown ||
           engine::Time::unscaledTimeAsDouble() - state_->interstitialClosedAt >= kInterstitialReloadSeconds;
}

void SponsorBreakAdvertService::ShowRewarded() {
    if (!IsRewardedReady()) return;
    // The state is checked again when the queue runs the post, since the service may go away
    // between the end of the countdown and the delivery.
    std::weak_ptr<State> weak = state_;
    engine::MainThreadQueue* queue = &queue_;
    auto overlay = SponsorBreakOverlay::Build(SponsorBreakOverlay::Kind::Rewarded, kRewardedSeconds, [weak, queue] {
        queue->Post([weak] {
            if (std::shared_ptr<State> state = weak.lock()) state->completed.Invoke();
        });
    });
    engine::GameObject* shown = engine::World::Current()->Adopt(std::move(overlay));
    // Keeps the break alive across a scene load, so its countdown can still finish and report.
    engine::DontDestroyOnLoad(shown);
    state_->overlay = shown;
}

void SponsorBreakAdvertService::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    std::weak_ptr<State> weak = state_;
    auto overlay = SponsorBreakOverlay::Build(SponsorBreakOverlay::Kind::Interstitial, kInterstitialSeconds, [weak] {
        if (std::shared_ptr<State> state = weak.lock()) state->interstitialClosedAt = engine::Time::unscaledTimeAsDouble();
    });
    engine::GameObject* shown = engine::World::Current()->Adopt(std::move(overlay));
    engine::DontDestroyOnLoad(shown);
    state_->overlay = shown;
    state_->interstitialShown = true;
    // The opening time stands in until the callback writes the real closing time. If the overlay
    // is removed early, the reload time counts from here.
    state_->interstitialClosedAt = engine::Time::unscaledTimeAsDouble();
}

engine::CallbackId SponsorBreakAdvertService::SubscribeRewardedCompleted(std::function<void()> handler) {
    return state_->completed.Add(std::move(handler));
}

void SponsorBreakAdvertService::UnsubscribeRewardedCompleted(engine::CallbackId id) { state_->completed.Remove(id); }

}  // namespace content
