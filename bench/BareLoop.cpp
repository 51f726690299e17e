/*
 * Replays a recorded frame's draw calls through SDL's software renderer into a surface in memory.
 * The constructor uploads the atlas pixels and lines up one texture per call, so that frame() only
 * walks two parallel lists, calls and textures, and submits.
 */
#include "BareLoop.h"

#include <SDL.h>

#include <cassert>
#include <map>
#include <utility>

namespace tally::bench {

BareLoop::BareLoop(int width, int height, std::vector<DrawCall> recorded) : calls(std::move(recorded)) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assert(renderer && "the software renderer needs no display");
    std::map<std::pair<std::uint64_t, int>, SDL_Texture*> uploaded;
    for (const DrawCall& call : calls) {
        // Calls with the same atlas and level share a texture: three calls on one atlas at levels
        // 0, 0 and 1 make two uploads but three entries in textures.
        auto& texture = uploaded[{call.atlas->id(), call.level}];
        if (texture == nullptr) {
            const Bitmap& pixels = call.atlas->pixelsAtLevel(call.level);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                        pixels.height());
            SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.pitch());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        textures.push_back(texture);
    }
}

BareLoop::~BareLoop() {
    // This also frees the renderer's textures, so they need no loop of their own. The surface is
    // what the renderer draws into and goes after it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BareLoop::frame() {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (std::size_t index = 0; index < calls.size(); ++index) {
        const auto& vertices = calls[index].vertices;
        const auto& indices = calls[index].indices;
        const int stride = sizeof(Vertex);
        // Position, colour and texture coordinates lie interleaved in Vertex, so one stride serves
        // all three.
        SDL_RenderGeometryRaw(renderer, textures[index], &vertices[0].x, stride,
                              reinterpret_cast<const SDL_Color*>(&vertices[0].red), stride, &vertices[0].u, stride,
                              static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                              sizeof(int));
    }
    SDL_RenderPresent(renderer);
}

} // namespace tally::bench
