/*
 * Fades the loading overlay's image and canvas group together and ties the next step to the end of
 * the group's fade: the scene load on the way in, deactivation on the way out. Either step may run
 * after the overlay is gone, so the callbacks test their reference first.
 */
#include "game/match/LoadBattle.h"

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/SceneIndex.h"

namespace {

constexpr float kPercent = 100.0f;

engine::Tween FadeImage(engine::Image& image, float alpha) {
    // The tween outlives this call, so its lambdas hold a testable reference instead of the
    // parameter.
    engine::Ref<engine::Image> target(&image);
    return engine::Tween::To<float>(
        image, [target] { return target ? target->color().a : 0.0f; },
        [target](float a) {
            if (target) target->SetAlpha(a);
        },
        alpha, LoadBattle::kFadeSeconds);
}

engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha) {
    engine::Ref<engine::CanvasGroup> target(&group);
    return engine::Tween::To<float>(
        group, [target] { return target ? target->alpha() : 0.0f; },
        [target](float a) {
            if (target) target->SetAlpha(a);
        },
        alpha, LoadBattle::kFadeSeconds);
}

}  // namespace

LoadBattle* LoadBattle::Current() { return engine::FindObjectOfType<LoadBattle>(); }

void LoadBattle::EnterBattle(std::function<void()> callback) {
    // Comes first because HideLoadBattle leaves the object inactive.
    gameObject().SetActive(true);
    if (engine::Image* image = LoadingImage.Get()) FadeImage(*image, 1.0f);
    engine::CanvasGroup* group = canv.Get();
    engine::Ref<LoadBattle> self(this);
    auto load = [self, callback] {
        if (!self) return;
        std::shared_ptr<engine::AsyncOperation> op = engine::World::Current()->scenes().LoadSceneAsync(SceneIndex::Battle);
        if (op) self->StartSequence(self->PollLoad(op));
        // Runs once the load has been requested, not when it has finished, and also when no
        // operation was returned.
        if (callback) callback();
    };
    if (group) {
        FadeGroup(*group, 1.0f).OnComplete(load);
    } else {
        load();
    }
}

engine::Sequence LoadBattle::PollLoad(std::shared_ptr<engine::AsyncOperation> load) {
    // The progress is followed to the end but not shown.
    while (static_cast<int>(load->progress() * kPercent) < static_cast<int>(kPercent) && !load->isDone()) {
        co_await engine::NextFrame{};
    }
}

void LoadBattle::HideLoadBattle() {
    if (engine::Image* image = LoadingImage.Get()) FadeImage(*image, 0.0f);
    engine::Ref<LoadBattle> self(this);
    if (engine::CanvasGroup* group = canv.Get()) {
        FadeGroup(*group, 0.0f).OnComplete([self] {
            if (self) self->gameObject().SetActive(false);
        });
    } else {
        // Without a group there is no fade to wait for, so the overlay disappears at once.
        gameObject().SetActive(false);
    }
}
