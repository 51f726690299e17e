// One picture that many textures are cut from, so that everything cut from it is drawn in one call.
#pragma once

#include "platform/display/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tally {

/// Immutable once made. The renderer uploads it when it is first drawn and forgets the upload when the
/// last texture cut from it is gone.
class Atlas {
public:
    /// Smaller copies kept beside the picture: level 1 is half its size, level 2 a quarter.
    static constexpr int smallestLevel = 2;

    /// `density` is pixels per game unit. The picture is padded to sides that the smallest copy divides.
    Atlas(std::string name, Bitmap pixels, double density);

    [[nodiscard]] const std::string& name() const { return atlasName; }
    [[nodiscard]] double density() const { return pixelsPerUnit; }
    /// Never the same for two atlases of one run, even when one takes the other's name.
    [[nodiscard]] std::uint64_t id() const { return uniqueId; }
    [[nodiscard]] const Bitmap& pixels() const { return image; }
    /// The picture at level 0, or a copy halved `level` times, made on first use: small text drawn from
    /// a copy near its size on screen stays smooth where the full picture would shimmer.
    [[nodiscard]] const Bitmap& pixelsAtLevel(int level) const;

private:
    std::string atlasName;
    Bitmap image;
    double pixelsPerUnit;
    std::uint64_t uniqueId;
    mutable std::unique_ptr<Bitmap> smallerImages[smallestLevel];
};

} // namespace tally
