// PNG (and the other formats SDL_image reads) into pixels.
#pragma once

#include "platform/display/ImageDecoder.h"

namespace tally {

class SdlImageDecoder final : public ImageDecoder {
public:
    [[nodiscard]] std::optional<Bitmap> decode(std::string_view bytes) const override;
    /// A PNG's from its header, whose checksum must hold; other formats' by decoding.
    [[nodiscard]] std::optional<Size> size(std::string_view bytes) const override;
};

} // namespace tally
