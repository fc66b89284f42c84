#pragma once

// Which edges of the arena a fighter's body touches this frame.
struct CharacterCollisionState2D {
    bool right = false;
    bool left = false;
    bool above = false;
    bool below = false;
    bool becameGroundedThisFrame = false;
    bool wasGroundedLastFrame = false;

    // Touching any edge.
    bool hasCollision() const { return below || right || left || above; }
    // Clears the contacts for a new frame; wasGroundedLastFrame is kept.
    void reset() {
        right = left = above = below = false;
        becameGroundedThisFrame = false;
    }
};
