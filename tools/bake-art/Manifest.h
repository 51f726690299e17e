// The art manifest: which drawings and glyphs become which frames of which atlas.
#pragma once

#include "Drawing.h"
#include "FontSheet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tally::bake {

struct AtlasSpec {
    std::string folder;
    std::string name;
    double density = 1;
    std::vector<FrameSpec> frames;
};

/// A picture written as a plain PNG file rather than into an atlas (the application icon).
struct PictureSpec {
    std::string path;
    double density = 1;
    FrameSpec frame;
};

struct Manifest {
    std::vector<FontRequest> fonts;
    FontSheetSpec fontSheet;
    std::string fontFolder;
    std::string westernFontAtlas;
    std::string easternFontAtlas;
    std::vector<AtlasSpec> atlases;
    std::vector<PictureSpec> pictures;
};

/// Reads the manifest; frames whose width follows their glyph's advance are measured with the typefaces, so the
/// manifest is read in two steps: the typefaces first, then the atlases.
[[nodiscard]] Manifest readFontRequests(const std::filesystem::path& file);
void readAtlases(const std::filesystem::path& file, Manifest& manifest, const Drawing& drawing, const Fonts& fonts);

} // namespace tally::bake
