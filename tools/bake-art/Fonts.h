// The typefaces the art is drawn with, found on the system and checked glyph by glyph.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tally::bake {

/// Where to look for a typeface, and what to install when it is missing.
struct FontRequest {
    std::string role;
    std::string family;
    std::string style;
    std::string package;
};

/// Ink bounds of a glyph in pixels, relative to its origin on the baseline (y grows downwards).
struct InkBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double advance = 0;

    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
};

/// A character as its code point is written, "U+0414", for messages.
[[nodiscard]] std::string hex(char32_t character);

class Fonts {
public:
    /// Opens every requested typeface; stops with a message naming the first one that the system lacks.
    explicit Fonts(const std::vector<FontRequest>& requests);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    [[nodiscard]] bool has(const std::string& role, char32_t character) const;
    /// The first of the roles, in order, whose typeface has the character; stops when none has it.
    [[nodiscard]] const std::string& firstWith(const std::vector<std::string>& roles, char32_t character) const;

    /// The pixel size at which the typeface's capital H is the given number of pixels high.
    [[nodiscard]] double sizeForCapHeight(const std::string& role, double capPixels) const;
    [[nodiscard]] InkBox measure(const std::string& role, char32_t character, double pixelSize) const;
    /// Fills the glyph with the context's current source, its origin at (x, y); a stroke of the given width around
    /// its outline makes it bolder.
    void draw(cairo_t* context, const std::string& role, char32_t character, double pixelSize, double x, double y,
              double strokeWidth = 0) const;

private:
    struct Face;
    [[nodiscard]] const Face& face(const std::string& role) const;

    void* library = nullptr;
    std::map<std::string, std::unique_ptr<Face>> faces;
};

} // namespace tally::bake
