/*
 * Turns a sprite or plain colour into triangles in the element's local space. Draw takes the
 * aspect-corrected rectangle from drawnRect, then either cuts it with visibleRect and adds one
 * quad, or hands a partial radial fill to DrawRadial, which adds a triangle fan. Both paths derive
 * texture coordinates from the position inside the uncut rectangle, so a changing fill uncovers
 * the picture without moving it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;
constexpr int kMaxRadialPoints = 8;  // start, four corners at most, end, and a spare

// Where a ray from the centre of the square [-1, 1]^2 at this angle leaves it.
glm::vec2 SquareEdge(float degrees) {
    // Dividing by the larger component puts it at exactly 1 or -1: 45 degrees gives the corner (1,
    // 1), 0 degrees gives (1, 0). Cosine and sine are never both zero, so the division holds.
    const glm::vec2 d(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -45 comes out as -45 and needs the extra turn to become
    // 315.
    float d = std::fmod(deg, 360.f);
    return d < 0.f ? d + 360.f : d;
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

Rect Image::drawnRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    // Shrinks one side only and shares the spare room by the pivot. A square sprite in a 200 by
    // 100 rectangle gets width 100, and a pivot x of 0.5 moves it 50 to the right.
    if (preserveAspect_ && sprite_ && r.width > 0.f && r.height > 0.f) {
        const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
        const float rectAspect = r.width / r.height;
        const glm::vec2 pivot = rt->pivot();
        if (spriteAspect > rectAspect) {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return r;
}

Rect Image::visibleRect() const {
    Rect r = drawnRect();
    if (type_ != Type::Filled) return r;
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        // The shift needs the full width, so it comes before the shrink and keeps the right edge
        // fixed: width 100 at 0.3 moves x by 70 and leaves 30.
        if (fillOrigin_ == Right) r.x += r.width * (1.f - f);
        r.width *= f;
    } else if (fillMethod_ == FillMethod::Vertical) {
        if (fillOrigin_ == Top) r.y += r.height * (1.f - f);
        r.height *= f;
    } else if (f <= 0.f) {
        r.width = r.height = 0.f;
    }
    return r;
}

void Image::Draw(DrawContext& ctx) const {
    const Color c = drawColor();
    if (c.a * ctx.alpha() <= 0.f || !rectTransform()) return;
    const Texture* tex = nullptr;
    glm::vec2 uv0(0.f), uv1(1.f);
    if (sprite_) {
        tex = greyscale() ? sprite_->texture()->Greyscale().get() : sprite_->texture().get();
        uv0 = sprite_->uvMin();
        uv1 = sprite_->uvMax();
    }
    const glm::mat4& m = transform().localToWorldMatrix();
    const Rect full = drawnRect();
    // A complete radial fill goes on to the plain quad below, so DrawRadial only sees sweeps under
    // 360 degrees.
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1.f) {
        DrawRadial(ctx, full, uv0, uv1, c);
        return;
    }
    const Rect vis = visibleRect();
    if (vis.width <= 0.f || vis.height <= 0.f || full.width <= 0.f || full.height <= 0.f) return;
    // Texture coordinates follow the visible part, so a fill uncovers the picture rather than
    // squeezing it.
    const float fx0 = (vis.x - full.x) / full.width;
    const float fx1 = (vis.xMax() - full.x) / full.width;
    const float fy0 = (vis.y - full.y) / full.height;
    const float fy1 = (vis.yMax() - full.y) / full.height;
    QuadDef q;
    q.rect = vis;
    // Local y grows upwards but v grows downwards, so the top edge (fy1) gives uvMin. Filled a
    // quarter from the bottom, a sprite with v from 0 to 1 shows v 0.75 to 1.
    q.uvMin = {uv0.x + (uv1.x - uv0.x) * fx0, uv1.y + (uv0.y - uv1.y) * fy1};
    q.uvMax = {uv0.x + (uv1.x - uv0.x) * fx1, uv1.y + (uv0.y - uv1.y) * fy0};
    q.color = c;
    q.texture = tex;
    ctx.AddQuad(m, q);
}

void Image::DrawRadial(DrawContext& ctx, const Rect& r, glm::vec2 uv0, glm::vec2 uv1, const Color& c) const {
    if (fillAmount_ <= 0.f || r.width <= 0.f || r.height <= 0.f) return;
    static constexpr float kOriginAngle[4] = {270.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    const float start = kOriginAngle[std::clamp(fillOrigin_, 0, 3)];
    const float sweep = fillAmount_ * 360.f;
    const float dir = fillClockwise_ ? -1.f : 1.f;

    // The swept outline: the start edge point, every square corner passed, the end edge point.
    float offsets[kMaxRadialPoints];
    int n = 0;
    offsets[n++] = 0.f;
    float corners[4];
    int nc = 0;
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        // Degrees swept from the start before this corner is reached, in the fill's own direction.
        // Half a clockwise fill from the bottom (270) passes the corner at 225 after 45 and the
        // one at 135 after 135; the others, at 225 and 315, lie beyond the sweep of 180.
        const float delta = Wrap360(dir * (corner - start));
        if (!(delta > 0.f && delta < sweep)) continue;
        int at = nc++;  // kept in sweep order as they come
        while (at > 0 && corners[at - 1] > delta) {
            corners[at] = corners[at - 1];
            --at;
        }
        corners[at] = delta;
    }
    for (int i = 0; i < nc; ++i) offsets[n++] = corners[i];
    offsets[n++] = sweep;

    glm::vec2 pos[kMaxRadialPoints + 1];
    glm::vec2 uvs[kMaxRadialPoints + 1];
    const glm::vec2 centre = r.center();
    const glm::vec2 half = r.size() * 0.5f;
    // Angles are taken in the unit square and then stretched, so 45 degrees meets the corner of a
    // rectangle of any proportions.
    auto place = [&](int i, glm::vec2 unit) {
        pos[i] = centre + unit * half;
        const glm::vec2 t = (unit + glm::vec2(1.f)) * 0.5f;
        uvs[i] = {uv0.x + (uv1.x - uv0.x) * t.x, uv1.y + (uv0.y - uv1.y) * t.y};
    };
    place(0, glm::vec2(0.f));
    for (int i = 0; i < n; ++i) place(i + 1, SquareEdge(start + dir * offsets[i]));

    std::uint16_t idx[3 * kMaxRadialPoints];
    int ni = 0;
    // Point 0 is the centre and the outline starts at 1, so n outline points make n - 1 triangles.
    for (int i = 1; i < n; ++i) {
        idx[ni++] = 0;
        idx[ni++] = static_cast<std::uint16_t>(i);
        idx[ni++] = static_cast<std::uint16_t>(i + 1);
    }
    const Texture* tex = nullptr;
    if (sprite_) tex = greyscale() ? sprite_->texture()->Greyscale().get() : sprite_->texture().get();
    const Color one[1] = {c};
    ctx.AddMesh(transform().localToWorldMatrix(), std::span<const glm::vec2>(pos, static_cast<size_t>(n + 1)), one,
                std::span<const glm::vec2>(uvs, static_cast<size_t>(n + 1)),
                std::span<const std::uint16_t>(idx, static_cast<size_t>(ni)), tex);
}

}  // namespace engine
