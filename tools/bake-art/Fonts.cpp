// Typefaces through fontconfig and FreeType, drawn with cairo.
#include "Fonts.h"

#include "BakeError.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <cstdio>

namespace tally::bake {

// Finds the requested typefaces through fontconfig, opens them with FreeType and wraps them for
// cairo, then answers glyph lookups, measurements and drawing by role name. The constructor fills
// the map of faces, and the later calls only read it. A caller picks a role that has the
// character, asks for the size that gives the wanted capital height, and measures and draws at
// that same size. Both of those steps build their cairo font through one helper with the same
// options, so the measured bounds hold for the filled glyph.
struct Fonts::Face {
    FT_Face ftFace = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    std::string description;
};

namespace {

std::string lowered(std::string text) {
    for (auto& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

/// The file of exactly this family and style: fontconfig would otherwise answer with a look-alike.
std::string findFontFile(const FontRequest& request) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(request.style.c_str()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_STYLE, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, properties);
    std::string file;
    for (int i = 0; found != nullptr && i < found->nfont && file.empty(); ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &path) == FcResultMatch) {
            // The path belongs to the font set, so it has to be copied before the set is
            // destroyed. The first path found ends the loop.
            file = reinterpret_cast<const char*>(path);
        }
    }
    if (found != nullptr) {
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    if (file.empty()) {
        throw BakeError("the typeface \"" + request.family + " " + request.style + "\" (" + request.role +
                        ") is not installed; it comes with the Debian package " + request.package);
    }
    return file;
}

} // namespace

std::string hex(char32_t character) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(character));
    return buffer;
}

Fonts::Fonts(const std::vector<FontRequest>& requests) {
    if (FcInit() == FcFalse) {
        throw BakeError("fontconfig could not be started");
    }
    FT_Library ftLibrary = nullptr;
    if (FT_Init_FreeType(&ftLibrary) != 0) {
        throw BakeError("FreeType could not be started");
    }
    library = ftLibrary;
    for (const auto& request : requests) {
        const std::string file = findFontFile(request);
        auto face = std::make_unique<Face>();
        face->description = request.family + " " + request.style;
        // A collection holds several faces; the one of the requested family is found by name, and a file of one
        // face is that face whatever name it gives itself.
        for (FT_Long index = 0;; ++index) {
            FT_Face candidate = nullptr;
            if (FT_New_Face(ftLibrary, file.c_str(), index, &candidate) != 0) {
                break;
            }
            // In a file of one face, index 0 gives 0 + 1 >= 1 and is taken whatever its name. In a
            // collection of four, faces 0 to 2 need the family name, compared in lower case, and
            // face 3 is taken if none of them had it.
            if (lowered(candidate->family_name) == lowered(request.family) || index + 1 >= candidate->num_faces) {
                face->ftFace = candidate;
                break;
            }
            FT_Done_Face(candidate);
        }
        if (face->ftFace == nullptr) {
            throw BakeError("the font file " + file + " could not be read");
        }
        // The cairo face refers to the FreeType face without taking it over, so both handles are
        // kept and the destructor releases both.
        face->cairoFace = cairo_ft_font_face_create_for_ft_face(face->ftFace, 0);
        faces[request.role] = std::move(face);
    }
}

Fonts::~Fonts() {
    for (auto& [role, face] : faces) {
        cairo_font_face_destroy(face->cairoFace);
        FT_Done_Face(face->ftFace);
    }
    // The library goes last: closing it also frees the faces still open in it, and FT_Done_Face
    // would then work on freed memory.
    FT_Done_FreeType(static_cast<FT_Library>(library));
}

const Fonts::Face& Fonts::face(const std::string& role) const {
    const auto found = faces.find(role);
    if (found == faces.end()) {
        throw BakeError("the manifest names the typeface role \"" + role + "\", which it does not define");
    }
    return *found->second;
}

bool Fonts::has(const std::string& role, char32_t character) const {
    return FT_Get_Char_Index(face(role).ftFace, character) != 0;
}

// The result refers to an element of `roles`, so the caller's list must outlive it. Asking stops
// at the first hit; a role that was never defined stops the run if it is reached before one.
const std::string& Fonts::firstWith(const std::vector<std::string>& roles, char32_t character) const {
    for (const auto& role : roles) {
        if (has(role, character)) {
            return role;
        }
    }
    std::string tried;
    for (const auto& role : roles) {
        tried += (tried.empty() ? "" : ", ") + face(role).description;
    }
    throw BakeError("no typeface has a glyph for " + hex(character) + " (tried " + tried + ")");
}

namespace {

struct ScaledFont {
    cairo_scaled_font_t* font;
    ~ScaledFont() { cairo_scaled_font_destroy(font); }
};

// Hinting is off for shapes and metrics, so that a glyph's bounds grow in proportion to its size
// instead of snapping to whole pixels; sizeForCapHeight relies on this. With an identity
// transform, one unit is one pixel.
ScaledFont scaledFont(cairo_font_face_t* face, double pixelSize) {
    cairo_matrix_t size;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&size, pixelSize, pixelSize);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    ScaledFont font{cairo_scaled_font_create(face, &size, &identity, options)};
    cairo_font_options_destroy(options);
    return font;
}

} // namespace

InkBox Fonts::measure(const std::string& role, char32_t character, double pixelSize) const {
    const Face& f = face(role);
    const auto index = FT_Get_Char_Index(f.ftFace, character);
    // Index 0 is the typeface's missing-glyph shape, whose bounds would otherwise pass for the
    // character's own.
    if (index == 0) {
        throw BakeError(f.description + " has no glyph for " + hex(character));
    }
    const ScaledFont font = scaledFont(f.cairoFace, pixelSize);
    cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font.font, &glyph, 1, &extents);
    // The bearings lead from the pen to the ink's top-left corner: a y bearing of -20 with a
    // height of 24 gives top -20 and bottom 4.
    return {extents.x_bearing, extents.y_bearing, extents.x_bearing + extents.width, extents.y_bearing + extents.height,
            extents.x_advance};
}

double Fonts::sizeForCapHeight(const std::string& role, double capPixels) const {
    constexpr double probe = 1000;
    // Scales in proportion from a large trial size: if H is 700 pixels high at size 1000, capitals
    // of 48 pixels need 48 * 1000 / 700, about 68.6. A typeface without an H stops in measure.
    return capPixels * probe / measure(role, U'H', probe).height();
}

void Fonts::draw(cairo_t* context, const std::string& role, char32_t character, double pixelSize, double x, double y,
                 double strokeWidth) const {
    const Face& f = face(role);
    const ScaledFont font = scaledFont(f.cairoFace, pixelSize);
    cairo_set_scaled_font(context, font.font);
    cairo_glyph_t glyph{FT_Get_Char_Index(f.ftFace, character), x, y};
    if (strokeWidth <= 0) {
        cairo_show_glyphs(context, &glyph, 1);
        return;
    }
    cairo_new_path(context);
    cairo_glyph_path(context, &glyph, 1);
    // The path is kept for the stroke, which is centred on the outline: a width of 2 adds 1 pixel
    // on each side.
    cairo_fill_preserve(context);
    cairo_set_line_width(context, strokeWidth);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

} // namespace tally::bake
