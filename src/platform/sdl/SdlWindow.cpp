// The window and the screen it stands on, as SDL reports them.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

namespace tally {

SdlWindow::SdlWindow(const std::string& title, int width, int height)
    : window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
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
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

ScreenInfo SdlWindow::screen() const {
    ScreenInfo info;
    const int display = std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        info.width = mode.w;
        info.height = mode.h;
    }
    float diagonalDpi = 0;
    if (SDL_GetDisplayDPI(display, &diagonalDpi, nullptr, nullptr) == 0) {
        info.dpi = diagonalDpi;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        info.visibleBounds = {static_cast<double>(usable.x), static_cast<double>(usable.y),
                              static_cast<double>(usable.w), static_cast<double>(usable.h)};
    } else {
        info.visibleBounds = {0, 0, static_cast<double>(info.width), static_cast<double>(info.height)};
    }
    return info;
}

} // namespace tally
