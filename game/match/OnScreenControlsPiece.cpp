/*
 * Fits one built control to its layout entry by deriving a single scale from the wanted and the
 * built diameter and applying it to each part that has to keep its proportions.
 */
#include "game/match/OnScreenControlsPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/VirtualStick.h"

void OnScreenControlsPiece::Place(const OnScreenControlsLayout::Control& control) {
    // Recorded before the early return, so placed() reports the request even when there is nothing
    // to size.
    placed_ = control;
    placed_.id = id;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect || baseSize <= 0.0f) return;
    // Built at 100 and placed at 150 gives 1.5, so a font of 20 becomes 30.
    const float scale = control.size / baseSize;
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(glm::vec2(control.size));
    rect->SetAnchoredPosition(control.centre);
    if (engine::Text* text = caption.Get()) {
        text->SetFontSize(std::max(1, static_cast<int>(std::lround(static_cast<float>(baseFontSize) * scale))));
        if (auto* box = dynamic_cast<engine::RectTransform*>(&text->transform())) box->SetSizeDelta(glm::vec2(control.size));
    }
    if (engine::RectTransform* k = knob.Get()) k->SetSizeDelta(glm::vec2(baseKnobSize * scale));
    if (VirtualStick* stick = GetComponent<VirtualStick>()) stick->travel = VirtualStick::kDefaultTravel * scale;
    if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(control.opacity);
}
