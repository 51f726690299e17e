// Glyph frames for the western and the eastern symbols, and the one sign that no typeface has.
#include "FontSheet.h"

#include "BakeError.h"
#include "globals/CharacterTables.h"

#include <algorithm>
#include <cmath>

namespace tally::bake {
namespace {

constexpr char32_t rialSign = U'\uFDFC';
constexpr double gapBetweenFrames = 2;
/// The least room kept between the ink and a frame's side, so that filtering does not cut the anti-aliasing.
constexpr double inkMargin = 0.25;

/// The rial sign, drawn as its four joined letters with a round pen; x is its left side on the baseline.
void drawRialSign(cairo_t* context, double x, double baseline, double unit) {
    cairo_set_line_width(context, 3.2 * unit);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    const auto at = [&](double ux, double uy) { return std::pair{x + ux * unit, baseline + uy * unit}; };
    const auto move = [&](double ux, double uy) {
        const auto [px, py] = at(ux, uy);
        cairo_move_to(context, px, py);
    };
    const auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        const auto [ax, ay] = at(x1, y1);
        const auto [bx, by] = at(x2, y2);
        const auto [cx, cy] = at(x3, y3);
        cairo_curve_to(context, ax, ay, bx, by, cx, cy);
    };
    // Lam: a tall stem ending in a bowl to the left.
    move(7, -22);
    curve(7, -10, 7.5, -2, 4.5, 1);
    curve(2.5, 3, 1, 2, 1.5, -2);
    // Alef.
    move(13.5, -20);
    cairo_line_to(context, at(13.5, 0).first, at(13.5, 0).second);
    // Yeh with its teeth, running into the tail of reh.
    move(28, -10);
    curve(28.5, -4, 26, 0, 22, 0);
    curve(19, 0, 18.5, -3, 18.5, -6);
    move(22, 0);
    curve(24, 4, 21, 7.5, 16, 7.5);
    cairo_stroke(context);
    // The two dots of yeh below the line, high enough to stay inside the frame's descent.
    for (const double dotX : {21.5, 25.5}) {
        const auto [px, py] = at(dotX, 8);
        cairo_arc(context, px, py, 1.6 * unit, 0, 2 * M_PI);
        cairo_fill(context);
    }
}

Frame drawSymbol(const FontSheetSpec& plan, const Fonts& fonts, char32_t symbol, int index, bool isEastern) {
    const double density = isEastern ? plan.easternDensity : plan.westernDensity;
    const auto& roles = isEastern ? plan.easternFonts : plan.westernFonts;
    const int heightPixels = toPixels(plan.height, density);
    double widthUnits = 0;
    double originUnits = -1;
    std::string role;
    double size = 0;
    if (symbol == rialSign) {
        widthUnits = 30;
        originUnits = 0.5;
    } else {
        role = fonts.firstWith(roles, symbol);
        size = fonts.sizeForCapHeight(role, plan.capHeight * density);
        const InkBox ink = fonts.measure(role, symbol, size);
        // A frame shows nothing above its top or below its bottom: a mark cut off there would be lost on screen.
        if (plan.baseline + ink.top / density < 0 || plan.baseline + ink.bottom / density > plan.height) {
            throw BakeError("the glyph of " + hex(symbol) +
                            " reaches above or below its frame; move the font's baseline or lower its capitals");
        }
        const GlyphCell cell = cellFor(ink, density);
        originUnits = cell.origin;
        widthUnits = cell.width;
    }
    widthUnits = std::max(1.0, widthUnits);
    const Surface surface = makeSurface(toPixels(widthUnits, density), heightPixels);
    const Context context{cairo_create(surface.get())};
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    if (symbol == rialSign) {
        drawRialSign(context.get(), originUnits * density, plan.baseline * density, density * plan.capHeight / 24);
    } else {
        fonts.draw(context.get(), role, symbol, size, originUnits * density, plan.baseline * density);
    }
    return {frameName(plan.prefix, index), Image::fromSurface(surface.get()), 0, 0, std::nullopt, false};
}

} // namespace

GlyphCell cellFor(const InkBox& ink, double density) {
    const double advance = std::round(ink.advance / density);
    // The ink may start left of the pen ('j') or run past the advance ('f'): such a frame grows a little.
    const double origin = std::max(-gapBetweenFrames / 2, inkMargin - ink.left / density);
    return {origin, std::max({1.0, advance - gapBetweenFrames, std::ceil(origin + ink.right / density + inkMargin)})};
}

FontSheet drawFontSheet(const FontSheetSpec& plan, const Fonts& fonts) {
    FontSheet sheet;
    for (int i = 0; i < CharacterTables::symbolCount; ++i) {
        const bool isEastern = i >= CharacterTables::westernCount;
        auto frame = drawSymbol(plan, fonts, CharacterTables::symbolAt(i), i, isEastern);
        // No symbol of the tables is white space: an empty glyph is a typeface that maps the character to nothing.
        if (frame.image.isBlank()) {
            throw BakeError("the glyph of " + hex(CharacterTables::symbolAt(i)) + " came out empty");
        }
        (isEastern ? sheet.eastern : sheet.western).push_back(std::move(frame));
    }
    return sheet;
}

} // namespace tally::bake
