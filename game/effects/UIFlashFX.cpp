/*
 * Runs an endless sequence that restarts two tweens on one image each round: one fades it in and
 * out, the other slides it from its first position to the mirrored one. OnEnable finds the image
 * and its start position, then starts the sequence, which ends itself once the image is gone.
 */
#include "game/effects/UIFlashFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform* RectOf(engine::Image& image) {
    return dynamic_cast<engine::RectTransform*>(&image.gameObject().transform());
}

}  // namespace

void UIFlashFX::OnEnable() {
    if (!mFlashFX) {
        if (engine::Transform* child = transform().Find(kFlashChildName)) {
            mFlashFX = child->gameObject().GetComponent<engine::Image>();
            if (engine::Image* image = mFlashFX.Get()) {
                if (engine::RectTransform* rect = RectOf(*image)) mFXInitPos = rect->anchoredPosition();
            }
        }
    }
    if (mFlashFX) StartSequence(Flash());
}

engine::Sequence UIFlashFX::Flash() {
    // A random wait of up to a second keeps several glints from flashing in step.
    co_await engine::WaitSeconds(engine::Random::Range(0.0f, 1.0f));
    while (true) {
        engine::Image* image = mFlashFX.Get();
        if (!image) co_return;
        // Old tweens go first, or one still running would overwrite the values reset below.
        engine::Tweens::Kill(image);
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        // The tween's functions run on later frames, so they hold a handle and test it rather than
        // keep the raw pointer.
        engine::Ref<engine::Image> handle(image);
        engine::Tween::Fade(
            *image, [handle] { return handle ? handle->color().vec4() : glm::vec4(0.0f); },
            [handle](glm::vec4 c) {
                if (handle) handle->SetColor(engine::Color(c));
            },
            kPeakAlpha, Duration * 0.5f)
            .SetLoops(2, engine::LoopType::Yoyo);
        if (engine::RectTransform* rect = RectOf(*image)) {
            engine::Tweens::Kill(rect);
            rect->SetAnchoredPosition(mFXInitPos);
            engine::Ref<engine::RectTransform> rectHandle(rect);
            engine::Tween::To<glm::vec2>(
                *rect, [rectHandle] { return rectHandle ? rectHandle->anchoredPosition() : glm::vec2(0.0f); },
                [rectHandle](glm::vec2 p) {
                    if (rectHandle) rectHandle->SetAnchoredPosition(p);
                },
                -mFXInitPos, Duration);
        }
        // The tweens are not awaited, so Interval counts from the start of the sweep: 2 s with a 1
        // s sweep leaves 1 s of rest.
        co_await engine::WaitSeconds(Interval);
    }
}
