// Pictures into PNG files, for screenshots that leave the game.
#pragma once

#include "platform/display/Bitmap.h"

#include <string>

namespace tally {

/// The bytes of a PNG file (8-bit RGBA, not interlaced) of the picture; empty for an empty picture.
[[nodiscard]] std::string encodePng(const Bitmap& picture);

} // namespace tally
