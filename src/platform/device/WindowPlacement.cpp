// Where a desktop window goes when it is made or leaves full screen.
#include "platform/device/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

[[nodiscard]] Rect framed(const Rect& window, const FrameEdges& frame) {
    return {window.x - frame.left, window.y - frame.top, window.width + frame.left + frame.right,
            window.height + frame.top + frame.bottom};
}

[[nodiscard]] bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom() && (inner.width < outer.width || inner.height < outer.height);
}

/// The framed window's start along one side, `wanted` when it fits there, else the nearest start that fits.
[[nodiscard]] double startWithin(double wanted, double length, double usableStart, double usableLength) {
    return std::clamp(wanted, usableStart, usableStart + std::max(usableLength - length, 0.0));
}

} // namespace

Rect windowedPlacement(const Rect& usable, const FrameEdges& frame, const std::optional<Rect>& last,
                       double preferredWidth, double preferredHeight) {
    if (last && liesWithin(framed(*last, frame), usable)) {
        return *last;
    }
    const double frameWidth = frame.left + frame.right;
    const double frameHeight = frame.top + frame.bottom;
    // Whole pixels, and never so small that nothing of the game could be seen.
    const double width = std::max(
        std::floor(std::min(last ? last->width : preferredWidth, usable.width * largestWindowShare - frameWidth)), 1.0);
    const double height = std::max(
        std::floor(std::min(last ? last->height : preferredHeight, usable.height * largestWindowShare - frameHeight)),
        1.0);
    const double framedWidth = width + frameWidth;
    const double framedHeight = height + frameHeight;
    const double middleX = usable.x + std::floor((usable.width - framedWidth) / 2);
    const double middleY = usable.y + std::floor((usable.height - framedHeight) / 2);
    const double left = last ? startWithin(last->x - frame.left, framedWidth, usable.x, usable.width) : middleX;
    const double top = last ? startWithin(last->y - frame.top, framedHeight, usable.y, usable.height) : middleY;
    return {left + frame.left, top + frame.top, width, height};
}

} // namespace tally
