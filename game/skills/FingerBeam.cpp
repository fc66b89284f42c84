/*
 * Grows a beam from its start piece. StartSkill measures the pieces once and resets the length;
 * Update then lengthens it each frame, Lay moves the tip and the collider to match, and the middle
 * piece is stretched to fill the gap.
 */
#include "game/skills/FingerBeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/skills/BeamPiece.h"

void FingerBeam::StartSkill(SkillFighter* owner_) {
    BaseSkill::StartSkill(owner_);
    // A pooled beam starts many times, but its sprites are measured only once.
    if (!measured_) {
        measured_ = true;
        currentMaterial = midPoint ? midPoint->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        startSprWidth = BeamPiece::PixelWidth(startPoint.Get());
        midSprWidth = BeamPiece::PixelWidth(midPoint.Get());
        endSprWidth = BeamPiece::PixelWidth(endPoint.Get());
        boxCollider2D = GetComponent<engine::BoxCollider2D>();
        if (!startPoint || !endPoint || !currentMaterial || midSprWidth <= 0.0f || !boxCollider2D) {
            engine::Log::Errorf("thin beam \"{}\": needs a start, middle and end piece with sprites and a box collider",
                                gameObject().name());
        }
    }
    ResetSkill();
}

void FingerBeam::ResetSkill() {
    moveDirection = transform().localScale().x > 0.0f ? 1.0f : -1.0f;
    // The shortest length, with the middle at its own width: pieces of 2, 4 and 2 give 8.
    currentDistance = startSprWidth + midSprWidth + endSprWidth;
    Lay();
    BeamPiece::SetHorizontalScale(midPoint.Get(), 1.0f);
}

void FingerBeam::Update() {
    if (!startPoint || !endPoint) return;
    currentDistance += moveSpeed * engine::Time::deltaTime();
    Lay();
    // The middle covers what the ends leave: at length 12 with those pieces, (12 - 2 - 2) / 4 = 2.
    // The test avoids dividing by a missing sprite's 0.
    const float stretch = midSprWidth > 0.0f ? (currentDistance - startSprWidth - endSprWidth) / midSprWidth : 0.0f;
    BeamPiece::SetHorizontalScale(midPoint.Get(), stretch);
    // Tiling by the same factor repeats the texture instead of smearing it.
    if (currentMaterial) currentMaterial->material().SetMainTextureScale({stretch, 1.0f});
}

void FingerBeam::Lay() {
    if (startPoint && endPoint) {
        endPoint->SetPosition(startPoint->position() + startPoint->right() * moveDirection * currentDistance);
    }
    if (boxCollider2D) {
        boxCollider2D->SetSize({currentDistance, boxCollider2D->size().y});
        // A box is centred on its offset, so half the length puts its near edge at the origin.
        boxCollider2D->SetOffset({currentDistance * 0.5f, 0.0f});
    }
}
