/*
 * Paints small triangle meshes into textures in memory and checks single pixels, tile classes,
 * sharing and size limits. Meshes are built in units with y pointing up, while the textures are
 * read with row 0 at the top, so the bottom of a mesh is found in the last rows. The last test
 * covers the render list instead: how quads are gathered into batches by blend.
 */
#include "engine/render/MeshPicture.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderList.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::MeshPicture;
using engine::Rect;

// Holds the parallel arrays that the painter takes: one colour for each position, and three
// indices for each triangle. Triangles are painted in index order, so a quad added later lies on
// top.
struct Mesh {
    std::vector<glm::vec2> positions;
    std::vector<Color> colors;
    std::vector<std::uint16_t> indices;

    // Adds four corners and two triangles that share the diagonal from lo to hi. For a second quad
    // first is 4, which gives the indices 4, 5, 6 and 4, 6, 7. The casts are needed because adding
    // to a 16-bit value yields an int, which a braced list will not narrow.
    void Quad(glm::vec2 lo, glm::vec2 hi, Color c) {
        const auto first = static_cast<std::uint16_t>(positions.size());
        positions.insert(positions.end(), {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}});
        colors.insert(colors.end(), 4, c);
        indices.insert(indices.end(), {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2),
                                       first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
    }
    std::shared_ptr<const MeshPicture::Painted> Paint(const Rect& area, MeshPicture::Size size) const {
        return MeshPicture::Paint(positions, colors, indices, area, size);
    }
};

std::array<int, 4> Pixel(const engine::Texture& t, int x, int y) {
    // Four bytes per pixel, row after row: in a texture 4 wide, pixel (0, 3) starts at byte (3 * 4
    // + 0) * 4 = 48. The coordinates are not checked, so they must lie inside the texture.
    const auto* p = t.pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(MeshPicture, TrianglesArePaintedInOrderOverEachOtherWithRowZeroAtTheTop) {
    Mesh mesh;
    mesh.Quad({0.f, 0.f}, {4.f, 2.f}, Color(1.f, 0.f, 0.f, 1.f));     // the bottom half, opaque red
    mesh.Quad({0.f, 0.f}, {2.f, 4.f}, Color(0.f, 0.f, 1.f, 0.5f));    // the left half, half-clear blue
    const auto painted = mesh.Paint({0.f, 0.f, 4.f, 4.f}, {4, 4});
    const engine::Texture& t = *painted->texture;
    EXPECT_EQ(Pixel(t, 3, 3), (std::array<int, 4>{255, 0, 0, 255}));  // bottom right: red alone
    EXPECT_EQ(Pixel(t, 3, 0), (std::array<int, 4>{0, 0, 0, 0}));      // top right: nothing
    EXPECT_EQ(Pixel(t, 0, 0), (std::array<int, 4>{0, 0, 255, 128}));  // top left: the blue alone, straight alpha
    const auto mixed = Pixel(t, 0, 3);                                  // bottom left: blue over red
    // Half of the blue and half of the red remain, 127.5 of 255 each, so rounding may go either
    // way. The opaque red below keeps the alpha at 255.
    EXPECT_NEAR(mixed[0], 128, 1);
    EXPECT_EQ(mixed[1], 0);
    EXPECT_NEAR(mixed[2], 128, 1);
    EXPECT_EQ(mixed[3], 255);
}

TEST(MeshPicture, NeighbouringTrianglesShareTheirEdgeWithoutASeam) {
    // A fan of thin half-clear triangles: a pixel centre on a shared edge painted twice would
    // come out darker than the rest.
    Mesh mesh;
    // The four triangles meet along the diagonals of the square, and those run exactly through
    // pixel centres such as (0.5, 0.5). Painting such a pixel twice would give an alpha of 0.5 +
    // 0.5 * 0.5 = 0.75, about 191, and leaving it out would give 0; both differ from 128.
    mesh.positions = {{0.f, 0.f}, {8.f, 0.f}, {8.f, 8.f}, {0.f, 8.f}, {4.f, 4.f}};
    mesh.colors.assign(5, Color(1.f, 1.f, 1.f, 0.5f));
    mesh.indices = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    const auto painted = mesh.Paint({0.f, 0.f, 8.f, 8.f}, {8, 8});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(*painted->texture, x, y)[3], 128) << x << "," << y;
    }
}

TEST(MeshPicture, TilesSayWhetherTheyAreClearSolidOrMixed) {
    const int tile = MeshPicture::kTileSize;
    Mesh mesh;
    mesh.Quad({0.f, 0.f}, {3.f * tile, 1.f * tile}, Color(0.2f, 0.4f, 0.6f, 1.f));               // the bottom row solid
    // Covers the lower left quarter of the first tile in the upper row, so that tile has both
    // painted and empty pixels and counts as mixed.
    mesh.Quad({0.f, 1.f * tile}, {0.5f * tile, 1.5f * tile}, Color(1.f, 1.f, 1.f, 1.f));         // a corner of one tile
    const auto painted = mesh.Paint({0.f, 0.f, 3.f * tile, 2.f * tile}, {3 * tile, 2 * tile});
    ASSERT_EQ(painted->columns, 3);
    ASSERT_EQ(painted->rows, 2);
    EXPECT_EQ(painted->At(0, 0), MeshPicture::Tile::Mixed);  // row 0 is the top
    EXPECT_EQ(painted->At(1, 0), MeshPicture::Tile::Clear);
    EXPECT_EQ(painted->At(2, 0), MeshPicture::Tile::Clear);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(painted->At(c, 1), MeshPicture::Tile::Solid);
}

TEST(MeshPicture, TheSameMeshIsPaintedOnceWhileItIsHeld) {
    Mesh mesh;
    mesh.Quad({0.f, 0.f}, {1.f, 1.f}, Color(1.f, 1.f, 1.f, 1.f));
    const Rect area{0.f, 0.f, 1.f, 1.f};
    // Keeping this pointer holds the picture alive, which is what lets the next call with equal
    // input return the same one. Another size or a single changed corner colour must give a
    // different picture.
    const auto first = MeshPicture::Shared(mesh.positions, mesh.colors, mesh.indices, area, {16, 16});
    EXPECT_EQ(MeshPicture::Shared(mesh.positions, mesh.colors, mesh.indices, area, {16, 16}), first);
    EXPECT_NE(MeshPicture::Shared(mesh.positions, mesh.colors, mesh.indices, area, {32, 32}), first);
    mesh.colors[0] = Color(1.f, 0.f, 0.f, 1.f);
    EXPECT_NE(MeshPicture::Shared(mesh.positions, mesh.colors, mesh.indices, area, {16, 16}), first);
}

TEST(MeshPicture, BigAreasArePaintedSmallerAndBadIndicesAreSkipped) {
    // 10000 units at 4 pixels each would be 40000 pixels wide, so the scale is lowered for both
    // sides together and the proportions are kept.
    const MeshPicture::Size huge = MeshPicture::SizeFor({0.f, 0.f, 10000.f, 100.f}, 4.f);
    EXPECT_EQ(huge.width, MeshPicture::kMaxSide);
    EXPECT_EQ(huge.height, 41);  // 100 units at 0.4096 pixels each, rounded up
    const MeshPicture::Size square = MeshPicture::SizeFor({0.f, 0.f, 4000.f, 4000.f}, 1.f);
    // Both sides are below 4096 here, so this concerns the total number of pixels. The slack
    // allows for the row and column that rounding each side up can add.
    EXPECT_LE(static_cast<std::int64_t>(square.width) * square.height, MeshPicture::kMaxPixels + 2 * 4096);
    // An empty area still gets a width of one pixel, not zero.
    EXPECT_EQ(MeshPicture::SizeFor({0.f, 0.f, 0.f, 0.f}, 3.f).width, 1);

    Mesh mesh;
    mesh.Quad({0.f, 0.f}, {2.f, 2.f}, Color(1.f, 1.f, 1.f, 1.f));
    // The mesh has four positions, so index 99 points at nothing and its triangle has to be
    // dropped before the lookup.
    mesh.indices.insert(mesh.indices.end(), {0, 1, 99});  // out of range: left out, nothing else is
    const auto painted = mesh.Paint({0.f, 0.f, 2.f, 2.f}, {2, 2});
    EXPECT_EQ(Pixel(*painted->texture, 1, 1)[3], 255);
}

TEST(RenderListBlend, NeighboursOfOneTextureButAnotherBlendAreSeparateBatches) {
    engine::RenderList list;
    list.Begin(100.f, 100.f);
    const engine::RenderVertex corners[4] = {};
    // The four quads share the same empty texture, so blend alone can split them. The two additive
    // neighbours join into one batch of 2 * 6 = 12 indices, leaving three batches.
    for (engine::RenderBlend blend : {engine::RenderBlend::Normal, engine::RenderBlend::Additive,
                                      engine::RenderBlend::Additive, engine::RenderBlend::Opaque}) {
        engine::SortKey key;
        key.blend = blend;
        list.AddQuad(key, nullptr, corners);
    }
    list.Finish();
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].blend, engine::RenderBlend::Normal);
    EXPECT_EQ(list.batches()[1].blend, engine::RenderBlend::Additive);
    EXPECT_EQ(list.batches()[1].indexCount, 12u);
    EXPECT_EQ(list.batches()[2].blend, engine::RenderBlend::Opaque);
}

}  // namespace
