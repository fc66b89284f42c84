/*
 * Turns quads and meshes from an object's local space into vertices in view pixels and puts them
 * in the render list under the current sort key. AddQuad and AddMesh both go through Vertex, which
 * applies the object's matrix, then toView_, and multiplies in the context's alpha. Key, mapping
 * and alpha must therefore be set before the call that adds.
 */
#include "engine/render/DrawContext.h"

#include <glm/vec4.hpp>

namespace engine {

glm::vec2 DrawContext::Project(const glm::vec3& p) const {
    const glm::vec4 v = toView_ * glm::vec4(p, 1.f);
    return {v.x, v.y};
}

RenderVertex DrawContext::Vertex(const glm::mat4& localToSpace, glm::vec2 local, glm::vec2 uv,
                                 const Color& color) const {
    const glm::vec4 v = toView_ * (localToSpace * glm::vec4(local, 0.f, 1.f));
    RenderVertex out;
    out.x = v.x;
    out.y = v.y;
    out.r = Color::ToByte(color.r);
    out.g = Color::ToByte(color.g);
    out.b = Color::ToByte(color.b);
    // With color.a and alpha_ both 0.5 the byte is 0.25 * 255 + 0.5 = 64.25, cut to 64.
    out.a = Color::ToByte(color.a * alpha_);
    out.u = uv.x;
    out.v = uv.y;
    return out;
}

void DrawContext::AddQuad(const glm::mat4& localToSpace, const QuadDef& q) {
    const glm::vec2 tl(q.rect.x, q.rect.yMax());
    const glm::vec2 tr(q.rect.xMax(), q.rect.yMax());
    const glm::vec2 br(q.rect.xMax(), q.rect.y);
    const glm::vec2 bl(q.rect.x, q.rect.y);
    // Local y points up but v grows downward, so the top corners (yMax) take uvMin.y.
    const RenderVertex corners[4] = {
        Vertex(localToSpace, tl, {q.uvMin.x, q.uvMin.y}, q.color),
        Vertex(localToSpace, tr, {q.uvMax.x, q.uvMin.y}, q.color),
        Vertex(localToSpace, br, {q.uvMax.x, q.uvMax.y}, q.color),
        Vertex(localToSpace, bl, {q.uvMin.x, q.uvMax.y}, q.color),
    };
    list_.AddQuad(key_, q.texture, corners);
}

void DrawContext::AddMesh(const glm::mat4& localToSpace, std::span<const glm::vec2> positions,
                          std::span<const Color> colors, std::span<const glm::vec2> uvs,
                          std::span<const std::uint16_t> indices, const Texture* texture) {
    if (positions.empty() || indices.empty() || colors.empty()) return;
    RenderList::MeshSpan m = list_.AddMesh(key_, texture, static_cast<std::uint32_t>(positions.size()),
                                           static_cast<std::uint32_t>(indices.size()));
    if (m.vertices.empty()) return;
    for (size_t i = 0; i < positions.size(); ++i) {
        // Unless there is one colour per vertex, the first colour serves for all; likewise a uv
        // count that doesn't match gives (0, 0).
        const Color& c = colors.size() == positions.size() ? colors[i] : colors[0];
        const glm::vec2 uv = uvs.size() == positions.size() ? uvs[i] : glm::vec2(0.f);
        m.vertices[i] = Vertex(localToSpace, positions[i], uv, c);
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        // An index beyond the positions becomes 0, so the list never refers to a vertex outside
        // this mesh.
        m.indices[i] = indices[i] < positions.size() ? indices[i] : 0;
    }
}

}  // namespace engine
