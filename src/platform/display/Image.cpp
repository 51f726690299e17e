// An image takes its size and anchor from the art.
#include "platform/display/Image.h"

namespace tally {

// Copies the pivot, slice grid and size from the texture once, at construction. Bounds come from
// the stored size, so after setTexture() the new art is stretched over the old size until
// readjustSize() is called.
Image::Image(std::shared_ptr<const Texture> texture) : shownTexture(std::move(texture)) {
    if (shownTexture) {
        setPivot(shownTexture->anchor.x, shownTexture->anchor.y);
        grid = shownTexture->sliceGrid();
    }
    readjustSize();
}

void Image::setTexture(std::shared_ptr<const Texture> texture) {
    shownTexture = std::move(texture);
}

void Image::readjustSize() {
    ownWidth = shownTexture ? shownTexture->width() : 0;
    ownHeight = shownTexture ? shownTexture->height() : 0;
}

Rect Image::boundsUnder(const Matrix& toTarget) const {
    return toTarget.mapRect({0, 0, ownWidth, ownHeight});
}

} // namespace tally
