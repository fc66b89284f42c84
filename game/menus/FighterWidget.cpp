/*
 * Shows one fighter's full figure from the fighter table and keeps it moving with an endless
 * tween. SetFighter picks the picture, SetColor tints it, and OnEnable starts the motion afresh.
 */
#include "game/menus/FighterWidget.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/ConfigDataManager.h"

bool FighterWidget::SetFighter(int slot) {
    const auto& table = ConfigDataManager::configFighter;
    // A refused slot leaves the former picture and slot_ in place.
    if (!table || slot < 0 || slot >= static_cast<int>(table->records.size())) return false;
    slot_ = slot;
    if (engine::Image* image = figure.Get()) {
        image->SetSprite(engine::Resources::Load<engine::Sprite>(kIntroFolder + table->records[static_cast<size_t>(slot)].image));
        image->SetPreserveAspect(true);
    }
    return true;
}

void FighterWidget::SetColor(const engine::Color& color) {
    if (engine::Image* image = figure.Get()) image->SetColor(color);
}

engine::Color FighterWidget::color() const {
    const engine::Image* image = figure.Get();
    // Without an image the answer is white, so isBlack is false then.
    return image ? image->color() : engine::Color::White();
}

bool FighterWidget::isBlack() const {
    const engine::Color c = color();
    return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f;
}

void FighterWidget::OnEnable() {
    engine::Image* image = figure.Get();
    if (!image) return;
    engine::Transform& t = image->transform();
    // The former tween is ended before the scale is reset; otherwise enabling again would run two
    // on the same transform.
    engine::Tweens::Kill(&t);
    t.SetLocalScale(glm::vec3(1.0f));
    // Only the height changes: from 1 to 1.03 in 1.2 seconds and back, 2.4 seconds a breath.
    engine::Tween::Scale(t, glm::vec3(1.0f, kBreathScale, 1.0f), kBreathSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(t);
}
