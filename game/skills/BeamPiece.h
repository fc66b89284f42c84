#pragma once

namespace engine {
class Transform;
}  // namespace engine

// Reads the beams' pieces: each piece is a child holding one sprite.
class BeamPiece {
public:
    // The pixel width of the sprite on the piece; 0 when the piece or its sprite is missing.
    static float PixelWidth(const engine::Transform* piece);
    // Sets the piece's horizontal scale, leaving the other components alone.
    static void SetHorizontalScale(engine::Transform* piece, float scale);
};
