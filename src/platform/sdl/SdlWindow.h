// The desktop window: resizable, sharp on high-DPI screens, in full screen or not.
#pragma once

#include "platform/device/Window.h"
#include "platform/device/WindowPlacement.h"
#include "platform/display/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace tally {

class SdlWindow final : public Window {
public:
    /// A size in points, made smaller where the screen's usable area is, and placed wholly on it; the video
    /// subsystem must be up. Check isOpen() afterwards.
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] bool isOpen() const { return window != nullptr; }
    [[nodiscard]] SDL_Window* handle() const { return window.get(); }
    /// Pixels of the picture per point of the window's size, which mouse positions are given in.
    [[nodiscard]] Point pixelsPerPoint() const;
    /// The picture that the system shows for the window in its task bar and title.
    void setIcon(const Bitmap& picture);

    [[nodiscard]] int pixelWidth() const override;
    [[nodiscard]] int pixelHeight() const override;
    [[nodiscard]] bool isFullScreen() const override;
    /// Leaving full screen, the window goes back to where the player last had it in this run, or to its first
    /// size, always wholly on the usable area of its screen.
    void setFullScreen(bool fullScreen) override;
    /// Hands full screen over to a window manager that has started since the window went full screen
    /// without one.
    void onMoved();
    [[nodiscard]] ScreenInfo screen() const override;
    [[nodiscard]] Rect visibleArea() const override;

private:
    struct Destroy {
        void operator()(SDL_Window* window) const;
    };
    /// Full screen where no window manager could make the window so.
    void coverScreen();
    [[nodiscard]] Rect usableArea() const;
    [[nodiscard]] FrameEdges frameEdges() const;

    std::unique_ptr<SDL_Window, Destroy> window;
    double preferredWidth;
    double preferredHeight;
    /// The window's area in screen coordinates, and its frame, when it last went to full screen.
    std::optional<Rect> lastWindowed;
    FrameEdges lastFrame;
    /// The window stands over the whole screen in place of SDL's full screen.
    bool coversScreen = false;
};

} // namespace tally
