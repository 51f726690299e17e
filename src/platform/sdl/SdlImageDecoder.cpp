// Decoding through SDL_image, converted to the display list's RGBA order.
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace tally {

namespace {

/// Larger than any atlas the game makes and than most GPUs take; a picture that claims more (a broken or
/// hostile mod) is refused before the decoder allocates for it.
constexpr std::uint32_t largestSide = 16384;

/// The size that a PNG's header announces, when the bytes begin like a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(std::string_view bytes) {
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const auto bigEndian = [bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return std::pair(bigEndian(16), bigEndian(20));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
} // namespace

std::optional<Bitmap> SdlImageDecoder::decode(std::string_view bytes) const {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return std::nullopt;
    }
    if (const auto size = pngSize(bytes); size && (size->first > largestSide || size->second > largestSide)) {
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
