// Pixel access and the two resamplings that atlases need.
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace tally {

Bitmap::Bitmap(int width, int height)
    : pixelWidth(std::max(width, 0)),
      pixelHeight(std::max(height, 0)),
      bytes(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight) * 4, 0) {
    // A bitmap without area is 0 by 0, so a request for 5 by 0 does not keep a width of 5.
    if (pixelWidth == 0 || pixelHeight == 0) {
        pixelWidth = pixelHeight = 0;
    }
}

// Red is in the highest byte and alpha in the lowest. Outside the picture it gives 0, clear black,
// which halfSize relies on at odd edges.
std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth || y >= pixelHeight) {
        return 0;
    }
    const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * pixelWidth + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Bitmap::setPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= pixelWidth || y >= pixelHeight) {
        return;
    }
    std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * pixelWidth + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

Bitmap Bitmap::paddedTo(int multiple) const {
    const auto grown = [multiple](int side) { return (side + multiple - 1) / multiple * multiple; };
    // A multiple of 1 or less is caught first, before `grown` could divide by 0. With 4, a side of
    // 101 grows to (101 + 3) / 4 * 4 = 104.
    if (multiple <= 1 || (grown(pixelWidth) == pixelWidth && grown(pixelHeight) == pixelHeight)) {
        return *this;
    }
    // The picture stays at the top left, so pixel positions do not change; the added columns and
    // rows are clear.
    Bitmap padded(grown(pixelWidth), grown(pixelHeight));
    for (int y = 0; y < pixelHeight; ++y) {
        // Copied row by row, because the wider bitmap's rows start at other offsets.
        std::memcpy(padded.data() + static_cast<std::size_t>(y) * padded.pitch(),
                    data() + static_cast<std::size_t>(y) * pitch(), static_cast<std::size_t>(pitch()));
    }
    return padded;
}

// Colours are weighted by alpha, so clear pixels do not darken an edge. One opaque red pixel among
// three clear ones gives a red sum of 255 * 255 and an alpha sum of 255: the result is still full
// red, with alpha (255 + 2) / 4 = 64.
Bitmap Bitmap::halfSize() const {
    Bitmap half((pixelWidth + 1) / 2, (pixelHeight + 1) / 2);
    for (int y = 0; y < half.pixelHeight; ++y) {
        for (int x = 0; x < half.pixelWidth; ++x) {
            unsigned red = 0, green = 0, blue = 0, alpha = 0;
            unsigned plainRed = 0, plainGreen = 0, plainBlue = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    // On an odd side the last block reaches past the picture and reads clear
                    // pixels, which add no colour but lower the alpha.
                    const std::uint32_t p = pixel(2 * x + dx, 2 * y + dy);
                    const unsigned a = p & 0xFF;
                    red += (p >> 24) * a;
                    green += ((p >> 16) & 0xFF) * a;
                    blue += ((p >> 8) & 0xFF) * a;
                    alpha += a;
                    plainRed += p >> 24;
                    plainGreen += (p >> 16) & 0xFF;
                    plainBlue += (p >> 8) & 0xFF;
                }
            }
            if (alpha == 0) {
                // Fully clear, but the colour stays: art bleeds its colour into the clear pixels around a
                // frame, so that filtering at its edge blends towards that colour and not towards black.
                half.setPixel(
                    x, y, (((plainRed + 2) / 4) << 24) | (((plainGreen + 2) / 4) << 16) | (((plainBlue + 2) / 4) << 8));
                continue;
            }
            // Adding half the divisor rounds to the nearest value; `alpha` is above 0 here.
            const auto mean = [alpha](unsigned weighted) { return (weighted + alpha / 2) / alpha; };
            half.setPixel(x, y, (mean(red) << 24) | (mean(green) << 16) | (mean(blue) << 8) | ((alpha + 2) / 4));
        }
    }
    return half;
}

} // namespace tally
