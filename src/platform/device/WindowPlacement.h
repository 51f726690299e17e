// Where a desktop window goes when it is made or leaves full screen: wholly on the part of the screen that the
// window manager leaves to windows, whatever the screen's size or shape.
#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace tally {

/// What the window manager's frame adds around the window's own area, in the screen's units.
struct FrameEdges {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// The share of the usable area that a window may take at most, so that it reads as a window and not as an
/// imperfect full screen, and stays clear of any guess at its frame.
inline constexpr double largestWindowShare = 0.9;

/// The window's own area (without its frame) on a screen whose usable area is `usable`. Where the player last
/// had the window, `last`, it goes back there when, framed, it lies wholly in the usable area; otherwise it
/// keeps the size of `last`, or else the preferred size, as far as the usable area allows, and stands where
/// `last` stood as far as it still fits there, or else in the middle.
[[nodiscard]] Rect windowedPlacement(const Rect& usable, const FrameEdges& frame, const std::optional<Rect>& last,
                                     double preferredWidth, double preferredHeight);

} // namespace tally
