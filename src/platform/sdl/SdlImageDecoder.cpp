// Decoding through SDL_image, converted to the display list's RGBA order.
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace tally {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
} // namespace

std::optional<Bitmap> SdlImageDecoder::decode(std::string_view bytes) const {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        return std::nullopt;
    }
    const SurfaceHandle loaded(IMG_Load_RW(stream, 1));
    if (!loaded) {
        return std::nullopt;
    }
    const SurfaceHandle converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted || SDL_LockSurface(converted.get()) != 0) {
        return std::nullopt;
    }
    Bitmap pixels(converted->w, converted->h);
    for (int row = 0; row < converted->h; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * pixels.pitch(),
                    static_cast<const std::uint8_t*>(converted->pixels) +
                        static_cast<std::size_t>(row) * converted->pitch,
                    static_cast<std::size_t>(pixels.pitch()));
    }
    SDL_UnlockSurface(converted.get());
    return pixels;
}

} // namespace tally
