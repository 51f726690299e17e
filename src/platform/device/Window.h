// The window (or the whole screen) that the game is shown in, and what it tells of the screen.
#pragma once

#include "platform/display/Geometry.h"

namespace tally {

struct ScreenInfo {
    /// The screen's full size in pixels.
    int width = 0;
    int height = 0;
    /// Pixels per inch; 0 when the system does not tell.
    double dpi = 0;
    /// The part of the screen that system bars leave free, in pixels.
    Rect visibleBounds;
};

class Window {
public:
    virtual ~Window() = default;

    /// The size of the picture in pixels, which on a high-DPI screen exceeds the size in points. Either
    /// may be 0 while the window is minimised.
    [[nodiscard]] virtual int pixelWidth() const = 0;
    [[nodiscard]] virtual int pixelHeight() const = 0;

    [[nodiscard]] virtual bool isFullScreen() const = 0;
    /// Takes effect at once where the system allows; a resize follows.
    virtual void setFullScreen(bool fullScreen) = 0;

    [[nodiscard]] virtual ScreenInfo screen() const = 0;
};

} // namespace tally
