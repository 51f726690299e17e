// Atlas identity and its lazily made half-size copy.
#include "platform/display/Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace tally {

namespace {
std::atomic<std::uint64_t> nextAtlasId{1};
}

Atlas::Atlas(std::string name, Bitmap pixels, double density)
    : atlasName(std::move(name)),
      image(std::move(pixels)),
      pixelsPerUnit(std::isfinite(density) && density > 0 ? density : 1),
      uniqueId(nextAtlasId++) {
    constexpr int divisor = 1 << smallestLevel;
    if (image.width() % divisor != 0 || image.height() % divisor != 0) {
        image = image.paddedTo(divisor);
    }
}

const Bitmap& Atlas::pixelsAtLevel(int level) const {
    if (level <= 0) {
        return image;
    }
    level = std::min(level, smallestLevel);
    auto& copy = smallerImages[level - 1];
    if (!copy) {
        copy = std::make_unique<Bitmap>(pixelsAtLevel(level - 1).halfSize());
    }
    return *copy;
}

} // namespace tally
