// Turns the bytes of an image file into pixels.
#pragma once

#include "platform/display/Bitmap.h"

#include <optional>
#include <string_view>

namespace tally {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// None when the bytes are not an image this decoder reads.
    [[nodiscard]] virtual std::optional<Bitmap> decode(std::string_view bytes) const = 0;
};

} // namespace tally
