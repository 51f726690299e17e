// The desktop window: resizable, sharp on high-DPI screens, in full screen or not.
#pragma once

#include "platform/device/Window.h"
#include "platform/display/Bitmap.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace tally {

class SdlWindow final : public Window {
public:
    /// A size in points; the video subsystem must be up. Check isOpen() afterwards.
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
    void setFullScreen(bool fullScreen) override;
    [[nodiscard]] ScreenInfo screen() const override;

private:
    struct Destroy {
        void operator()(SDL_Window* window) const;
    };
    std::unique_ptr<SDL_Window, Destroy> window;
};

} // namespace tally
