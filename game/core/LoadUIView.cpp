/*
 * Fades a curtain in before a view change and out after it, running the caller's callback when
 * each fade ends.
 */
#include "game/core/LoadUIView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace {

void Fade(engine::CanvasGroup* group, float alpha, std::function<void()> done) {
    // With no canvas group the callback still runs, immediately, so a caller waiting on it is not
    // left hanging.
    if (!group) {
        done();
        return;
    }
    engine::Tween::To<float>(
        *group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, alpha,
        LoadUIView::kFadeSeconds)
        .OnComplete(std::move(done));
}

}  // namespace

void LoadUIView::StartoadView(std::function<void()> callback) {
    gameObject().SetActive(true);
    Fade(canv.Get(), 1.0f, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void LoadUIView::EndLoadView(std::function<void()> callback) {
    engine::Ref<LoadUIView> self(this);
    Fade(canv.Get(), 0.0f, [self, callback = std::move(callback)] {
        if (callback) callback();
        // Tested after the callback, which may itself have destroyed this view.
        if (self) self->gameObject().SetActive(false);
    });
}
