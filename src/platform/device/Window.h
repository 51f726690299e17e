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
    /// The part of the screen that system bars and panels leave free, in pixels; where a window manager runs, the
    /// area that it leaves to windows.
    Rect visibleBounds;
    /// A pixel's width over its height, from the pixels per inch across and down; 0 when the system does not tell.
    double pixelAspectRatio = 0;
    /// Bits of colour per pixel of the screen's mode; 0 when the system does not tell.
    int colorBits = 0;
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

    /// The screen that the window stands on.
    [[nodiscard]] virtual ScreenInfo screen() const = 0;
    /// The part of the picture that system bars and cut-outs leave free, in the picture's pixels: all of it for a
    /// window on a desktop, less a status bar's strip on a phone's screen.
    [[nodiscard]] virtual Rect visibleArea() const = 0;
};

} // namespace tally
