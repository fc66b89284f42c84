// CPU cost of one drawn frame with 500 sprites and 50 text labels through the engine (render
// list, batching, SDL software renderer), next to a bare SDL program drawing the same sprites
// and labels. Both use SDL's software renderer on the dummy video driver unless the environment
// already names a driver (run under xvfb-run with SDL_VIDEODRIVER=x11 to include the X server).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kTextures = 10;
constexpr int kTextureSize = 32;      // pixels
constexpr float kPixelsPerUnit = 72.f; // world units: 720 px / (2 * orthographic size 5)
constexpr int kLabelSize = 18;         // canvas units = pixels at 1280x720
constexpr int kWarmUpFrames = 3;

void UseSoftwareRenderer() {
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The last argument 1 overwrites a value already set, where the 0 above keeps it: the video
    // driver can be chosen from outside, the renderer cannot.
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

// Makes 32 x 32 pixels of four bytes each (red, green, blue, alpha), row by row, 4,096 bytes in
// all. The index sets the colour: 9 gives red 220 and green 75. Red would pass 255 and wrap from
// index 11, so kTextures can't grow beyond 11 without changing the formula. Alpha is 255 inside a
// disc of radius 16 and 0 outside it, so the corners need blending.
std::vector<std::uint8_t> TexturePixels(int index) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const int dx = x - kTextureSize / 2, dy = y - kTextureSize / 2;
            const bool inside = dx * dx + dy * dy < (kTextureSize / 2) * (kTextureSize / 2);
            px.insert(px.end(), {static_cast<std::uint8_t>(40 + index * 20), static_cast<std::uint8_t>(255 - index * 20),
                                 static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    return px;
}

// Where sprite i sits, in view pixels (its centre), and its sorting order.
struct Placement {
    float x, y;
    int order;
    int texture;
};

// Scatters sprites by arithmetic alone, so both benchmarks get the same picture. Sprite 13 lands
// at x = 1261 % 1240 + 20 = 41 and y = 793 % 680 + 20 = 133, with order 6 and texture 9. The
// margin of 20 exceeds half a sprite (16), which keeps each one wholly within 1280x720.
Placement Place(int i) {
    return {static_cast<float>((i * 97) % 1240 + 20), static_cast<float>((i * 61) % 680 + 20), i % 7, (i * 3) % kTextures};
}

std::string LabelText(int i) { return fmt::format("Label {}: 1234 zeni", i); }

void BM_EngineFrame(benchmark::State& state) {
    UseSoftwareRenderer();
    engine::SdlPlatform platform;
    // Set ahead of the timed loop so that waiting between frames does not enter the figure.
    platform.SetPacing(false);
    if (!platform.Open({})) {
        state.SkipWithError(platform.error().c_str());
        return;
    }
    {
        // The inner block ends the world and the sprites before platform.Close() runs below.
        engine::World world;
        platform.Install(world);
        auto cam = std::make_unique<engine::GameObject>("Main Camera");
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.f);
        world.Adopt(std::move(cam));
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
        for (int t = 0; t < kTextures; ++t) {
            sprites.push_back(engine::Sprite::FromTexture(
                engine::Texture::Create(fmt::format("t{}", t), kTextureSize, kTextureSize, TexturePixels(t)),
                kPixelsPerUnit));
        }
        for (int i = 0; i < kSprites; ++i) {
            const Placement p = Place(i);
            auto o = std::make_unique<engine::GameObject>("S");
            // Turns view pixels, with y running down from the top left, into world units around
            // the centre, with y running up. Pixel (640, 360) becomes (0, 0), and (41, 133)
            // becomes about (-8.32, 3.15).
            o->transform().SetPosition({(p.x - 640.f) / kPixelsPerUnit, (360.f - p.y) / kPixelsPerUnit, 0.f});
            auto* sr = o->AddComponent<engine::SpriteRenderer>();
            sr->SetSprite(sprites[static_cast<size_t>(p.texture)]);
            sr->SetSortingOrder(p.order);
            world.Adopt(std::move(o));
        }
        auto root = std::make_unique<engine::GameObject>("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        // Adopt takes over the object and root is empty afterwards, so the labels are added
        // through the returned pointer.
        engine::GameObject* canvas = world.Adopt(std::move(root));
        for (int i = 0; i < kLabels; ++i) {
            engine::GameObject* l = canvas->AddChild("L");
            auto* rt = l->AddComponent<engine::RectTransform>();
            rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
            rt->SetPivot({0.f, 1.f});
            rt->SetSizeDelta({300.f, 24.f});
            // Anchored at the bottom left with the pivot at the label's top left, so 720 minus the
            // row offset matches the bare program's distance from the top. Label 5 is in column 1,
            // row 1: x = 320 and y = 692, against (320, 28) there.
            rt->SetAnchoredPosition({static_cast<float>((i % 4) * 320), 720.f - static_cast<float>((i / 4) * 28)});
            auto* t = l->AddComponent<engine::Text>();
            t->SetText(LabelText(i));
            t->SetFontSize(kLabelSize);
        }
        // Work done only in the first frames stays out of the timing.
        for (int i = 0; i < kWarmUpFrames; ++i) world.Step();
        for (auto _ : state) world.Step();
        state.counters["batches"] = static_cast<double>(platform.renderList().batches().size());
    }
    platform.Close();
}

void BM_BareSdlFrame(benchmark::State& state) {
    UseSoftwareRenderer();
    // TTF_Init runs only if SDL_Init succeeded. SDL_ttf reports through SDL's own error string, so
    // one SDL_GetError covers both.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, 0);
    // A missing window gives a null renderer, so the check below need not test the window itself.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* font = TTF_OpenFont(engine::SdlFont::DefaultFontPaths().front().c_str(), kLabelSize);
    if (!renderer || !font) {
        state.SkipWithError("the bare SDL program could not open its window, renderer or font");
        return;
    }
    std::vector<SDL_Texture*> textures;
    for (int t = 0; t < kTextures; ++t) {
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTextureSize,
                                             kTextureSize);
        // The pitch is 32 * 4 = 128 bytes a row. The temporary pixel vector lives until the call
        // returns, by which time SDL has copied it.
        SDL_UpdateTexture(tex, nullptr, TexturePixels(t).data(), kTextureSize * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        textures.push_back(tex);
    }
    // The same quads in the same drawing order, batched by texture as a hand-written program would.
    std::vector<int> order(kSprites);
    for (int i = 0; i < kSprites; ++i) order[static_cast<size_t>(i)] = i;
    // Must be stable: sprites of equal order keep their index order, which settles who covers whom
    // where they overlap.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return Place(a).order < Place(b).order; });
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Batch> batches;
    const float half = kTextureSize * 0.5f;
    for (int i : order) {
        const Placement p = Place(i);
        SDL_Texture* tex = textures[static_cast<size_t>(p.texture)];
        // Only neighbours in drawing order may share a batch, since joining distant ones would
        // change what covers what. Within one order the index rises by 7 and the texture by 21 %
        // 10 = 1, and the texture also changes where one order meets the next, so these 500
        // sprites make 500 batches.
        if (batches.empty() || batches.back().texture != tex) batches.push_back({tex, {}, {}});
        Batch& b = batches.back();
        // Indices count from the start of the batch, so a second quad in it would begin at 4.
        const int base = static_cast<int>(b.vertices.size());
        const SDL_Color white{255, 255, 255, 255};
        b.vertices.push_back({{p.x - half, p.y - half}, white, {0.f, 0.f}});
        b.vertices.push_back({{p.x + half, p.y - half}, white, {1.f, 0.f}});
        b.vertices.push_back({{p.x + half, p.y + half}, white, {1.f, 1.f}});
        b.vertices.push_back({{p.x - half, p.y + half}, white, {0.f, 1.f}});
        // Two triangles sharing the diagonal from top left to bottom right.
        b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    for (int i = 0; i < kLabels; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), SDL_Color{255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
        // The size is read before the surface is freed; the texture made from it is independent.
        labelRects.push_back({(i % 4) * 320, (i / 4) * 28, s->w, s->h});
        SDL_FreeSurface(s);
    }
    // Geometry and label textures are ready by now, so only clearing, drawing and presenting are
    // timed.
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Batch& b : batches) {
            SDL_RenderGeometry(renderer, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                               b.indices.data(), static_cast<int>(b.indices.size()));
        }
        for (size_t i = 0; i < labels.size(); ++i) SDL_RenderCopy(renderer, labels[i], nullptr, &labelRects[i]);
        SDL_RenderPresent(renderer);
    }
    // Each label is a draw call of its own, so the count is 500 + 50 = 550.
    state.counters["batches"] = static_cast<double>(batches.size() + labels.size());
    // Textures go before the renderer that owns them, the renderer before its window, and the font
    // before TTF_Quit.
    for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
}

}  // namespace

BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
