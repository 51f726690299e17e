// Atlas identity, its smaller copies made on first use, and pixels that are let go of and made again.
#include "platform/display/Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace tally {

namespace {

std::atomic<std::uint64_t> nextAtlasId{1};

Bitmap padded(Bitmap picture) {
    constexpr int divisor = 1 << Atlas::smallestLevel;
    if (picture.width() % divisor != 0 || picture.height() % divisor != 0) {
        return picture.paddedTo(divisor);
    }
    return picture;
}

} // namespace

Atlas::Atlas(std::string name, Bitmap pixels, double density, Source source)
    : atlasName(std::move(name)),
      pixelsPerUnit(std::isfinite(density) && density > 0 ? density : 1),
      uniqueId(nextAtlasId++),
      source(std::move(source)) {
    levels[0] = padded(std::move(pixels));
    pixelWidth = levels[0].width();
    pixelHeight = levels[0].height();
}

const Bitmap& Atlas::fullPicture() const {
    Bitmap& full = levels[0];
    if (full.isEmpty() && source && pixelWidth > 0 && pixelHeight > 0) {
        auto remade = source();
        // Texture coordinates were laid out over the first picture; one of another size would cut wrong art.
        if (remade) {
            Bitmap picture = padded(std::move(*remade));
            if (picture.width() == pixelWidth && picture.height() == pixelHeight) {
                full = std::move(picture);
            }
        }
    }
    return full;
}

const Bitmap& Atlas::pixelsAtLevel(int level) const {
    level = std::clamp(level, 0, smallestLevel);
    if (level == 0) {
        return fullPicture();
    }
    Bitmap& copy = levels[level];
    if (copy.isEmpty()) {
        const Bitmap& larger = pixelsAtLevel(level - 1);
        if (!larger.isEmpty()) {
            copy = larger.halfSize();
        }
    }
    return copy;
}

void Atlas::releasePixels() const {
    if (!source) {
        return;
    }
    for (Bitmap& level : levels) {
        level = Bitmap();
    }
}

} // namespace tally
