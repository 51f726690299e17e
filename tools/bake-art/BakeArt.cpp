// Turns the drawings, the typefaces and the synthesised clicks into the game's data folder.
#include "AtlasWriter.h"
#include "BakeError.h"
#include "ClickSounds.h"
#include "Manifest.h"

#include <cstring>
#include <iostream>
#include <set>

namespace tally::bake {
namespace {

struct Options {
    std::filesystem::path artFolder;
    std::filesystem::path dataFolder;
};

Options readOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i + 1 < count; i += 2) {
        if (std::strcmp(arguments[i], "--art") == 0) {
            options.artFolder = arguments[i + 1];
        } else if (std::strcmp(arguments[i], "--out") == 0) {
            options.dataFolder = arguments[i + 1];
        }
    }
    if (options.artFolder.empty() || options.dataFolder.empty()) {
        throw BakeError("usage: bake-art --art ART_FOLDER --out DATA_FOLDER");
    }
    return options;
}

/// Files of an earlier bake that this one no longer writes would still be loaded by the game.
void removeEarlierOutput(const std::filesystem::path& folder, const std::set<std::string>& extensions) {
    if (!std::filesystem::is_directory(folder)) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) {
            std::filesystem::remove(entry.path());
        }
    }
}

std::vector<Frame> drawAll(const std::vector<FrameSpec>& plans, double density, const Drawing& drawing,
                           std::set<std::string>& names) {
    std::vector<Frame> frames;
    for (const auto& plan : plans) {
        if (!names.insert(plan.name).second) {
            throw BakeError("two frames are named " + plan.name);
        }
        frames.push_back(drawing.draw(plan, density));
        // An empty picture where art was asked for is a drawing gone wrong, such as one that draws off its frame.
        if (!plan.layers.empty() && frames.back().image.isBlank()) {
            throw BakeError("the frame " + plan.name + " came out empty");
        }
    }
    return frames;
}

void bake(const Options& options) {
    const auto manifestFile = options.artFolder / "manifest.json";
    Manifest manifest = readFontRequests(manifestFile);
    const Fonts fonts(manifest.fonts);
    const Drawing drawing(fonts, options.artFolder);
    readAtlases(manifestFile, manifest, drawing, fonts);

    std::set<std::string> folders{manifest.fontFolder};
    for (const auto& atlas : manifest.atlases) {
        folders.insert(atlas.folder);
    }
    for (const auto& folder : folders) {
        removeEarlierOutput(options.dataFolder / folder, {".png", ".json"});
    }
    removeEarlierOutput(options.dataFolder / "sound", {".wav"});

    std::set<std::string> names;
    int frameCount = 0;
    for (const auto& plan : manifest.atlases) {
        const Atlas atlas{plan.folder, plan.name, plan.density, drawAll(plan.frames, plan.density, drawing, names)};
        frameCount += static_cast<int>(atlas.frames.size());
        writeAtlas(atlas, options.dataFolder);
    }
    FontSheet sheet = drawFontSheet(manifest.fontSheet, fonts);
    frameCount += static_cast<int>(sheet.western.size() + sheet.eastern.size());
    writeAtlas(
        {manifest.fontFolder, manifest.westernFontAtlas, manifest.fontSheet.westernDensity, std::move(sheet.western)},
        options.dataFolder);
    writeAtlas(
        {manifest.fontFolder, manifest.easternFontAtlas, manifest.fontSheet.easternDensity, std::move(sheet.eastern)},
        options.dataFolder);
    for (const auto& picture : manifest.pictures) {
        const auto path = options.dataFolder / picture.path;
        std::filesystem::create_directories(path.parent_path());
        writePng(drawing.draw(picture.frame, picture.density).image, path);
    }
    writeClickSounds(options.dataFolder / "sound");
    std::cout << "bake-art: " << frameCount << " frames in " << manifest.atlases.size() + 2 << " atlases, "
              << manifest.pictures.size() << " pictures and 4 sounds\n";
}

} // namespace
} // namespace tally::bake

int main(int count, char** arguments) {
    try {
        tally::bake::bake(tally::bake::readOptions(count, arguments));
        return 0;
    } catch (const tally::bake::BakeError& error) {
        std::cerr << "bake-art: " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "bake-art: unexpected failure: " << error.what() << '\n';
    }
    return 1;
}
