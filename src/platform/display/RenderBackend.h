// What the renderer needs of a graphics device: clear, draw textured triangles, show, read back.
#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/Bitmap.h"

#include <cstdint>
#include <memory>
#include <span>

namespace tally {

/// One corner of a triangle, in pixels of the output, with a colour that multiplies the texture's and
/// texture coordinates from 0 to 1 across the atlas.
struct Vertex {
    float x = 0;
    float y = 0;
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;
    float u = 0;
    float v = 0;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// The size of the picture in pixels; draws outside it are cut off.
    [[nodiscard]] virtual int outputWidth() const = 0;
    [[nodiscard]] virtual int outputHeight() const = 0;

    /// Told before a picture's calls of each atlas that the picture draws, with the copies (bit `1 << level`)
    /// that it draws of it, so that the device can upload them together from one decoding and let go of
    /// the pixels at once, rather than hold every atlas of the picture decoded until it is shown.
    virtual void prepare(const std::shared_ptr<const Atlas>& /*atlas*/, unsigned /*levels*/) {}
    /// Starts a picture filled with one colour (0xRRGGBB).
    virtual void clear(std::uint32_t rgb) = 0;
    /// Triangles of three indices into `vertices` each, blended over the picture, sampling the atlas's
    /// copy at `level`. The atlas is uploaded when first seen here, and forgotten once nothing else holds it.
    virtual void drawTriangles(const std::shared_ptr<const Atlas>& atlas, int level, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    /// The picture drawn since clear(), before it is shown.
    [[nodiscard]] virtual Bitmap readPixels() = 0;
    /// Shows the picture.
    virtual void present() = 0;
    /// True after the window system lost what was shown (uncovered, resized); cleared by present().
    [[nodiscard]] virtual bool needsRedraw() const = 0;
};

} // namespace tally
