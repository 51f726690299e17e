// Reading the manifest's JSON into the plans of the frames to draw.
#include "Manifest.h"

#include "BakeError.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

namespace tally::bake {
namespace {

using Json = nlohmann::json;

// Reads the manifest in two phases and turns its entries into plans that list frames with their
// layers, without drawing them. The first phase yields the typeface requests and the settings of
// the font sheet. The second needs those typefaces already opened, because the width of a glyph
// frame may come from the measured glyph, and it appends atlases and pictures to the same
// manifest. Layer settings pass down from shared defaults to single frames or runs, each level
// overriding just the keys it names. JSON errors are rethrown with the file's name.
Json load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw BakeError("the manifest " + file.string() + " is missing");
    }
    try {
        return Json::parse(in);
    } catch (const Json::exception& error) {
        throw BakeError("the manifest " + file.string() + " does not parse: " + error.what());
    }
}

std::u32string toUtf32(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length, and the mask below strips its length bits. For U+0414,
        // stored as D0 94, the length is 2, D0 & 1F gives 10, and shifting by 6 and adding 14
        // gives 414 (all hexadecimal).
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t value = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out += value;
        i += length;
    }
    return out;
}

template <std::size_t n>
std::array<double, n> numbers(const Json& value, const std::string& what) {
    // Only the shape of the list is checked here; an element that is not a number throws from the
    // JSON library, and the public readers report it as a malformed manifest.
    if (!value.is_array() || value.size() != n) {
        throw BakeError(what + " must be a list of " + std::to_string(n) + " numbers");
    }
    std::array<double, n> out{};
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = value[i].get<double>();
    }
    return out;
}

/// A layer's settings; `base` gives the defaults that a sequence shares among its frames.
Layer readLayer(const Json& json, Layer layer = {}) {
    if (json.contains("svg")) {
        layer.svg = json["svg"].get<std::string>();
    }
    if (json.contains("vars")) {
        // Variables are merged name by name, so a frame can change one and keep the others of its
        // base.
        for (const auto& [name, value] : json["vars"].items()) {
            layer.vars[name] = value.get<std::string>();
        }
    }
    if (json.contains("text")) {
        layer.text = toUtf32(json["text"].get<std::string>());
    }
    if (json.contains("icon")) {
        // Icons are named by their code points in the icon typeface.
        layer.text = {static_cast<char32_t>(std::stoul(json["icon"].get<std::string>(), nullptr, 16))};
        // Set before "font" is read, so that an entry naming both an icon and a font gets its own
        // font. An icon also replaces any text given beside it.
        layer.font = "icons";
    }
    layer.font = json.value("font", layer.font);
    if (json.contains("fallbacks")) {
        layer.fallbacks = json["fallbacks"].get<std::vector<std::string>>();
    }
    layer.color = json.value("color", layer.color);
    if (json.contains("placement")) {
        const auto placement = json["placement"].get<std::string>();
        if (placement == "fit") {
            layer.placement = TextPlacement::fit;
        } else if (placement == "capitals") {
            layer.placement = TextPlacement::capitals;
        } else if (placement == "baseline") {
            layer.placement = TextPlacement::baseline;
        } else {
            throw BakeError("unknown text placement \"" + placement + "\"");
        }
    }
    layer.fit = json.value("fit", layer.fit);
    layer.capHeight = json.value("capHeight", layer.capHeight);
    if (json.contains("at")) {
        layer.at = numbers<2>(json["at"], "at");
    }
    if (json.contains("shadow")) {
        layer.shadow = numbers<2>(json["shadow"], "shadow");
    }
    layer.shadowAlpha = json.value("shadowAlpha", layer.shadowAlpha);
    layer.embolden = json.value("embolden", layer.embolden);
    layer.opacity = json.value("opacity", layer.opacity);
    return layer;
}

std::vector<Layer> readLayers(const Json& json, const Layer& base = {}) {
    std::vector<Layer> layers;
    if (json.is_array()) {
        for (const auto& entry : json) {
            layers.push_back(readLayer(entry, base));
        }
    } else {
        // A single object is shorthand for a list of one layer.
        layers.push_back(readLayer(json, base));
    }
    return layers;
}

FrameSpec readShape(const Json& entry) {
    FrameSpec plan;
    const auto size = numbers<2>(entry.at("size"), "size");
    plan.width = size[0];
    plan.height = size[1];
    // Optional keys are tested before they are read, since operator[] on a constant JSON object
    // must not be given a missing key; `at` throws for the required ones.
    const auto anchor = entry.contains("anchor") ? numbers<2>(entry["anchor"], "anchor") : std::array{0.0, 0.0};
    plan.pivotX = anchor[0];
    plan.pivotY = anchor[1];
    if (entry.contains("slice")) {
        plan.slice = numbers<4>(entry["slice"], "slice");
    }
    plan.extrude = entry.value("extrude", false);
    return plan;
}

/// The characters of a glyph entry and the settings they are drawn with: one string drawn with the entry's shared
/// settings, or a list of runs, each of which may change them (one alphabet from another typeface, say).
std::vector<std::pair<std::u32string, Layer>> glyphRuns(const Json& glyphs, const Layer& shared) {
    if (glyphs.is_string()) {
        return {{toUtf32(glyphs.get<std::string>()), shared}};
    }
    std::vector<std::pair<std::u32string, Layer>> runs;
    for (const auto& run : glyphs) {
        // A run is read as a layer on top of the shared settings, so it may hold any layer key
        // beside its characters.
        runs.emplace_back(toUtf32(run.at("glyphs").get<std::string>()), readLayer(run, shared));
    }
    return runs;
}

/// Frame `index` of a glyph entry, showing one glyph.
FrameSpec glyphFrame(const Json& entry, const std::string& prefix, int index, char32_t glyph, Layer layer,
                     double density, const Drawing& drawing, const Fonts& fonts) {
    FrameSpec plan = readShape(entry);
    plan.name = frameName(prefix, index);
    layer.text = {glyph};
    if (entry.value("widthFromAdvance", false)) {
        // This list has to stay alive as long as `role`, which refers into it. The layer's own
        // font is tried before its fallbacks.
        std::vector<std::string> roles{layer.font};
        roles.insert(roles.end(), layer.fallbacks.begin(), layer.fallbacks.end());
        const auto& role = fonts.firstWith(roles, glyph);
        const double size = drawing.capitalsSize(layer, glyph, layer.capHeight * density);
        // Measured in pixels, returned in game units. At density 2, ink from 1 to 27 with an
        // advance of 30 gives origin -0.25 and a width of 14: the advance less the gap is only 13,
        // but the ink with its margin needs 13.5, rounded up.
        const GlyphCell cell = cellFor(fonts.measure(role, glyph, size), density);
        plan.width = cell.width;
        // The measured origin replaces the layer's x, which is where the pen starts in baseline
        // placement; the y set in the manifest is kept.
        layer.at = std::array{cell.origin, layer.at ? (*layer.at)[1] : 0.0};
    }
    plan.layers = {std::move(layer)};
    return plan;
}

/// One manifest entry may stand for one frame, a numbered sequence, or one frame per glyph of a string.
void readEntry(const Json& entry, double density, std::vector<FrameSpec>& out, const Drawing& drawing,
               const Fonts& fonts) {
    if (entry.contains("asset")) {
        FrameSpec plan = readShape(entry);
        plan.name = entry["asset"].get<std::string>();
        // Without a list of layers the entry itself is read as its one layer, so shape and layer
        // keys may stand side by side.
        plan.layers = entry.contains("layers") ? readLayers(entry["layers"]) : readLayers(entry);
        out.push_back(std::move(plan));
        return;
    }
    const auto prefix = entry.at("prefix").get<std::string>();
    const Layer shared = entry.contains("each") ? readLayer(entry["each"]) : Layer{};
    if (entry.contains("glyphs")) {
        // The count runs on across runs: with runs of 26 and 10 glyphs, the second takes frames 26
        // to 35.
        int index = 0;
        for (const auto& [glyphs, settings] : glyphRuns(entry["glyphs"], shared)) {
            for (const char32_t glyph : glyphs) {
                out.push_back(glyphFrame(entry, prefix, index++, glyph, settings, density, drawing, fonts));
            }
        }
        return;
    }
    const int count = entry.at("count").get<int>();
    const Json frames = entry.value("frames", Json::object());
    for (int i = 0; i < count; ++i) {
        FrameSpec plan = readShape(entry);
        plan.name = frameName(prefix, i);
        // Keys are plain decimal numbers, "7" and not "0007", unlike the digits in frame names. A
        // key of `count` or above is not looked up.
        if (const auto key = std::to_string(i); frames.contains(key)) {
            plan.layers = readLayers(frames[key], shared);
        } else {
            // A frame that nothing names keeps its place in the list, transparent and as small as can be.
            plan = FrameSpec{plan.name, 1, 1, 0.5, 0.5, std::nullopt, false, {}};
        }
        out.push_back(std::move(plan));
    }
}

Manifest readFonts(const Json& json) {
    Manifest manifest;
    for (const auto& font : json.at("fonts")) {
        // The values fill the struct by position, here and for the font sheet below. Their order
        // must follow the declarations: swapping two of the same type would still compile.
        manifest.fonts.push_back({font.at("role").get<std::string>(), font.at("family").get<std::string>(),
                                  font.at("style").get<std::string>(), font.at("package").get<std::string>()});
    }
    const auto& sheet = json.at("font");
    manifest.fontSheet = {sheet.at("prefix").get<std::string>(),
                          sheet.at("height").get<double>(),
                          sheet.at("baseline").get<double>(),
                          sheet.at("capHeight").get<double>(),
                          sheet.at("westernDensity").get<double>(),
                          sheet.at("easternDensity").get<double>(),
                          sheet.at("westernFonts").get<std::vector<std::string>>(),
                          sheet.at("easternFonts").get<std::vector<std::string>>()};
    manifest.fontFolder = sheet.at("folder").get<std::string>();
    manifest.westernFontAtlas = sheet.at("westernAtlas").get<std::string>();
    manifest.easternFontAtlas = sheet.at("easternAtlas").get<std::string>();
    return manifest;
}

} // namespace

// Comes first, as the typefaces it lists must be open before readAtlases can measure glyphs.
Manifest readFontRequests(const std::filesystem::path& file) {
    const Json json = load(file);
    try {
        return readFonts(json);
    } catch (const Json::exception& error) {
        throw BakeError("the manifest " + file.string() + " is malformed: " + error.what());
    }
}

// Parses the file anew and adds to what `manifest` already holds. If an entry fails, the atlases
// finished before it stay in the list.
void readAtlases(const std::filesystem::path& file, Manifest& manifest, const Drawing& drawing, const Fonts& fonts) {
    const Json json = load(file);
    try {
        for (const auto& atlas : json.at("atlases")) {
            AtlasSpec plan{atlas.at("folder").get<std::string>(),
                           atlas.at("name").get<std::string>(),
                           atlas.at("density").get<double>(),
                           {}};
            for (const auto& entry : atlas.at("frames")) {
                // One entry may add many frames, and they follow the order of the manifest. The
                // density is needed here because glyphs are measured in pixels.
                readEntry(entry, plan.density, plan.frames, drawing, fonts);
            }
            manifest.atlases.push_back(std::move(plan));
        }
        for (const auto& picture : json.value("pictures", Json::array())) {
            FrameSpec frame = readShape(picture);
            frame.name = picture.at("path").get<std::string>();
            frame.layers = readLayers(picture.at("layers"));
            // Braces evaluate from left to right, so the name is read before the frame is moved
            // from.
            manifest.pictures.push_back({frame.name, picture.at("density").get<double>(), std::move(frame)});
        }
    } catch (const Json::exception& error) {
        throw BakeError("the manifest " + file.string() + " is malformed: " + error.what());
    }
}

} // namespace tally::bake
