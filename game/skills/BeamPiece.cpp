/*
 * Measures and stretches single beam pieces, accepting null so that callers can pass references
 * that were not set.
 */
#include "game/skills/BeamPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

float BeamPiece::PixelWidth(const engine::Transform* piece) {
    if (!piece) return 0.0f;
    const engine::SpriteRenderer* sprite = piece->gameObject().GetComponent<engine::SpriteRenderer>();
    // The 0 also serves as a missing-sprite sign, which FingerBeam tests before dividing by a
    // width.
    if (!sprite || !sprite->sprite()) return 0.0f;
    return sprite->sprite()->rect().width;
}

void BeamPiece::SetHorizontalScale(engine::Transform* piece, float scale) {
    if (!piece) return;
    glm::vec3 s = piece->localScale();
    s.x = scale;
    piece->SetLocalScale(s);
}
