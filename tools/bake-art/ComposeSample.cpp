// Draws sample screens from the baked atlases the way the game places them, to judge the art at real sizes; also
// shows a whole atlas on a dark ground, where white frames can be seen.
#include "Drawing.h"
#include "Image.h"
#include "globals/CharacterTables.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tally::bake {
namespace {

struct SampleFrame {
    cairo_surface_t* sheet = nullptr;
    double x = 0, y = 0, w = 0, h = 0;
    double density = 1;
    double pivotX = 0, pivotY = 0;
    std::optional<std::array<double, 4>> slice;

    [[nodiscard]] double width() const { return w / density; }
    [[nodiscard]] double height() const { return h / density; }
};

class Atlases {
public:
    explicit Atlases(const std::filesystem::path& dataFolder) {
        for (const auto& folder : {"all", "905", "preloader"}) {
            for (const auto& entry : std::filesystem::directory_iterator(dataFolder / folder)) {
                if (entry.path().extension() == ".json") {
                    load(entry.path());
                }
            }
        }
    }
    ~Atlases() {
        for (auto* sheet : sheets) {
            cairo_surface_destroy(sheet);
        }
    }
    Atlases(const Atlases&) = delete;
    Atlases& operator=(const Atlases&) = delete;

    [[nodiscard]] const SampleFrame& at(const std::string& name) const {
        const auto found = frames.find(name);
        if (found == frames.end()) {
            throw std::runtime_error("no frame named " + name);
        }
        return found->second;
    }
    [[nodiscard]] const SampleFrame& numbered(const std::string& prefix, int index) const {
        return at(frameName(prefix, index));
    }

private:
    void load(const std::filesystem::path& file) {
        std::ifstream in(file);
        const auto json = nlohmann::json::parse(in);
        cairo_surface_t* sheet =
            cairo_image_surface_create_from_png((file.parent_path() / json["image"].get<std::string>()).c_str());
        sheets.push_back(sheet);
        for (const auto& f : json["frames"]) {
            SampleFrame frame{sheet, f["x"], f["y"], f["w"], f["h"], json["density"], f["pivotX"], f["pivotY"], {}};
            if (f.contains("slice")) {
                frame.slice = f["slice"].get<std::array<double, 4>>();
            }
            frames[f["name"].get<std::string>()] = frame;
        }
    }

    std::vector<cairo_surface_t*> sheets;
    std::map<std::string, SampleFrame> frames;
};

struct Tint {
    double r = 1, g = 1, b = 1;
};

Tint hsv(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360) / 60;
    const double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
    const double m = value - c;
    const int sector = static_cast<int>(h);
    const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {table[sector][0] + m, table[sector][1] + m, table[sector][2] + m};
}

/// Draws in game units on a canvas of pixels; one unit is `scale` pixels.
class Painter {
public:
    Painter(cairo_t* context, const Atlases& atlases, double scale) : cr(context), atlases(atlases), scale(scale) {}

    /// A frame with its pivot at (x, y), scaled, turned, tinted and faded as the display list would.
    void image(const SampleFrame& f, double x, double y, double s = 1, Tint tint = {}, double alpha = 1,
               double rotation = 0) {
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rotation);
        cairo_scale(cr, s / f.density, s / f.density);
        cairo_translate(cr, -f.pivotX * f.density, -f.pivotY * f.density);
        paintRegion(f, 0, 0, f.w, f.h, 0, 0, f.w, f.h, tint, alpha);
        cairo_restore(cr);
    }

    /// A nine-slice frame stretched to width by height units, its pivot where the stretched pivot falls.
    void nine(const SampleFrame& f, double x, double y, double width, double height, Tint tint = {}, double alpha = 1) {
        const auto inset = f.slice.value_or(std::array{0.0, 0.0, 0.0, 0.0});
        const double d = f.density;
        const double sx[4] = {0, inset[0] * d, f.w - inset[2] * d, f.w};
        const double sy[4] = {0, inset[1] * d, f.h - inset[3] * d, f.h};
        const double dx[4] = {0, inset[0], width - inset[2], width};
        const double dy[4] = {0, inset[1], height - inset[3], height};
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, x - f.pivotX / f.width() * width, y - f.pivotY / f.height() * height);
        cairo_push_group(cr);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                paintRegion(f, sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row], dx[column],
                            dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row], tint, 1);
            }
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }

    /// Text in the bitmap font, pen starting at (x, y) top-left; returns the advance in units.
    double text(const std::u16string& text, double x, double y, double s = 1, Tint color = {}, bool shadow = true) {
        double pen = 0;
        const auto& font = [&](int index) -> const SampleFrame& {
            return atlases.numbered("w000_FontEur4Kelv", index);
        };
        for (const char16_t c : text) {
            const int index = CharacterTables::glyphFrame(c);
            const SampleFrame& f = font(index < 0 ? 0 : index);
            if (index >= 0) {
                if (shadow) {
                    image(f, x + pen + 2 * s, y + 2 * s, s, {0, 0, 0}, 0.6);
                }
                image(f, x + pen, y, s, color);
            }
            pen += (f.width() + 2) * s;
        }
        return pen;
    }
    double measure(const std::u16string& text, double s = 1) const {
        double pen = 0;
        for (const char16_t c : text) {
            const int index = CharacterTables::glyphFrame(c);
            pen += (atlases.numbered("w000_FontEur4Kelv", index < 0 ? 0 : index).width() + 2) * s;
        }
        return pen;
    }
    void centredText(const std::u16string& t, double cx, double y, double s = 1, Tint color = {}) {
        text(t, cx - measure(t, s) / 2, y, s, color);
    }

    void fill(double x, double y, double w, double h, Tint color) {
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source_rgb(cr, color.r, color.g, color.b);
        cairo_fill(cr);
        cairo_restore(cr);
    }

private:
    void paintRegion(const SampleFrame& f, double sx, double sy, double sw, double sh, double dx, double dy, double dw,
                     double dh, Tint tint, double alpha) {
        if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
            return;
        }
        cairo_save(cr);
        // Hard clip edges, so that the nine pieces meet without a seam.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(cr, dx, dy, dw, dh);
        cairo_clip(cr);
        cairo_translate(cr, dx, dy);
        cairo_scale(cr, dw / sw, dh / sh);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(f.sheet);
        cairo_matrix_t matrix;
        cairo_matrix_init_translate(&matrix, f.x + sx, f.y + sy);
        cairo_pattern_set_matrix(pattern, &matrix);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_push_group(cr);
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
        if (tint.r != 1 || tint.g != 1 || tint.b != 1) {
            // Tinting multiplies every colour; the frame's own alpha is kept.
            cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_pattern_destroy(pattern);
        cairo_restore(cr);
    }

    cairo_t* cr;
    const Atlases& atlases;
    double scale;
};

const Tint white{1, 1, 1};

void textButton(Painter& p, const Atlases& a, double x, double y, double w, double h, int look, int icon,
                const std::u16string& caption) {
    const double sink = look == 3 ? 7 : 0;
    if (look == 1) {
        for (int i = 0; i < 7; ++i) {
            p.image(a.at("w000_buttonHighlightRay4new0000"), x, y, 1, white, 1, (2 * i + 1) * M_PI / 7);
        }
    }
    if (look != 3) {
        p.nine(a.numbered("w000_newBitBtnFront4new", look), x, y + h / 2, w,
               a.numbered("w000_newBitBtnFront4new", look).height());
    }
    p.nine(a.numbered("w000_newBitBtnTop4new", look), x, y - 3 + sink, w, h);
    const double textScale = 1;
    double captionX = x;
    if (icon >= 0) {
        p.image(a.numbered("w000_bitBtnIcons4new", icon), x - w / 2 + 22, y - 3 + sink);
        captionX = x + 27;
    }
    // Text fields stand on their baseline: the first glyph's top is 36 units above the field's y.
    p.centredText(caption, captionX, y + 8 + sink - 36, textScale, white);
}

void smallButton(Painter& p, const Atlases& a, double x, double y, int iconFrame, int base = 1, int cover = 0) {
    p.image(a.at("w000_smallBtnBase" + std::to_string(base) + "4new0000"), x, y);
    p.image(a.numbered("w000_smallScreenButtons4new", iconFrame), x, y);
    p.image(a.at("w000_smallBtnCover" + std::to_string(cover) + "4new0000"), x, y);
}

void token(Painter& p, const Atlases& a, double x, double y, double s, Tint color, int letter, bool fixed = false) {
    p.image(a.at("w905_letterTokenBase4new0000"), x, y, s, color);
    p.image(a.numbered("w905_TokenBase4new", fixed ? 1 : 0), x, y, s);
    p.image(a.numbered("w905_bigLetters4new", letter), x, y - 23 * s, s);
}

int letterIndex(char16_t c) {
    const std::u16string alphabet = u"abcdefghijklmnopqrstuvwxyz-абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'";
    return static_cast<int>(alphabet.find(c));
}

void bigNumber(Painter& p, const Atlases& a, const std::string& digits, double cx, double y) {
    double advance = 0;
    for (const char d : digits) {
        advance += a.numbered("w905_bigDigits4new", d - '0').width() + 2;
    }
    for (const auto& [dx, dy, tint, alpha] :
         {std::tuple{2.0, 5.0, Tint{0, 68 / 255.0, 34 / 255.0}, 0.5}, std::tuple{0.0, 0.0, white, 1.0}}) {
        double pen = 0;
        for (const char d : digits) {
            const auto& f = a.numbered("w905_bigDigits4new", d - '0');
            p.image(f, cx - advance / 4 + pen * 0.5 + dx, y + dy, 0.5, tint, alpha);
            pen += f.width() + 2;
        }
    }
}

void playScene(Painter& p, const Atlases& a, double width, double height) {
    p.fill(0, 0, width, height, {68 / 255.0, 68 / 255.0, 68 / 255.0});
    // The faint math symbols of the background.
    for (int i = 0; i < 24; ++i) {
        const double r = std::fmod(i * 0.6180339887, 1.0);
        const double q = std::fmod(i * 0.4142135623 + 0.3, 1.0);
        p.image(a.numbered("w905_mathBgdSymbols4new", i % 9), r * width, q * height, 0.4 + 0.2 * r,
                hsv(i * 47.0, 0.24, 1), 0.3 * (0.4 + 0.6 * q), 2 * M_PI * r);
    }
    bigNumber(p, a, "42", width * 0.32, 60);

    // Twelve hues on twelve slots, spelling the letters that tiles must keep apart.
    const std::u16string strip = u"aoliингґії'-";
    const double side = 92;
    const double stripLeft = 40 + side / 2;
    for (int i = 0; i < 12; ++i) {
        const double x = stripLeft + i * side;
        p.image(a.at("w905_LetterPlace4new0000"), x, 200, side / 200);
        token(p, a, x, 200, side / 200, hsv(i * 30.0, 0.76, 1), letterIndex(strip[i]), i == 5);
    }
    // A phrase on a row of slots centred on the number, its first `filled` letters placed, each word in its hue.
    const auto board = [&](std::u16string_view phrase, double y, std::size_t filled, auto hueOf) {
        const double middle = static_cast<double>(phrase.size() - 1) / 2;
        for (std::size_t i = 0; i < phrase.size(); ++i) {
            if (phrase[i] == u' ') {
                continue;
            }
            const double x = width * 0.32 + side * (static_cast<double>(i) - middle);
            p.image(a.at("w905_LetterPlace4new0000"), x, y, side / 200);
            if (i < filled) {
                token(p, a, x, y, side / 200, hsv(hueOf(i), 0.76, 1), letterIndex(phrase[i]));
            }
        }
    };
    // "forty two" half spelt, its second word still to fill.
    board(u"forty two", 320, 5, [](std::size_t) { return 200.0; });
    // A Ukrainian board beside it, whose Л and Д must take the forms of Ukrainian print.
    board(u"два плюс", 430, 8, [](std::size_t i) { return i < 3 ? 120.0 : 300.0; });
    const std::u16string home = u"otwдлд";
    for (int i = 0; i < 6; ++i) {
        token(p, a, width * 0.32 + (i - 2.5) * 120, 555, 0.5, hsv(i < 3 ? 20 : 60, 0.76, 1), letterIndex(home[i]));
    }
    textButton(p, a, width * 0.32, 665, 274, 60, 1, 9, u"NEXT");
    p.centredText(u"Correct! 6 × 7 = 42", width * 0.32, 725, 1.5);

    // The HUD's round buttons.
    smallButton(p, a, width - 55, 60, 10, 4, 3);
    smallButton(p, a, width - 165, 60, 19, 4, 3);
    smallButton(p, a, width - 275, 60, 73, 4, 3);
    p.text(u"Spell the number in words", 25, 20, 1);

    // A menu panel with text in three languages and the four looks of the text button.
    const double panelX = width * 0.77;
    const double panelW = 620;
    const double top = 140;
    const double panelHeight = 790;
    p.nine(a.at("w000_NinePartAll4new0000"), panelX, top + panelHeight / 2, panelW + 90, panelHeight, white, 0.8);
    smallButton(p, a, panelX + panelW / 2 - 10, top + 20, 73);
    p.centredText(u"MENU", panelX, top, 1.5);
    p.centredText(u"Tallyword: spell the number!", panelX, top + 80);
    p.centredText(u"Числослів: склади число словами!", panelX, top + 125);
    p.centredText(u"숫자를 단어로 적어 보세요!", panelX, top + 170);
    p.centredText(u"€ ₴ ₽ ﷼ 圓 «» „“ ⇦⇨ © ĳ ß Ґ ї", panelX, top + 215);
    textButton(p, a, panelX, top + 310, 390, 60, 0, 12, u"START");
    textButton(p, a, panelX, top + 390, 390, 60, 1, 9, u"NEXT");
    textButton(p, a, panelX, top + 470, 390, 60, 2, 13, u"LOCKED");
    textButton(p, a, panelX, top + 550, 390, 60, 3, -1, u"BLOCKED");
    const int icons[] = {78, 68, 55, 2, 87, 0, 114};
    for (int i = 0; i < 7; ++i) {
        smallButton(p, a, panelX + (i - 3) * 84, top + 660, icons[i], i == 5 ? 3 : 1, i == 5 ? 1 : 0);
    }
    p.image(a.numbered("wadd_faces4new", 0), 180, height);
}

void startScene(Painter& p, const Atlases& a, double width, double height) {
    p.fill(0, 0, width, height / 2, {98 / 255.0, 154 / 255.0, 236 / 255.0});
    p.fill(0, height / 2, width, height / 2, {116 / 255.0, 234 / 255.0, 133 / 255.0});
    const auto& background = a.at("wadd_bgdStart4new0000");
    const double cover = std::max(width / background.width(), height / background.height());
    p.image(background, width / 2, height / 2, cover);
    p.image(a.at("wadd_QuarnCaptionEN4new0000"), width / 2, height * 0.22, 0.9);
    p.image(a.at("wadd_QuarnCaptionUK4new0000"), width / 2, height * 0.45, 0.6);
    textButton(p, a, width / 2, height * 0.65, 350, 100, 1, -1, u"START");
    textButton(p, a, width / 2 - 200, height * 0.82, 274, 60, 0, -1, u"CREDITS");
    textButton(p, a, width / 2 + 200, height * 0.82, 274, 60, 0, -1, u"MORE GAMES");
    smallButton(p, a, 60, 60, 68);
    smallButton(p, a, 150, 60, 55);
    smallButton(p, a, 240, 60, 2);
    p.text(u"1.0.0", width - 80, height - 50, 1);
}

void loadingScene(Painter& p, const Atlases& a, double width, double height) {
    const auto& background = a.at("redBGD_init");
    p.nine(background, 0, 0, width, height);
    p.image(a.at("logo_init"), width / 2, height * 0.5);
    p.image(a.at("logo_Ukraine"), width / 2, height * 0.85);
    const auto& gauge = a.at("gauge_init");
    p.nine(gauge, width * 0.05, height * 0.95, (0.1 + 0.9 * std::sqrt(0.4)) * 0.9 * width, gauge.height());
}

void atlasPreview(const std::filesystem::path& png, const std::filesystem::path& out) {
    cairo_surface_t* sheet = cairo_image_surface_create_from_png(png.c_str());
    const int w = cairo_image_surface_get_width(sheet);
    const int h = cairo_image_surface_get_height(sheet);
    const Surface canvas = makeSurface(w, h);
    const Context cr{cairo_create(canvas.get())};
    for (int y = 0; y < h; y += 32) {
        for (int x = 0; x < w; x += 32) {
            const double shade = ((x + y) / 32) % 2 == 0 ? 0.22 : 0.27;
            cairo_set_source_rgb(cr.get(), shade, shade, shade + 0.03);
            cairo_rectangle(cr.get(), x, y, 32, 32);
            cairo_fill(cr.get());
        }
    }
    cairo_set_source_surface(cr.get(), sheet, 0, 0);
    cairo_paint(cr.get());
    cairo_surface_write_to_png(canvas.get(), out.c_str());
    cairo_surface_destroy(sheet);
}

} // namespace
} // namespace tally::bake

int main(int count, char** arguments) {
    using namespace tally::bake;
    if (count == 8 && std::string(arguments[1]) == "--crop") {
        cairo_surface_t* picture = cairo_image_surface_create_from_png(arguments[2]);
        const Surface canvas = makeSurface(std::stoi(arguments[5]), std::stoi(arguments[6]));
        const Context cr{cairo_create(canvas.get())};
        cairo_set_source_surface(cr.get(), picture, -std::stod(arguments[3]), -std::stod(arguments[4]));
        cairo_paint(cr.get());
        cairo_surface_write_to_png(canvas.get(), arguments[7]);
        cairo_surface_destroy(picture);
        return 0;
    }
    if (count == 4 && std::string(arguments[1]) == "--atlas") {
        atlasPreview(arguments[2], arguments[3]);
        return 0;
    }
    // A height above the width ("1920x1080") asks for a phone held upright.
    if (count != 5) {
        std::cerr << "usage: compose-sample DATA_FOLDER play|start|loading HEIGHT[xWIDTH] OUT.png\n"
                     "       compose-sample --atlas ATLAS.png OUT.png\n"
                     "       compose-sample --crop IN.png X Y WIDTH HEIGHT OUT.png\n";
        return 1;
    }
    try {
        const Atlases atlases(arguments[1]);
        const std::string size = arguments[3];
        const auto cross = size.find('x');
        const int pixelHeight = std::stoi(size.substr(0, cross));
        const int pixelWidth = cross == std::string::npos ? pixelHeight * 16 / 9 : std::stoi(size.substr(cross + 1));
        const double scale = std::min(pixelWidth, pixelHeight) / 960.0;
        const Surface canvas = makeSurface(pixelWidth, pixelHeight);
        const Context cr{cairo_create(canvas.get())};
        Painter painter(cr.get(), atlases, scale);
        if (std::string(arguments[2]) == "loading") {
            loadingScene(painter, atlases, pixelWidth / scale, pixelHeight / scale);
        } else if (std::string(arguments[2]) == "start") {
            startScene(painter, atlases, pixelWidth / scale, pixelHeight / scale);
        } else {
            playScene(painter, atlases, pixelWidth / scale, pixelHeight / scale);
        }
        cairo_surface_write_to_png(canvas.get(), arguments[4]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "compose-sample: " << error.what() << '\n';
        return 1;
    }
}
