// A named frame of an atlas, with the anchor and the nine-slice insets that the art gives it.
#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace tally {

/// Sizes, anchor and insets are in game units; the frame is in pixels of the atlas.
struct Texture {
    std::string name;
    std::shared_ptr<const Atlas> atlas;
    Rect frame;
    /// From the frame's top-left corner; images take it as their pivot.
    Point anchor;
    /// Left, top, right and bottom border widths that keep their size when the image is stretched.
    struct Insets {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };
    std::optional<Insets> slice;

    [[nodiscard]] double width() const { return frame.width / atlas->density(); }
    [[nodiscard]] double height() const { return frame.height / atlas->density(); }

    /// The middle cell of the nine-slice grid, in game units from the frame's top-left corner.
    [[nodiscard]] std::optional<Rect> sliceGrid() const {
        if (!slice) {
            return std::nullopt;
        }
        return Rect{slice->left, slice->top, width() - slice->left - slice->right,
                    height() - slice->top - slice->bottom};
    }
};

} // namespace tally
