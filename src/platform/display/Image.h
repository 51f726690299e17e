// A display object that shows a texture, tinted, whole or as a nine-slice.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tally {

/// Without a texture an image draws nothing and has no size, as missing art should.
class Image : public DisplayObject {
public:
    /// The pivot starts at the texture's anchor, and the size at the texture's.
    explicit Image(std::shared_ptr<const Texture> texture = nullptr);

    [[nodiscard]] const std::shared_ptr<const Texture>& texture() const { return shownTexture; }
    /// Keeps the size and the pivot; readjustSize() takes the new texture's size.
    void setTexture(std::shared_ptr<const Texture> texture);
    void readjustSize();

    /// 0xRRGGBB multiplied into every pixel; white leaves the art as it is.
    [[nodiscard]] std::uint32_t color() const { return tint; }
    void setColor(std::uint32_t rgb) { tint = rgb & 0xFFFFFF; }

    /// The grid's middle cell in the texture's game units: the corners outside it keep their size on
    /// screen, the edges stretch along their length and the middle both ways. Starts from the art's own
    /// insets, when it has them.
    [[nodiscard]] const std::optional<Rect>& scale9Grid() const { return grid; }
    void setScale9Grid(std::optional<Rect> middle) { grid = middle; }

    /// The unscaled size in game units, that the texture is stretched over.
    [[nodiscard]] double nativeWidth() const { return ownWidth; }
    [[nodiscard]] double nativeHeight() const { return ownHeight; }

    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override;

private:
    std::shared_ptr<const Texture> shownTexture;
    std::uint32_t tint = 0xFFFFFF;
    std::optional<Rect> grid;
    double ownWidth = 0;
    double ownHeight = 0;
};

} // namespace tally
