// The window and the screen it stands on, as SDL reports them.
#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/WindowManagerCheck.h"

#include <SDL.h>

#include <algorithm>

namespace tally {

namespace {

[[nodiscard]] Rect usableAreaOf(int display) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return {};
    }
    return {static_cast<double>(usable.x), static_cast<double>(usable.y), static_cast<double>(usable.w),
            static_cast<double>(usable.h)};
}

/// A window in the middle of the first screen, as large as asked where that fits.
[[nodiscard]] Rect firstPlace(int width, int height) {
    const Rect usable = usableAreaOf(0);
    if (usable.isEmpty()) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<double>(width),
                static_cast<double>(height)};
    }
    // The frame is not known before the window manager has framed the window; the margin of the largest
    // share leaves room for it.
    return windowedPlacement(usable, {}, std::nullopt, width, height);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) : preferredWidth(width), preferredHeight(height) {
    const Rect place = firstPlace(width, height);
    window.reset(SDL_CreateWindow(title.c_str(), static_cast<int>(place.x), static_cast<int>(place.y),
                                  static_cast<int>(place.width), static_cast<int>(place.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) {
        SDL_SetWindowMinimumSize(window.get(), 160, 120);
    }
}

void SdlWindow::Destroy::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SdlWindow::~SdlWindow() = default;

Point SdlWindow::pixelsPerPoint() const {
    int pointWidth = 0, pointHeight = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window.get(), &pointWidth, &pointHeight);
    SDL_GetWindowSizeInPixels(window.get(), &pixelsWide, &pixelsHigh);
    // A minimised window may report 0 points: then a point is a pixel, and nothing divides by 0.
    return {pointWidth > 0 ? static_cast<double>(pixelsWide) / pointWidth : 1.0,
            pointHeight > 0 ? static_cast<double>(pixelsHigh) / pointHeight : 1.0};
}

void SdlWindow::setIcon(const Bitmap& picture) {
    if (picture.isEmpty()) {
        return;
    }
    // SDL copies the pixels, so the surface may borrow them for the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.data()), picture.width(), picture.height(),
                                           32, picture.pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window.get(), surface);
        SDL_FreeSurface(surface);
    }
}

int SdlWindow::pixelWidth() const {
    int width = 0;
    SDL_GetWindowSizeInPixels(window.get(), &width, nullptr);
    return width;
}

int SdlWindow::pixelHeight() const {
    int height = 0;
    SDL_GetWindowSizeInPixels(window.get(), nullptr, &height);
    return height;
}

bool SdlWindow::isFullScreen() const {
    return coversScreen || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullScreen(bool fullScreen) {
    if (fullScreen == isFullScreen()) {
        return;
    }
    if (fullScreen) {
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(window.get(), &x, &y);
        SDL_GetWindowSize(window.get(), &width, &height);
        lastWindowed = Rect{static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                            static_cast<double>(height)};
        lastFrame = frameEdges();
        if (!hasWindowManager(window.get())) {
            coverScreen();
            return;
        }
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    if (coversScreen) {
        coversScreen = false;
    } else {
        SDL_SetWindowFullscreen(window.get(), 0);
    }
    const Rect usable = usableArea();
    if (usable.isEmpty()) {
        return;
    }
    // Full screen hides the frame, so the one it had before stands for the one it gets back.
    const FrameEdges now = frameEdges();
    const bool framed = now.top > 0 || now.left > 0 || now.right > 0 || now.bottom > 0;
    const Rect place =
        windowedPlacement(usable, framed ? now : lastFrame, lastWindowed, preferredWidth, preferredHeight);
    SDL_SetWindowSize(window.get(), static_cast<int>(place.width), static_cast<int>(place.height));
    SDL_SetWindowPosition(window.get(), static_cast<int>(place.x), static_cast<int>(place.y));
}

void SdlWindow::coverScreen() {
    // Nobody would answer a full-screen request, yet SDL would record the screen's size as the window's, and
    // the game would be laid out and drawn for more room than the window has, its edges cut off. Without a
    // window manager a window may stand anywhere, so an ordinary window, whose size SDL follows, takes the
    // whole screen.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &bounds) != 0) {
        return;
    }
    SDL_SetWindowPosition(window.get(), bounds.x, bounds.y);
    SDL_SetWindowSize(window.get(), bounds.w, bounds.h);
    coversScreen = true;
}

void SdlWindow::onMoved() {
    // A window manager that starts takes the window into its frame, which moves it; from then on it can
    // make the window full screen, and keeps it from standing under its frame and off the screen's edges.
    if (!coversScreen || !hasWindowManager(window.get())) {
        return;
    }
    coversScreen = false;
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Rect SdlWindow::usableArea() const {
    return usableAreaOf(std::max(SDL_GetWindowDisplayIndex(window.get()), 0));
}

FrameEdges SdlWindow::frameEdges() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0) {
        return {};
    }
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
            static_cast<double>(bottom)};
}

ScreenInfo SdlWindow::screen() const {
    ScreenInfo info;
    const int display = std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        info.width = mode.w;
        info.height = mode.h;
        info.colorBits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    }
    float diagonalDpi = 0;
    float acrossDpi = 0;
    float downDpi = 0;
    if (SDL_GetDisplayDPI(display, &diagonalDpi, &acrossDpi, &downDpi) == 0) {
        info.dpi = diagonalDpi;
        if (acrossDpi > 0 && downDpi > 0) {
            info.pixelAspectRatio = static_cast<double>(downDpi) / acrossDpi;
        }
    }
    info.visibleBounds = usableAreaOf(display);
    if (info.visibleBounds.isEmpty()) {
        info.visibleBounds = {0, 0, static_cast<double>(info.width), static_cast<double>(info.height)};
    }
    return info;
}

Rect SdlWindow::visibleArea() const {
    // The window manager keeps its panels off the windows, and a full-screen window covers them.
    return {0, 0, static_cast<double>(pixelWidth()), static_cast<double>(pixelHeight())};
}

} // namespace tally
