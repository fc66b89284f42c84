#include "engine/ui/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void DrawUiNode(const GameObject& o, DrawContext& ctx, float alpha) {
    if (!o.activeInHierarchy()) return;
    if (const auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
        alpha = (g->ignoreParentGroups() ? 1.f : alpha) * g->alpha();
    }
    if (alpha <= 0.f) return;  // nothing below a fully faded group shows
    ctx.SetAlpha(alpha);
    for (const auto& c : o.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic && graphic->enabled()) graphic->Draw(ctx);
    }
    for (size_t i = 0; i < o.children().size(); ++i) DrawUiNode(*o.children()[i], ctx, alpha);
}

// The camera as the last whole-step frame saw it.
struct DrawnView {
    glm::mat4 worldToView{1.f};
    std::int64_t step = -1;
    float viewWidth = 0.f;
    float viewHeight = 0.f;
};
DrawnView& LastView() {
    static DrawnView view;
    return view;
}

glm::mat4 Lerp(const glm::mat4& a, const glm::mat4& b, float t) {
    glm::mat4 m;
    for (int c = 0; c < 4; ++c) m[c] = a[c] + (b[c] - a[c]) * t;
    return m;
}

float Determinant2(const glm::mat4& m) { return m[0][0] * m[1][1] - m[0][1] * m[1][0]; }

// Whether a renderer that moved from `from` to `to` in one step can be drawn on its way.
bool Interpolates(const glm::mat4& from, const glm::mat4& to) {
    const glm::vec2 moved = glm::vec2(to[3]) - glm::vec2(from[3]);
    if (glm::dot(moved, moved) > FrameRenderer::kMaxInterpolatedStep * FrameRenderer::kMaxInterpolatedStep) return false;
    // Turning around (a mirrored scale) is shown at once, not squeezed through nothing.
    return (Determinant2(from) > 0.f) == (Determinant2(to) > 0.f) && Determinant2(to) != 0.f;
}

// The inverse of a 2D placement; one without rotation stays exactly without it, so pictures
// held straight are still recognised as straight.
glm::mat4 InversePlacement(const glm::mat4& m) {
    if (m[0][1] != 0.f || m[1][0] != 0.f || m[0][0] == 0.f || m[1][1] == 0.f || m[2][2] == 0.f) return glm::affineInverse(m);
    glm::mat4 inv(1.f);
    inv[0][0] = 1.f / m[0][0];
    inv[1][1] = 1.f / m[1][1];
    inv[2][2] = 1.f / m[2][2];
    inv[3][0] = -m[3][0] * inv[0][0];
    inv[3][1] = -m[3][1] * inv[1][1];
    inv[3][2] = -m[3][2] * inv[2][2];
    return inv;
}

}  // namespace

FrameInfo FrameRenderer::Build(RenderList& list, float viewWidth, float viewHeight, float between) {
    FrameInfo info;
    list.Begin(viewWidth, viewHeight);
    const std::int64_t step = Time::frameCount();
    const bool wholeStep = !(between < 1.f);
    const float t = wholeStep ? 1.f : std::max(between, 0.f);
    if (Camera* cam = Camera::main()) {
        info.hasCamera = true;
        info.background = cam->backgroundColor();
        const glm::mat4 now = cam->WorldToViewMatrix(viewWidth, viewHeight);
        DrawnView& last = LastView();
        glm::mat4 view = now;
        if (wholeStep) {
            last = {now, step, viewWidth, viewHeight};
        } else if (last.step == step - 1 && last.viewWidth == viewWidth && last.viewHeight == viewHeight &&
                   std::fabs(now[3][0] - last.worldToView[3][0]) < viewWidth * 0.25f &&
                   std::fabs(now[3][1] - last.worldToView[3][1]) < viewHeight * 0.25f) {
            view = Lerp(last.worldToView, now, t);  // a camera cut is shown at once
        }
        DrawContext ctx(list, view, RenderPass::World);
        ctx.SetPixelsPerUnit(viewHeight / (2.f * cam->orthographicSize()));
        for (const Renderer* r : Renderer::Enabled()) {
            ctx.key().layer = r->sortingLayer();
            ctx.key().order = r->sortingOrder();
            ctx.key().depth = r->transform().position().z;
            ctx.key().blend = r->blend();
            const glm::mat4& placed = r->transform().localToWorldMatrix();
            Renderer::DrawnAt& drawn = r->drawnAt();
            if (wholeStep) {
                drawn = {placed, step};
                ctx.SetToView(view);
                ctx.SetBetween(1.f, step);
            } else if (drawn.step == step - 1 && Interpolates(drawn.localToWorld, placed)) {
                // Drawn where it is now, then moved back along its way: the renderer itself
                // places its triangles by its transform as it stands.
                ctx.SetToView(view * Lerp(drawn.localToWorld, placed, t) * InversePlacement(placed));
                ctx.SetBetween(t, step);
            } else {
                ctx.SetToView(view);
                ctx.SetBetween(1.f, step);
            }
            r->Draw(ctx);
        }
    }
    const float scale = viewHeight / Canvas::kReferenceHeight;
    glm::mat4 toView = glm::translate(glm::mat4(1.f), glm::vec3(0.f, viewHeight, 0.f));
    toView = glm::scale(toView, glm::vec3(scale, -scale, 1.f));
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        canvas->FitToReference();
        DrawContext ctx(list, toView, RenderPass::Ui);
        ctx.SetPixelsPerUnit(scale);
        ctx.key().layer = canvas->sortingOrder();
        DrawUiNode(canvas->gameObject(), ctx, 1.f);
    }
    list.Finish();
    return info;
}

}  // namespace engine
