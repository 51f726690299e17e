// SDL_RenderGeometry over atlas textures that are uploaded on first use and dropped with their atlas.
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tally {

namespace {

struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// How many pictures may be shown without an atlas before its uploads are dropped, unless it stays uploaded:
/// five seconds of moving pictures. A page that was left so gives the device's memory back, while art that a
/// moving picture leaves out for a moment is not decoded again and again. A size of an atlas that is still
/// drawn at another size stays, since it is art shown at moments (the praise of a solve, a page's large
/// title) that would otherwise be decoded at every one of them. It goes only once the output has changed
/// its size since it was last drawn, as when a window grew past the size at which small art was drawn from
/// a smaller copy.
constexpr std::uint64_t undrawnPresentsKept = 300;

static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, green) == offsetof(Vertex, red) + 1 &&
                  offsetof(Vertex, alpha) == offsetof(Vertex, red) + 3,
              "the vertex colour must read as an SDL_Color");

} // namespace

struct SdlRenderBackend::Resources {
    struct Upload {
        std::weak_ptr<const Atlas> atlas;
        TextureHandle levels[Atlas::smallestLevel + 1];
        /// The count of presents when each level was last drawn.
        std::uint64_t drawnAt[Atlas::smallestLevel + 1] = {};
        bool failed = false;
        /// Uploaded, and its pixels not let go of yet: that happens once every size that the picture draws
        /// has been made from one decoding.
        bool fresh = false;
    };

    // The surface goes after the renderer that draws into it.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    std::map<std::uint64_t, Upload> uploads;
    std::uint64_t presents = 0;
    /// The count of presents when a picture was first drawn at the output's present size.
    std::uint64_t resizedAt = 0;
    int drawnWidth = 0;
    int drawnHeight = 0;
    /// SDL's software renderer copies a quad that stands square as a rectangle cut to whole pixels, which
    /// leaves a gap of a pixel between neighbours that meet at a fraction; its corners are rounded first.
    bool snapsToPixels = false;
    std::vector<Vertex> snapped;

    SDL_Texture* textureFor(const std::shared_ptr<const Atlas>& atlas, int level) {
        // Uploads of atlases that are gone are dropped here, so their memory does not wait for the end.
        std::erase_if(uploads, [](const auto& entry) { return entry.second.atlas.expired(); });
        Upload& upload = uploads[atlas->id()];
        upload.atlas = atlas;
        level = std::clamp(level, 0, Atlas::smallestLevel);
        TextureHandle& handle = upload.levels[level];
        upload.drawnAt[level] = presents;
        if (!handle && !upload.failed) {
            handle = upload_(atlas->pixelsAtLevel(level));
            if (handle) {
                upload.fresh = true;
            } else {
                upload.failed = true;
                SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "atlas %s not uploaded: %s", atlas->name().c_str(),
                            SDL_GetError());
            }
        }
        return handle.get();
    }

    TextureHandle upload_(const Bitmap& pixels) const {
        TextureHandle texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                pixels.width(), pixels.height()));
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), pixels.pitch()) != 0) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    /// The pixels of an atlas just uploaded, which the renderer now holds a copy of.
    bool releaseFresh(Upload& upload) {
        if (!upload.fresh) {
            return false;
        }
        upload.fresh = false;
        const auto atlas = upload.atlas.lock();
        if (atlas) {
            atlas->releasePixels();
        }
        return atlas != nullptr;
    }

    void releaseFreshPixels(std::uint64_t atlasId) {
        const auto found = uploads.find(atlasId);
        if (found != uploads.end() && releaseFresh(found->second)) {
            trimHeap();
        }
    }

    static void trimHeap() {
#ifdef __GLIBC__
        // Pictures of megabytes freed in the middle of the heap would otherwise stay with the process.
        malloc_trim(0);
#endif
    }

    void noteOutputSize() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        if (width != drawnWidth || height != drawnHeight) {
            drawnWidth = width;
            drawnHeight = height;
            resizedAt = presents;
        }
    }

    [[nodiscard]] bool isLongUndrawn(std::uint64_t drawnAt) const {
        return presents - drawnAt > undrawnPresentsKept;
    }

    /// What has not been drawn for long goes, as do pixels that a draw uploaded without being prepared.
    void releaseAfterPresent() {
        ++presents;
        bool released = false;
        for (auto& [id, upload] : uploads) {
            released = releaseFresh(upload) || released;
            const auto atlas = upload.atlas.lock();
            const bool atlasLeft =
                (!atlas || !atlas->staysUploaded()) &&
                isLongUndrawn(*std::max_element(std::begin(upload.drawnAt), std::end(upload.drawnAt)));
            for (int level = 0; level <= Atlas::smallestLevel; ++level) {
                const bool outgrown = upload.drawnAt[level] < resizedAt && isLongUndrawn(upload.drawnAt[level]);
                if (upload.levels[level] && (atlasLeft || outgrown)) {
                    upload.levels[level].reset();
                    released = true;
                }
            }
        }
        if (released) {
            trimHeap();
        }
    }
};

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Resources> resources) : resources(std::move(resources)) {}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures belong to the renderer and must go first.
    resources->uploads.clear();
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::offscreen(int width, int height) {
    auto resources = std::make_unique<Resources>();
    resources->surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
    if (!resources->surface) {
        return nullptr;
    }
    resources->renderer.reset(SDL_CreateSoftwareRenderer(resources->surface.get()));
    if (!resources->renderer) {
        return nullptr;
    }
    resources->snapsToPixels = true;
    return std::make_unique<SdlRenderBackend>(std::move(resources));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forWindow(SDL_Window* window) {
    auto resources = std::make_unique<Resources>();
    // Showing each picture at the screen's refresh keeps moving tokens from tearing; the frames are paced
    // by the device's own clock all the same, for drivers that ignore it.
    resources->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!resources->renderer) {
        resources->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    }
    if (!resources->renderer) {
        resources->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!resources->renderer) {
        return nullptr;
    }
    SDL_RendererInfo info{};
    resources->snapsToPixels =
        SDL_GetRendererInfo(resources->renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::make_unique<SdlRenderBackend>(std::move(resources));
}

void SdlRenderBackend::resizeOffscreen(int width, int height) {
    if (!resources->surface) {
        return;
    }
    resources->uploads.clear();
    resources->renderer.reset();
    resources->surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
    resources->renderer.reset(SDL_CreateSoftwareRenderer(resources->surface.get()));
    redrawNeeded = true;
}

void SdlRenderBackend::forgetUploads() {
    resources->uploads.clear();
    redrawNeeded = true;
}

std::string SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(resources->renderer.get(), &info) == 0 && info.name ? info.name : "unknown";
}

int SdlRenderBackend::outputWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(resources->renderer.get(), &width, nullptr);
    return width;
}

int SdlRenderBackend::outputHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(resources->renderer.get(), nullptr, &height);
    return height;
}

void SdlRenderBackend::prepare(const std::shared_ptr<const Atlas>& atlas, unsigned levels) {
    // Larger copies first, so that the smaller are made from what is decoded already.
    for (int level = 0; level <= Atlas::smallestLevel; ++level) {
        if ((levels & (1U << level)) != 0) {
            resources->textureFor(atlas, level);
        }
    }
    resources->releaseFreshPixels(atlas->id());
}

void SdlRenderBackend::clear(std::uint32_t rgb) {
    resources->noteOutputSize();
    SDL_SetRenderDrawBlendMode(resources->renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(resources->renderer.get(), static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255);
    SDL_RenderClear(resources->renderer.get());
}

void SdlRenderBackend::drawTriangles(const std::shared_ptr<const Atlas>& atlas, int level,
                                     std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    SDL_Texture* texture = resources->textureFor(atlas, level);
    if (!texture) {
        return;
    }
    if (resources->snapsToPixels) {
        resources->snapped.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : resources->snapped) {
            vertex.x = std::round(vertex.x);
            vertex.y = std::round(vertex.y);
        }
        vertices = resources->snapped;
    }
    const int stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(resources->renderer.get(), texture, &vertices[0].x, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices[0].red), stride, &vertices[0].u, stride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

Bitmap SdlRenderBackend::readPixels() {
    Bitmap picture(outputWidth(), outputHeight());
    if (!picture.isEmpty()) {
        SDL_RenderReadPixels(resources->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.data(),
                             picture.pitch());
    }
    return picture;
}

void SdlRenderBackend::present() {
    SDL_RenderPresent(resources->renderer.get());
    resources->releaseAfterPresent();
    redrawNeeded = false;
}

} // namespace tally
