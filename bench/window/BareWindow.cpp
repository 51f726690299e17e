// The yardstick of the game in a real window: SDL alone, in a full-screen window made as the game makes
// its own, drawing 100 textured quads sixty times a second until it is told to end.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A power of two, 256, so that x ^ y over the texture's coordinates fills exactly the range 0 to
// 255.
constexpr int textureSide = 256;
constexpr int quadsPerFrame = 100;
// About 16.67 ms, kept as a double: a whole 16 ms would pace the loop at 62.5 frames a second.
constexpr double framePeriodMs = 1000.0 / 60.0;

// Returns null when SDL cannot create the texture, leaving SDL's error text for main to print. The
// caller owns the result.
SDL_Texture* makeTexture(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(textureSide) * textureSide);
    for (int y = 0; y < textureSide; ++y) {
        for (int x = 0; x < textureSide; ++x) {
            const auto shade = static_cast<Uint32>((x ^ y) & 0xFF);
            // Opaque ARGB with red rising as blue falls: x = 5, y = 3 gives shade 6, so red 6,
            // green 0 and blue 249.
            pixels[static_cast<std::size_t>(y) * textureSide + x] = 0xFF000000U | (shade << 16) | (255 - shade);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, textureSide, textureSide);
    if (texture != nullptr) {
        // The pitch is in bytes: 256 pixels of 4 bytes make rows of 1024.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), textureSide * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* texture, int frame, std::vector<SDL_Vertex>& vertices,
               std::vector<int>& indices) {
    int width = 0;
    int height = 0;
    // Asked anew for every frame and in pixels, since the window can be resized and a high-DPI
    // output has more pixels than the window has units.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Clearing keeps the capacity, so after the first frame the 400 vertices and 600 indices need
    // no new allocation.
    vertices.clear();
    indices.clear();
    // At 1920 by 1080 a quad is 135 pixels wide while rows lie 108 apart, so neighbouring rows
    // overlap and blend.
    const float side = static_cast<float>(height) / 8;
    for (int quad = 0; quad < quadsPerFrame; ++quad) {
        // Each quad drifts on a circle of its own, so that every frame differs from the last.
        const double phase = frame * 0.02 + quad * 0.7;
        // Ten rows of ten.
        const int column = quad % 10;
        const int row = quad / 10;
        const auto x = static_cast<float>(column * width / 10.0 + std::cos(phase) * side / 4);
        const auto y = static_cast<float>(row * height / 10.0 + std::sin(phase) * side / 4);
        const int base = static_cast<int>(vertices.size());
        const SDL_Color white{255, 255, 255, 230};
        vertices.push_back({{x, y}, white, {0, 0}});
        vertices.push_back({{x + side, y}, white, {1, 0}});
        vertices.push_back({{x + side, y + side}, white, {1, 1}});
        vertices.push_back({{x, y + side}, white, {0, 1}});
        // Two triangles share the diagonal from corner 0 to corner 2; quad 3 has base 12 and adds
        // 12, 13, 14 and 12, 14, 15.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    SDL_SetRenderDrawColor(renderer, 68, 68, 68, 255);
    SDL_RenderClear(renderer);
    // All quads share one texture, so the whole frame goes out in a single call.
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int /*argc*/, char** /*argv*/) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    // Each step runs only if the one before it succeeded, so the one null check below covers
    // window, renderer and texture.
    SDL_Texture* texture = renderer != nullptr ? makeTexture(renderer) : nullptr;
    if (texture == nullptr) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("bare window: renderer %s\n", info.name);
    // Output to a pipe or file is buffered in blocks; without the flush the line could stay unseen
    // while the loop runs.
    std::fflush(stdout);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    double nextFrameAt = static_cast<double>(SDL_GetTicks64());
    for (int frame = 0;; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                // Released in reverse order of creation, as the texture belongs to the renderer
                // and the renderer to the window.
                SDL_DestroyTexture(texture);
                SDL_DestroyRenderer(renderer);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return 0;
            }
        }
        drawFrame(renderer, texture, frame, vertices, indices);
        // Counted from the previous due time, not from now, so that rounding does not add up over
        // many frames.
        nextFrameAt += framePeriodMs;
        const auto now = static_cast<double>(SDL_GetTicks64());
        if (nextFrameAt > now) {
            // With a null event the wait leaves whatever arrives in the queue for the poll loop
            // above. Due at 1016.67 with the clock at 1005, it waits at most 12 ms.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(nextFrameAt - now)));
        } else {
            // A late frame moves the schedule to now, so lost time is not made up by a burst of
            // frames.
            nextFrameAt = now;
        }
    }
}
