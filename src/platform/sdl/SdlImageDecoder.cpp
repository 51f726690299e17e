// Decoding through SDL_image, converted to the display list's RGBA order.
#include "platform/sdl/SdlImageDecoder.h"

#include "platform/io/Zlib.h"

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

constexpr std::string_view pngSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

/// The size that a PNG's header announces, when the bytes begin like a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with(pngSignature) || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return std::pair(bigEndian(bytes, 16), bigEndian(bytes, 20));
}

/// The header chunk whole, of the length that the format fixes, and its checksum right.
bool hasSoundPngHeader(std::string_view bytes) {
    constexpr std::size_t headerLength = 13;
    constexpr std::size_t chunkStart = 12;
    if (bytes.size() < chunkStart + 4 + headerLength + 4 || bigEndian(bytes, 8) != headerLength) {
        return false;
    }
    return crc32Of(bytes.substr(chunkStart, 4 + headerLength)) == bigEndian(bytes, chunkStart + 4 + headerLength);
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
    // A picture decoded in the display list's order already is copied as it is: a conversion would hold
    // a third copy of an atlas of megabytes for a moment.
    SurfaceHandle converted;
    SDL_Surface* rgba = loaded.get();
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba || SDL_LockSurface(rgba) != 0) {
        return std::nullopt;
    }
    Bitmap pixels(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * pixels.pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(pixels.pitch()));
    }
    SDL_UnlockSurface(rgba);
    return pixels;
}

std::optional<ImageDecoder::Size> SdlImageDecoder::size(std::string_view bytes) const {
    if (!bytes.starts_with(pngSignature)) {
        return ImageDecoder::size(bytes);
    }
    const auto sides = pngSize(bytes);
    if (!sides || !hasSoundPngHeader(bytes) || sides->first == 0 || sides->second == 0 || sides->first > largestSide ||
        sides->second > largestSide) {
        return std::nullopt;
    }
    return Size{static_cast<int>(sides->first), static_cast<int>(sides->second)};
}

} // namespace tally
