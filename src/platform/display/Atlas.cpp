// Atlas identity, its smaller copies made on first use, and pixels that are let go of and made again.
#include "platform/display/Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace tally {

namespace {

std::atomic<std::uint64_t> nextAtlasId{1};

constexpr int divisor = 1 << Atlas::smallestLevel;

Bitmap padded(Bitmap picture) {
    if (picture.width() % divisor != 0 || picture.height() % divisor != 0) {
        return picture.paddedTo(divisor);
    }
    return picture;
}

int paddedSide(int side) {
    return side > 0 ? (side + divisor - 1) / divisor * divisor : 0;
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

Atlas::Atlas(std::string name, int width, int height, double density, Source full, Source half)
    : atlasName(std::move(name)),
      pixelsPerUnit(std::isfinite(density) && density > 0 ? density : 1),
      uniqueId(nextAtlasId++),
      source(std::move(full)),
      halfSource(std::move(half)),
      pixelWidth(paddedSide(width)),
      pixelHeight(paddedSide(height)) {}

const Bitmap& Atlas::madeAgain(int level) const {
    Bitmap& picture = levels[level];
    const Source& maker = level == 0 ? source : halfSource;
    if (picture.isEmpty() && maker && pixelWidth > 0 && pixelHeight > 0) {
        auto remade = maker();
        // Texture coordinates were laid out over the first picture; one of another size would cut wrong art.
        if (remade) {
            Bitmap made = level == 0 ? padded(std::move(*remade)) : std::move(*remade);
            if (made.width() == pixelWidth >> level && made.height() == pixelHeight >> level) {
                picture = std::move(made);
            }
        }
    }
    return picture;
}

const Bitmap& Atlas::pixelsAtLevel(int level) const {
    level = std::clamp(level, 0, smallestLevel);
    if (level == 0) {
        return madeAgain(0);
    }
    Bitmap& copy = levels[level];
    // The full picture, when it is decoded already, makes the same copy without reading a file.
    if (copy.isEmpty() && level == 1 && halfSource && levels[0].isEmpty()) {
        if (const Bitmap& half = madeAgain(1); !half.isEmpty()) {
            return half;
        }
    }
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
