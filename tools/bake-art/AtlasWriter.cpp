// Packing with stb_rect_pack, pictures with stb_image_write, records with nlohmann::json.
#include "AtlasWriter.h"

#include "BakeError.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Zlib.h"

#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tally::bake {
namespace {

constexpr int largestSide = 4096;
/// Transparent pixels around every frame, filled with its bled colour, so neighbours never mix when filtered.
constexpr int padding = 2;

struct Placement {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> rects;
};

/// Packs into the smallest power-of-two square or wide rectangle that holds every frame.
Placement pack(const std::vector<Frame>& frames) {
    for (int side = 64; side <= largestSide; side *= 2) {
        for (const int height : {side / 2, side}) {
            std::vector<stbrp_rect> rects(frames.size());
            for (std::size_t i = 0; i < frames.size(); ++i) {
                rects[i].id = static_cast<int>(i);
                rects[i].w = frames[i].image.width + 2 * padding;
                rects[i].h = frames[i].image.height + 2 * padding;
            }
            std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
            stbrp_context context;
            stbrp_init_target(&context, side, height, nodes.data(), static_cast<int>(nodes.size()));
            if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1) {
                return {side, height, std::move(rects)};
            }
        }
    }
    return {};
}

/// The picture at half its size, made exactly as the game makes its smaller copies, so that drawing from
/// this file instead shows the very same pixels.
Image halfSize(const Image& picture) {
    Bitmap full(picture.width, picture.height);
    std::memcpy(full.data(), picture.rgba.data(), picture.rgba.size());
    const Bitmap half = full.halfSize();
    Image result;
    result.width = half.width();
    result.height = half.height();
    result.rgba.assign(half.data(), half.data() + static_cast<std::size_t>(half.pitch()) * half.height());
    return result;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

void writePng(const Image& image, const std::filesystem::path& path) {
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        throw BakeError("could not write " + path.string());
    }
}

void writeAtlas(const Atlas& atlas, const std::filesystem::path& dataFolder) {
    const Placement placement = pack(atlas.frames);
    if (placement.rects.empty()) {
        throw BakeError("the frames of the atlas " + atlas.name + " do not fit into " + std::to_string(largestSide) +
                        " pixels square; split it");
    }
    // The picture ends where the frames do: renderers take textures of any size, and the space that packing
    // left over at the sides would only take memory.
    int usedWidth = 0;
    int usedHeight = 0;
    for (const auto& rect : placement.rects) {
        usedWidth = std::max(usedWidth, rect.x + rect.w);
        usedHeight = std::max(usedHeight, rect.y + rect.h);
    }
    Image picture;
    picture.width = std::min(placement.width, (usedWidth + 3) / 4 * 4);
    picture.height = std::min(placement.height, (usedHeight + 3) / 4 * 4);
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    auto records = nlohmann::json::array();
    for (const auto& rect : placement.rects) {
        const Frame& frame = atlas.frames[static_cast<std::size_t>(rect.id)];
        const int x = rect.x + padding;
        const int y = rect.y + padding;
        picture.paste(frame.image, x, y);
        if (frame.extrude) {
            picture.extrude(x, y, frame.image.width, frame.image.height, padding);
        }
        nlohmann::json record{{"name", frame.name},
                              {"x", x},
                              {"y", y},
                              {"w", frame.image.width},
                              {"h", frame.image.height},
                              {"pivotX", frame.pivotX},
                              {"pivotY", frame.pivotY}};
        if (frame.slice) {
            record["slice"] = *frame.slice;
        }
        records.push_back(std::move(record));
    }
    // Frames lie in name order in the record, which is the order of every numbered frame list.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a["name"].template get<std::string>() < b["name"].template get<std::string>();
    });
    picture.bleed(padding + 1);

    const auto folder = dataFolder / atlas.folder;
    std::filesystem::create_directories(folder);
    writePng(picture, folder / (atlas.name + ".png"));
    // A screen that shows the art at a pixel a texel or less draws from the half-size copy alone, and so
    // never decodes the full picture. The checksum ties the copy to the picture it was made from.
    const std::string halfName = atlas.name + "-half.png";
    writePng(halfSize(picture), folder / halfName);
    const nlohmann::json half{{"image", halfName}, {"of", crc32Of(fileBytes(folder / (atlas.name + ".png")))}};
    const nlohmann::json document{
        {"image", atlas.name + ".png"}, {"half", half}, {"density", atlas.density}, {"frames", records}};
    std::ofstream file(folder / (atlas.name + ".json"));
    file << document.dump(1) << '\n';
    if (!file) {
        throw BakeError("could not write " + (folder / (atlas.name + ".json")).string());
    }
}

} // namespace tally::bake
