// Turns the bytes of an image file into pixels.
#pragma once

#include "platform/display/Bitmap.h"

#include <optional>
#include <string_view>

namespace tally {

class ImageDecoder {
public:
    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    virtual ~ImageDecoder() = default;

    /// None when the bytes are not an image this decoder reads.
    [[nodiscard]] virtual std::optional<Bitmap> decode(std::string_view bytes) const = 0;
    /// The sides that decoding would give, read from the file's header where the format has one; none when
    /// the bytes do not begin as an image this decoder reads. A picture can so be checked long before its
    /// pixels are needed. This way of finding them decodes the picture and drops it.
    [[nodiscard]] virtual std::optional<Size> size(std::string_view bytes) const {
        const auto decoded = decode(bytes);
        return decoded ? std::optional(Size{decoded->width(), decoded->height()}) : std::nullopt;
    }
};

} // namespace tally
