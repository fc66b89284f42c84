// The yardstick of the windowed figures: a bare SDL2 + SDL2_ttf + OpenAL program, written by hand
// the way a small game would be, that opens the same kind of window, renderer, font and sound
// device as the game and draws the picture of a fight — a parallax backdrop (an opaque sky and
// three see-through layers scrolling at their own speeds), two fighters made of coloured
// triangles, glows drawn additively, the HUD (portraits, HP and KI bars, names and figures) —
// presenting at 60 frames a second with a sleeping pacer, while a looping sound plays.
//
// Usage: bare_window [--frames N] [--wall]
//   --frames N  present N frames, then quit (default 600; 1 measures boot to the first frame)
//   --wall      print the wall time from the start of main to the first present, in ms
// scripts/bench runs it beside the game under xvfb-run, with either renderer.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>
#include <SDL_ttf.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFps = 60;
constexpr int kFighterTriangles = 320;  // per fighter, about what a skeleton of shapes makes
constexpr int kGlows = 4;
constexpr int kSampleRate = 22050;

// Tried in order; the first that opens is used, as the folder differs between Linux distributions.
const char* const kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                              "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf"};

// Fills the pixels on the CPU and uploads them once. Red grows downwards (40 to 189 for a height
// of 720), green repeats every 97 columns and blue depends on the seed alone: seed 7 gives 60 + 91
// = 151. Each sum stays below 256, so no channel spills into its neighbour when packed. Returns
// null if the texture cannot be created; the caller owns the result.
SDL_Texture* MakeTexture(SDL_Renderer* r, int w, int h, bool opaque, std::uint32_t seed) {
    std::vector<std::uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto red = static_cast<std::uint32_t>(40 + (y * 150) / h);
            const auto green = static_cast<std::uint32_t>(30 + ((x + static_cast<int>(seed)) % 97));
            const auto blue = static_cast<std::uint32_t>(60 + (seed * 13) % 120);
            // See-through layers are a ridge: solid below a wavy line, clear above it.
            const float ridge = static_cast<float>(h) * (0.35f + 0.2f * std::sin(static_cast<float>(x + static_cast<int>(seed)) * 0.01f));
            const std::uint32_t alpha = opaque || static_cast<float>(y) > ridge ? 255u : 0u;
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                (alpha << 24) | (blue << 16) | (green << 8) | red;
        }
    }
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    // The last argument is the length of a row in bytes, four per pixel.
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    // The opaque sky is copied without blending, while the ridges need their alpha to let the
    // layers behind show through.
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

// Makes a white disc that fades outwards. White lets the colour modulation at drawing time decide
// the tint, and additive blending brightens what lies beneath. The caller owns the texture.
SDL_Texture* MakeGlow(SDL_Renderer* r, int size) {
    std::vector<std::uint32_t> px(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to the range -1 to 1, so the disc is symmetrical: with size 128
            // the outer columns land on -0.992 and 0.992.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
            // Corners lie further than 1 from the centre and would go negative without the clamp.
            // Squaring softens the edge: halfway out, 0.5 becomes 0.25 and alpha 63.
            const float fall = std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy));
            const auto a = static_cast<std::uint32_t>(fall * fall * 255.f);
            px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = (a << 24) | 0xFFFFFFu;
        }
    }
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, px.data(), size * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    return t;
}

// A fighter: a fan of coloured triangles filling a body-sized box around its feet.
void Fighter(std::vector<SDL_Vertex>& out, float feetX, float feetY, float phase) {
    const float w = 70.f, h = 150.f;
    for (int i = 0; i < kFighterTriangles; ++i) {
        const float t = static_cast<float>(i) / kFighterTriangles;
        // The centre swings up to 35 pixels either side of the feet; changing the phase from frame
        // to frame makes the body move.
        const float cx = feetX + std::sin(t * 37.f + phase) * w * 0.5f;
        // Screen y grows downwards, so subtracting climbs from the feet towards the head.
        const float cy = feetY - t * h;
        // The remainders keep red at or below 209 and green at or below 209, so the casts to a
        // byte lose nothing.
        const SDL_Color c{static_cast<Uint8>(60 + i % 150), static_cast<Uint8>(90 + (i * 7) % 120), 200, 255};
        // Three vertices per triangle with no index list; texture coordinates stay zero because
        // the geometry is drawn without a texture.
        out.push_back({{cx - 9.f, cy}, c, {0.f, 0.f}});
        out.push_back({{cx + 9.f, cy}, c, {0.f, 0.f}});
        out.push_back({{cx, cy - 14.f}, c, {0.f, 0.f}});
    }
}

// A line of text rendered once, with the place it is drawn. The texture is null if the text could
// not be rendered, and main destroys it at the end.
struct Label {
    SDL_Texture* texture = nullptr;
    SDL_Rect at{};
};

Label Text(SDL_Renderer* r, TTF_Font* font, const char* text, int x, int y) {
    Label l;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!s) return l;
    l.texture = SDL_CreateTextureFromSurface(r, s);
    // The rectangle takes the surface's own size so the text is drawn unscaled; it must be read
    // before the surface is freed.
    l.at = {x, y, s->w, s->h};
    SDL_FreeSurface(s);
    return l;
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so the --wall figure includes starting SDL, opening the font and
    // sound device, and making the textures.
    const auto start = std::chrono::steady_clock::now();
    long frames = 600;
    bool wall = false;
    for (int i = 1; i < argc; ++i) {
        // A trailing --frames without a number fails this test and is reported as an unknown
        // argument.
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            // A leftover character refuses "12x"; the lower bound refuses 0, negatives and text
            // without digits, which strtol reads as 0.
            if (!end || *end || frames < 1) {
                std::fprintf(stderr, "bare_window: --frames takes a whole number of frames above 0\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--wall") == 0) {
            wall = true;
        } else {
            std::fprintf(stderr, "bare_window: unknown argument \"%s\" (use --frames N, --wall)\n", argv[i]);
            return 2;
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_window: SDL did not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                    : nullptr;
    // Falls back to software drawing where no accelerated renderer can be had.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = nullptr;
    for (const char* path : kFonts) {
        if ((font = TTF_OpenFont(path, 22)) != nullptr) break;
    }
    if (!renderer || !font) {
        std::fprintf(stderr, "bare_window: no window, renderer or font: %s\n", SDL_GetError());
        return 1;
    }

    // The sound device, and a second of tone looping on one source.
    ALCdevice* device = alcOpenDevice(nullptr);
    // Sound is optional: without a device or context the block below is skipped and the pictures
    // are drawn in silence.
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    ALuint buffer = 0, source = 0;
    if (context && alcMakeContextCurrent(context)) {
        std::vector<std::int16_t> tone(kSampleRate);
        for (size_t i = 0; i < tone.size(); ++i) {
            // 220 Hz over exactly one second is 220 whole waves, so the end meets the beginning
            // and the loop has no click.
            tone[i] = static_cast<std::int16_t>(3000.0 * std::sin(static_cast<double>(i) * 2.0 * 3.14159265 * 220.0 / kSampleRate));
        }
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * 2), kSampleRate);
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, AL_TRUE);
        alSourcef(source, AL_GAIN, 0.05f);
        alSourcePlay(source);
    }

    SDL_Texture* sky = MakeTexture(renderer, kWidth, kHeight, true, 1);
    // Each layer is twice the window's width, leaving room for a window-wide cut at any scroll
    // offset from 0 to 1279.
    SDL_Texture* layers[3] = {MakeTexture(renderer, kWidth * 2, 420, false, 7),
                              MakeTexture(renderer, kWidth * 2, 360, false, 19),
                              MakeTexture(renderer, kWidth * 2, 220, false, 31)};
    SDL_Texture* glow = MakeGlow(renderer, 128);
    SDL_Texture* portrait = MakeTexture(renderer, 96, 96, true, 5);
    // Rendered once here, so a frame only copies finished text.
    Label labels[] = {Text(renderer, font, "Fighter One", 126, 14), Text(renderer, font, "Fighter Two", 1000, 14),
                      Text(renderer, font, "960/960", 390, 50), Text(renderer, font, "1000/1000", 800, 50),
                      Text(renderer, font, "43/100", 396, 76), Text(renderer, font, "89/110", 822, 76)};
    std::vector<SDL_Vertex> fighters;
    // Two fighters of 320 triangles with three vertices each make 1920, so filling the list never
    // reallocates it during a frame.
    fighters.reserve(static_cast<size_t>(kFighterTriangles) * 6);

    const auto period = std::chrono::nanoseconds(1'000'000'000 / kFps);
    auto next = std::chrono::steady_clock::now() + period;
    bool quit = false;
    for (long frame = 0; frame < frames && !quit; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
        }
        // Time comes from the frame number and not the clock, so frame N shows the same picture
        // however fast the run goes.
        const float t = static_cast<float>(frame) / kFps;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, sky, nullptr, nullptr);
        const int heights[3] = {420, 360, 220};
        for (int i = 0; i < 3; ++i) {
            // The layers move at 20, 40 and 60 pixels a second, nearer ones faster. At frame 600,
            // t is 10 and the offsets are 200, 400 and 600; each wraps at 1280.
            const int scroll = static_cast<int>(std::fmod(t * 20.f * static_cast<float>(i + 1), static_cast<float>(kWidth)));
            const SDL_Rect from{scroll, 0, kWidth, heights[i]};
            const SDL_Rect to{0, kHeight - heights[i], kWidth, heights[i]};
            SDL_RenderCopy(renderer, layers[i], &from, &to);
        }
        // Clearing keeps the reserved memory for the next frame.
        fighters.clear();
        Fighter(fighters, 360.f + 40.f * std::sin(t), 590.f, t * 3.f);
        Fighter(fighters, 900.f - 40.f * std::sin(t), 590.f, t * 2.f);
        SDL_RenderGeometry(renderer, nullptr, fighters.data(), static_cast<int>(fighters.size()), nullptr, 0);
        for (int i = 0; i < kGlows; ++i) {
            const SDL_Rect at{300 + i * 180, 380 + (i % 2) * 60, 200, 200};
            SDL_SetTextureColorMod(glow, 120, 200, 255);
            SDL_RenderCopy(renderer, glow, nullptr, &at);
        }
        const SDL_Rect portraits[2] = {{16, 14, 96, 96}, {1168, 14, 96, 96}};
        for (const SDL_Rect& p : portraits) SDL_RenderCopy(renderer, portrait, nullptr, &p);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        // Two HP bars, then two KI bars. The fills sit 2 pixels inside these, so a full HP bar is
        // 360 - 4 = 356 wide.
        const SDL_Rect back[4] = {{126, 48, 360, 26}, {794, 48, 360, 26}, {126, 80, 260, 14}, {894, 80, 260, 14}};
        SDL_SetRenderDrawColor(renderer, 40, 30, 30, 255);
        SDL_RenderFillRects(renderer, back, 4);
        // KI widths follow the labels out of 256 pixels: 43/100 gives 110 and 89/110 about 208.
        // The right one starts at 944 so that it ends at 1152, against its outer edge.
        const SDL_Rect fill[4] = {{128, 50, 356, 22}, {796, 50, 356, 22}, {128, 82, 110, 10}, {944, 82, 208, 10}};
        SDL_SetRenderDrawColor(renderer, 120, 220, 80, 255);
        SDL_RenderFillRects(renderer, fill, 2);
        SDL_SetRenderDrawColor(renderer, 80, 180, 240, 255);
        SDL_RenderFillRects(renderer, fill + 2, 2);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const Label& l : labels) SDL_RenderCopy(renderer, l.texture, nullptr, &l.at);
        SDL_RenderPresent(renderer);
        if (frame == 0 && wall) std::printf("first frame presented after %.3f ms\n", Milliseconds(start));
        // Pace by sleeping to the next frame's time; a frame that ran late starts the count over.
        const auto now = std::chrono::steady_clock::now();
        // Adding the period to the planned time, not to the time of waking, keeps sleep errors
        // from piling up. After a late frame the plan restarts from now, so there is no burst of
        // hurried frames to catch up.
        if (now < next) {
            std::this_thread::sleep_until(next);
            next += period;
        } else {
            next = now + period;
        }
    }

    if (context) {
        alSourceStop(source);
        // The source goes first, since OpenAL refuses to delete a buffer still attached to one.
        // The context is then released before it is destroyed, and the device closes last.
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    // Textures belong to the renderer, so they are destroyed before it; likewise the font is
    // closed before TTF_Quit.
    for (const Label& l : labels) SDL_DestroyTexture(l.texture);
    SDL_DestroyTexture(portrait);
    SDL_DestroyTexture(glow);
    for (SDL_Texture* l : layers) SDL_DestroyTexture(l);
    SDL_DestroyTexture(sky);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
