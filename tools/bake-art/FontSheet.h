// The bitmap font: one frame per symbol of the character tables, frame n showing symbol n.
#pragma once

#include "Drawing.h"

#include <string>
#include <vector>

namespace tally::bake {

struct FontSheetSpec {
    std::string prefix;
    double height = 45;
    double baseline = 37;
    double capHeight = 24;
    double westernDensity = 2;
    double easternDensity = 1;
    std::vector<std::string> westernFonts;
    std::vector<std::string> easternFonts;
};

/// Where a glyph's pen starts in its frame and how wide the frame is, in game units: as wide as the advance less
/// the 2 units that text adds between frames, or wider when the ink would not fit.
struct GlyphCell {
    double origin = 0;
    double width = 0;
};
[[nodiscard]] GlyphCell cellFor(const InkBox& ink, double density);

struct FontSheet {
    std::vector<Frame> western;
    std::vector<Frame> eastern;
};

[[nodiscard]] FontSheet drawFontSheet(const FontSheetSpec& plan, const Fonts& fonts);

} // namespace tally::bake
