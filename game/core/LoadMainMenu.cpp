/*
 * Runs the loading screen: ShowBackground activates it, fades it in and then starts LoadScene,
 * which polls the load once a frame and reports through ShowPercentage. LoadScene ends on the
 * percentage last stored there. HideBackground is a separate call that the loading sequence does
 * not make.
 */
#include "game/core/LoadMainMenu.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kFullPercentage = 100;

engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float seconds) {
    // The raw pointer is usable in the callbacks because the tween ends with its target.
    engine::CanvasGroup* target = &group;
    return engine::Tween::To<float>(
        group, [target] { return target->alpha(); }, [target](const float& a) { target->SetAlpha(a); }, alpha, seconds);
}

}  // namespace

void LoadMainMenu::ShowBackground(int _insceneIndex) {
    gameObject().SetActive(true);
    if (engine::Image* image = LoadingImage.Get()) {
        engine::Tween::Fade(
            *image, [image] { return image->color().vec4(); },
            [image](const glm::vec4& c) { image->SetColor(engine::Color(c)); }, 1.0f, kFadeSeconds);
    }
    engine::Ref<LoadMainMenu> self(this);
    auto startLoading = [self, _insceneIndex] {
        // The fade may outlast this component; the reference then tests false and no load starts.
        if (self) self->StartSequence(self->LoadScene(_insceneIndex));
    };
    if (engine::CanvasGroup* group = canv.Get()) {
        FadeGroup(*group, 1.0f, kFadeSeconds).OnComplete(startLoading);
    } else {
        // Without a canvas group there is no fade to wait for, so loading begins at once.
        startLoading();
    }
}

void LoadMainMenu::HideBackground() {
    engine::Ref<LoadMainMenu> self(this);
    auto deactivate = [self] {
        if (self) self->gameObject().SetActive(false);
    };
    if (engine::CanvasGroup* group = canv.Get()) {
        FadeGroup(*group, 0.0f, kFadeSeconds).OnComplete(deactivate);
    } else {
        deactivate();
    }
}

engine::Sequence LoadMainMenu::LoadScene(int _index) {
    const std::shared_ptr<engine::AsyncOperation> loading = engine::World::Current()->scenes().LoadSceneAsync(_index);
    if (!loading) co_return;
    while (true) {
        // The cast truncates, so 0.999 shows 99 and only a progress of 1.0 reaches 100.
        ShowPercentage(static_cast<int>(loading->progress() * kFullPercentage));
        // Waiting before the test leaves the final 100% up until the next frame.
        co_await engine::NextFrame{};
        if (shownPercentage_ >= kFullPercentage) {
            engine::Log::Infof("loading screen: scene {} loaded (100%)", _index);
            co_return;
        }
    }
}

void LoadMainMenu::ShowPercentage(int percentage) {
    shownPercentage_ = percentage;
    if (engine::Text* text = progressTx.Get()) text->SetText(fmt::format(kPercentFormat, percentage));
    if (engine::Image* image = LoadingImage.Get()) {
        // Dividing as floats matters: 45 fills 0.45, where integers would give 0.
        image->SetFillAmount(static_cast<float>(percentage) / static_cast<float>(kFullPercentage));
    }
}
