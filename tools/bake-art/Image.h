// A picture in straight (not premultiplied) RGBA, as the atlases store it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace tally::bake {

struct CairoDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Context = std::unique_ptr<cairo_t, CairoDeleter>;

/// A transparent cairo canvas of the given size in pixels.
[[nodiscard]] Surface makeSurface(int width, int height);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] static Image fromSurface(cairo_surface_t* surface);
    [[nodiscard]] bool isBlank() const;
    /// Copies another image in with its top-left corner at (x, y); the image must fit.
    void paste(const Image& source, int x, int y);
    /// Repeats the outermost pixels of the w by h area at (x, y) outwards by the margin.
    void extrude(int x, int y, int w, int h, int margin);
    /// Gives fully transparent pixels the colour of their visible neighbours, so that filtering at a frame's edge
    /// mixes in that colour rather than black.
    void bleed(int passes);
};

} // namespace tally::bake
