// What one frame is drawn from, and the drawing of it.
#pragma once

#include "Fonts.h"
#include "Image.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tally::bake {

/// How a text layer is sized and placed.
enum class TextPlacement {
    fit,      ///< the ink, scaled to fill a share of the frame, centred on the point
    capitals, ///< capitals of the given height, their band centred on the point, the ink centred across
    baseline, ///< capitals of the given height, the pen starting at the point on the baseline
};

/// One layer of a frame: a drawing, or text (icons are text in the icon typeface). Lengths are in game units.
struct Layer {
    std::filesystem::path svg;
    std::map<std::string, std::string> vars;
    std::u32string text;
    std::string font = "text";
    std::vector<std::string> fallbacks;
    std::string color = "#FFFFFF";
    TextPlacement placement = TextPlacement::fit;
    double fit = 0.7;
    double capHeight = 24;
    std::optional<std::array<double, 2>> at;
    /// A darker copy under the text, offset by this much, for contrast on light backgrounds.
    std::optional<std::array<double, 2>> shadow;
    double shadowAlpha = 0.35;
    /// Extra weight: the width of a stroke around the outline.
    double embolden = 0;
    double opacity = 1;
};

struct FrameSpec {
    std::string name;
    double width = 0;
    double height = 0;
    double pivotX = 0;
    double pivotY = 0;
    std::optional<std::array<double, 4>> slice;
    /// A frame that is stretched edge to edge repeats its border into the padding, so that its edges stay opaque.
    bool extrude = false;
    std::vector<Layer> layers;
};

/// A drawn frame: its pixels and where it is anchored, in game units.
struct Frame {
    std::string name;
    Image image;
    double pivotX = 0;
    double pivotY = 0;
    std::optional<std::array<double, 4>> slice;
    bool extrude = false;
};

struct Rgb {
    double red;
    double green;
    double blue;
};
/// "#RRGGBB"; stops on anything else.
[[nodiscard]] Rgb parseColor(const std::string& text);

[[nodiscard]] int toPixels(double units, double density);

/// The name of frame n of a numbered list: the prefix and four digits, so that name order is frame order.
[[nodiscard]] std::string frameName(const std::string& prefix, int index);

class Drawing {
public:
    Drawing(const Fonts& fonts, std::filesystem::path artFolder) : fonts(fonts), artFolder(std::move(artFolder)) {}

    [[nodiscard]] Frame draw(const FrameSpec& plan, double density) const;

    /// The pixel size of a text layer's typeface for capitals of the given height in pixels.
    [[nodiscard]] double capitalsSize(const Layer& layer, char32_t character, double capPixels) const;

private:
    void drawSvg(cairo_t* context, const Layer& layer, int width, int height) const;
    void drawText(cairo_t* context, const Layer& layer, const FrameSpec& plan, double density) const;

    const Fonts& fonts;
    std::filesystem::path artFolder;
};

} // namespace tally::bake
