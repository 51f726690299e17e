// Small atlases painted in code, so that drawing tests know every pixel of their art.
#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tally::testing {

/// Fills a rectangle of the bitmap with one 0xRRGGBBAA colour.
inline void paint(Bitmap& bitmap, int x, int y, int width, int height, std::uint32_t rgba) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            bitmap.setPixel(column, row, rgba);
        }
    }
}

/// A texture over a pixel rectangle of the atlas, anchored at its top-left corner.
inline std::shared_ptr<const Texture> cut(const std::shared_ptr<const Atlas>& atlas, Rect frame,
                                          std::string name = "frame") {
    return std::make_shared<const Texture>(Texture{std::move(name), atlas, frame, {}, {}});
}

} // namespace tally::testing
