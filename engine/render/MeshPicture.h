#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

/// A coloured triangle mesh painted once into a texture, so art whose shape never changes (a
/// backdrop layer of gradients and silhouettes, the soft disc of a glow) is drawn as one textured
/// quad instead of as its triangles every frame: far fewer pixels blended, and no per-pixel
/// colour interpolation in software renderers.
///
/// Triangles are painted in order, each blended over the ones before by its straight alpha, the
/// way the render list would draw them; the picture keeps straight alpha.
class MeshPicture {
public:
    /// Largest picture side in pixels; bigger areas are painted at a lower density.
    static constexpr int kMaxSide = 4096;
    /// Largest picture in pixels (16 MiB of RGBA).
    static constexpr std::int64_t kMaxPixels = 4096 * 1024;

    struct Size {
        int width = 0;
        int height = 0;
    };
    /// The picture size for `area` (mesh units) at `density` pixels per unit: at least 1 x 1,
    /// scaled down to fit kMaxSide and kMaxPixels.
    static Size SizeFor(const Rect& area, float density);

    /// Square blocks of the picture, in pixels, sorted by what they hold so that drawing can
    /// skip the clear ones and copy the solid ones without blending.
    static constexpr int kTileSize = 32;
    enum class Tile : std::uint8_t { Clear, Solid, Mixed };

    /// A painted picture and what each of its tiles holds.
    struct Painted {
        std::shared_ptr<Texture> texture;
        int columns = 0;
        int rows = 0;
        std::vector<Tile> tiles;  // row by row, row 0 at the top
        Tile At(int column, int row) const { return tiles[static_cast<size_t>(row * columns + column)]; }
    };

    /// Paints the triangles onto a width x height picture that covers `area` (mesh units, y up;
    /// row 0 is the area's top). `colors` holds one colour per position (or one for all).
    /// Triangles with indices out of range are skipped.
    static std::shared_ptr<const Painted> Paint(std::span<const glm::vec2> positions, std::span<const Color> colors,
                                                std::span<const std::uint16_t> indices, const Rect& area, Size size);

    /// The same, shared: a mesh painted at the same area and size again (another pooled copy of
    /// an effect, the next fight on the same arena) reuses the picture while anyone holds it.
    static std::shared_ptr<const Painted> Shared(std::span<const glm::vec2> positions, std::span<const Color> colors,
                                                 std::span<const std::uint16_t> indices, const Rect& area, Size size);

    /// The bounds of the positions (an empty rect for none).
    static Rect Bounds(std::span<const glm::vec2> positions);
};

}  // namespace engine
