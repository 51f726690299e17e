// Atlas identity and its lazily made half-size copy.
#include "platform/display/Atlas.h"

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
    if (image.width() % 2 != 0 || image.height() % 2 != 0) {
        image = image.paddedToEven();
    }
}

const Bitmap& Atlas::halfSizePixels() const {
    if (!halfImage) {
        halfImage = std::make_unique<Bitmap>(image.halfSize());
    }
    return *halfImage;
}

} // namespace tally
