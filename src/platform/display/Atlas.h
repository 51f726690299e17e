// One picture that many textures are cut from, so that everything cut from it is drawn in one call.
#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tally {

/// Its name, size and density never change. The renderer uploads it when it is first drawn and forgets the
/// upload when the last texture cut from it is gone.
///
/// Once uploaded, the device holds the picture, and an atlas that can make its pixels again lets go of its
/// own: the art would otherwise take its memory twice over. They are made again only when a device needs
/// another upload (a smaller copy, a new renderer, a reset). An atlas loaded from a file makes them only
/// when it is first drawn, so that art no page shows costs no pixels at all.
class Atlas {
public:
    /// Smaller copies kept beside the picture: level 1 is half its size, level 2 a quarter.
    static constexpr int smallestLevel = 2;

    /// Makes the full-size picture again, such as by decoding its file once more; none when it cannot. It
    /// is called only while the atlas is being drawn, so what it refers to must outlive the drawing.
    using Source = std::function<std::optional<Bitmap>()>;

    /// `density` is pixels per game unit. The picture is padded to sides that the smallest copy divides.
    /// Without a source, the pixels are kept for the atlas's whole life.
    Atlas(std::string name, Bitmap pixels, double density, Source source = {});
    /// An atlas whose pixels are made when first needed: `full` makes the picture of the given sides, and
    /// `half`, when there is one, its copy at half the size (which a screen that shows the art at a pixel a
    /// texel or less needs instead), so that small art never costs the full picture.
    Atlas(std::string name, int width, int height, double density, Source full, Source half = {});

    [[nodiscard]] const std::string& name() const { return atlasName; }
    [[nodiscard]] double density() const { return pixelsPerUnit; }
    /// Never the same for two atlases of one run, even when one takes the other's name.
    [[nodiscard]] std::uint64_t id() const { return uniqueId; }
    /// The sides of the padded picture, which texture coordinates run across.
    [[nodiscard]] int width() const { return pixelWidth; }
    [[nodiscard]] int height() const { return pixelHeight; }
    /// The picture at level 0, or a copy halved `level` times, made on first use: small text drawn from
    /// a copy near its size on screen stays smooth where the full picture would shimmer. Empty when the
    /// pixels were let go of and the source could not make the same picture again.
    [[nodiscard]] const Bitmap& pixelsAtLevel(int level) const;
    /// Lets go of the pixels of every level, when the source can make them again.
    void releasePixels() const;

    /// Art that every page draws from, such as the font and the buttons: once uploaded, the device keeps it
    /// however long no picture draws it, so that a page opened after a while of play does not wait for a
    /// decoding. Other art is given back when left undrawn for a while.
    [[nodiscard]] bool staysUploaded() const { return kept; }
    void keepUploaded() const { kept = true; }

private:
    /// Level 0 or 1 from its source, when it has none yet and the source makes a picture of the right size.
    [[nodiscard]] const Bitmap& madeAgain(int level) const;

    std::string atlasName;
    double pixelsPerUnit;
    std::uint64_t uniqueId;
    Source source;
    Source halfSource;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// Level 0 first; an empty bitmap is a level not made yet, or let go of.
    mutable Bitmap levels[smallestLevel + 1];
    mutable bool kept = false;
};

} // namespace tally
