// Conversion from cairo's premultiplied pixels, and the colour bleed around frames.
#include "Image.h"

#include <algorithm>
#include <cassert>

namespace tally::bake {

// Creates the canvases that frames are drawn on, turns finished ones into straight RGBA, and
// prepares such images for being packed next to each other. The conversion undoes cairo's
// premultiplied alpha, and the remaining methods change or inspect the bytes in place, four per
// pixel, row after row without gaps. Extruding copies whole pixels, alpha included, while bleeding
// changes only the colour of invisible ones.
Surface makeSurface(int width, int height) {
    return Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
}

Image Image::fromSurface(cairo_surface_t* surface) {
    // Drawing that cairo still holds back must reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = row[x];
            // A pixel is one 32-bit number in the machine's own byte order with alpha on top, so
            // shifts find the channels on any machine.
            const unsigned alpha = pixel >> 24;
            auto* out = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // Divides the alpha back out, adding half of it to round to nearest: 64 at alpha 128
            // gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and must not be
            // divided by.
            const auto straight = [alpha](unsigned premultiplied) {
                return static_cast<std::uint8_t>(
                    alpha == 0 ? 0 : std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
            };
            out[0] = straight((pixel >> 16) & 0xFF);
            out[1] = straight((pixel >> 8) & 0xFF);
            out[2] = straight(pixel & 0xFF);
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return image;
}

bool Image::isBlank() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 0) {
            return false;
        }
    }
    return true;
}

void Image::paste(const Image& source, int x, int y) {
    // This check is gone in builds with NDEBUG, so the caller has to make sure of the fit. The
    // copy replaces pixels, alpha included, and blends nothing.
    assert(x >= 0 && y >= 0 && x + source.width <= width && y + source.height <= height);
    for (int row = 0; row < source.height; ++row) {
        const auto from = source.rgba.begin() + static_cast<std::ptrdiff_t>(row) * source.width * 4;
        std::copy(from, from + source.width * 4, rgba.begin() + (static_cast<std::ptrdiff_t>(y + row) * width + x) * 4);
    }
}

void Image::extrude(int x, int y, int w, int h, int margin) {
    const auto pixel = [this](int px, int py) {
        return rgba.begin() + (static_cast<std::ptrdiff_t>(py) * width + px) * 4;
    };
    for (int py = y - margin; py < y + h + margin; ++py) {
        for (int px = x - margin; px < x + w + margin; ++px) {
            // Each pixel of the margin takes the nearest one inside the area: with x = 2 and w =
            // 4, column 0 reads column 2 and column 7 reads column 5. The area must be at least
            // one pixel wide and high, or the clamp has no valid range.
            const int fromX = std::clamp(px, x, x + w - 1);
            const int fromY = std::clamp(py, y, y + h - 1);
            if ((fromX != px || fromY != py) && px >= 0 && py >= 0 && px < width && py < height) {
                std::copy(pixel(fromX, fromY), pixel(fromX, fromY) + 4, pixel(px, py));
            }
        }
    }
}

void Image::bleed(int passes) {
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < filled.size(); ++i) {
        filled[i] = rgba[i * 4 + 3] != 0;
    }
    for (int pass = 0; pass < passes; ++pass) {
        // Pixels coloured in this pass count as sources only from the next one, so colour spreads
        // one pixel per pass in all directions. Marking them at once would smear it along the scan
        // order.
        std::vector<std::uint8_t> next = filled;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                if (filled[at]) {
                    continue;
                }
                unsigned sum[3] = {0, 0, 0};
                unsigned count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                            continue;
                        }
                        const std::size_t near = static_cast<std::size_t>(ny) * width + nx;
                        if (!filled[near]) {
                            continue;
                        }
                        for (int c = 0; c < 3; ++c) {
                            sum[c] += rgba[near * 4 + c];
                        }
                        ++count;
                    }
                }
                if (count > 0) {
                    for (int c = 0; c < 3; ++c) {
                        rgba[at * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
                    }
                    next[at] = 1;
                }
            }
        }
        filled = std::move(next);
    }
}

} // namespace tally::bake
