#include "engine/ui/FrameRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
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

}  // namespace

FrameInfo FrameRenderer::Build(RenderList& list, float viewWidth, float viewHeight) {
    FrameInfo info;
    list.Begin(viewWidth, viewHeight);
    if (Camera* cam = Camera::main()) {
        info.hasCamera = true;
        info.background = cam->backgroundColor();
        DrawContext ctx(list, cam->WorldToViewMatrix(viewWidth, viewHeight), RenderPass::World);
        ctx.SetPixelsPerUnit(viewHeight / (2.f * cam->orthographicSize()));
        for (const Renderer* r : Renderer::Enabled()) {
            ctx.key().layer = r->sortingLayer();
            ctx.key().order = r->sortingOrder();
            ctx.key().depth = r->transform().position().z;
            ctx.key().blend = r->blend();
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
