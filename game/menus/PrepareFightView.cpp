/*
 * Runs the splash between choosing fighters and the battle, and shows an unlocked fighter's
 * picture. WalkedIn starts Effect, which starts the scene load as a second sequence beside the
 * slides and then holds before switching to the empty view. At normal speed the scene may activate
 * after about 1 second and the splash leaves at 1.5, so kActivateAfter should stay below
 * kHoldSeconds.
 */
#include "game/menus/PrepareFightView.h"

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneIndex.h"
#include "game/data/ConfigDataManager.h"
#include "game/match/GameManager.h"
#include "game/menus/FighterWidget.h"
#include "game/ui/ViewManager.h"

namespace {

// Animates x alone and reads y afresh on each step, so a vertical move made meanwhile is kept. The
// tween outlives this call, hence the Ref that is checked each time.
void Slide(FighterWidget* widget, float x, float seconds) {
    if (!widget) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&widget->transform());
    if (!rect) return;
    engine::Ref<engine::RectTransform> handle(rect);
    engine::Tween::To<float>(
        *rect, [handle] { return handle ? handle->anchoredPosition().x : 0.0f; },
        [handle](float v) {
            if (handle) handle->SetAnchoredPosition({v, handle->anchoredPosition().y});
        },
        x, seconds)
        .SetEase(engine::Ease::OutSine);
}

}  // namespace

void PrepareFightView::Setup(const ViewParams* /*viewParams*/) {
    const GameManager* rules = GameManager::I();
    if (FighterWidget* w = p1Image.Get()) {
        w->SetFighter(rules->player);
        w->SetColor(engine::Color::White());
    }
    if (FighterWidget* w = p2Image.Get()) {
        w->SetFighter(rules->npc);
        w->SetColor(engine::Color::White());
    }
}

void PrepareFightView::WalkedIn() { StartSequence(Effect()); }

engine::Sequence PrepareFightView::Effect() {
    StartSequence(StartLoadScene());
    Slide(p1Image.Get(), kSlideTo, kSlideSeconds);
    Slide(p2Image.Get(), -kSlideTo, kSlideSeconds);
    co_await engine::WaitSeconds(kHoldSeconds);
    EnterBattle();
}

engine::Sequence PrepareFightView::StartLoadScene() {
    std::shared_ptr<engine::AsyncOperation> load = engine::World::Current()->scenes().LoadSceneAsync(SceneIndex::Battle);
    if (!load) co_return;
    // Set before the first wait, so the battle cannot take over as soon as it has loaded.
    load->allowSceneActivation = false;
    float timer = 0.0f;
    bool first = true;
    while (true) {
        timer += engine::Time::deltaTime() * engine::Time::timeScale();
        // The first pass never activates: a long frame before the splash could already bring the
        // timer past the limit.
        if (!first && timer >= kActivateAfter) {
            load->allowSceneActivation = true;
            co_return;
        }
        first = false;
        co_await engine::NextFrame{};
    }
}

void PrepareFightView::EnterBattle() { ViewManager::SwitchView(ViewIndex::EmptyView); }

void UnlockFighterView::Setup(const ViewParams* /*viewParams*/) {
    const auto& table = ConfigDataManager::configFighter;
    const int npc = GameManager::I()->npc;
    engine::Image* image = newFighterImage.Get();
    // An opponent index outside the fighter table leaves the picture as it was.
    if (!image || !table || npc < 0 || npc >= static_cast<int>(table->records.size())) return;
    image->SetSprite(engine::Resources::Load<engine::Sprite>(std::string("UI/Intro/") +
                                                             table->records[static_cast<size_t>(npc)].image));
}

bool UnlockFighterView::PreWalkIn() { return true; }

void UnlockFighterView::OnOK() { ViewManager::SwitchView(ViewIndex::ArcadeView); }
