// A picture in memory: rows of RGBA pixels, the form in which images are decoded, drawn and read back.
#pragma once

#include <cstdint>
#include <vector>

namespace tally {

/// 8 bits a channel in the order red, green, blue, alpha; alpha is not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    /// Every pixel transparent black; a negative side counts as 0.
    Bitmap(int width, int height);

    [[nodiscard]] int width() const { return pixelWidth; }
    [[nodiscard]] int height() const { return pixelHeight; }
    [[nodiscard]] bool isEmpty() const { return pixelWidth == 0 || pixelHeight == 0; }

    [[nodiscard]] std::uint8_t* data() { return bytes.data(); }
    [[nodiscard]] const std::uint8_t* data() const { return bytes.data(); }
    [[nodiscard]] int pitch() const { return pixelWidth * 4; }

    /// 0xRRGGBBAA; a point outside reads as transparent black.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgba);

    /// The same picture grown with transparent pixels to sides that are multiples of `multiple`, so that
    /// its smaller copies map texture coordinates exactly onto the same places.
    [[nodiscard]] Bitmap paddedTo(int multiple) const;

    /// Half as wide and high (sides rounded up); each pixel the alpha-weighted mean of four, so that
    /// transparent neighbours leave no dark fringe.
    [[nodiscard]] Bitmap halfSize() const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace tally
