// Packs frames into one picture and writes it with the record the game's loader reads.
#pragma once

#include "Drawing.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tally::bake {

struct Atlas {
    std::string folder;
    std::string name;
    double density = 1;
    std::vector<Frame> frames;
};

/// Writes NAME.png and NAME.json into the atlas's folder under the data folder; stops when the frames cannot fit
/// into the largest texture that every renderer takes.
void writeAtlas(const Atlas& atlas, const std::filesystem::path& dataFolder);

/// Writes a picture as a PNG file.
void writePng(const Image& image, const std::filesystem::path& path);

} // namespace tally::bake
