// The device on a desktop computer: an SDL window with its input, sound, clipboard and links.
#pragma once

#include "platform/device/Device.h"

#include <memory>
#include <string>

union SDL_Event;

namespace tally {

class Bitmap;

class DesktopDevice final : public Device {
public:
    /// None when no window can be opened (no display); `error` then says why, in one line.
    [[nodiscard]] static std::unique_ptr<DesktopDevice> open(EventLoop& loop, std::string& error);
    ~DesktopDevice() override;

    [[nodiscard]] DisplayList& display() override;
    [[nodiscard]] Window& window() override;
    [[nodiscard]] Audio& audio() override;
    [[nodiscard]] Clipboard& clipboard() override;
    [[nodiscard]] Browser& browser() override;
    [[nodiscard]] SystemInfo systemInfo() const override;
    [[nodiscard]] const ImageDecoder& imageDecoder() const override;
    [[nodiscard]] std::string rendererName() const override;
    /// The window's picture in the task bar; an empty one leaves the system's.
    void setWindowIcon(const Bitmap& picture);

    /// Wakes the loop whenever the descriptor becomes readable, draining it: SDL's wait on the display
    /// connection goes on through a signal, so a quit signal's flag would otherwise be read only at the
    /// next event or timer. A small thread watches it and does nothing else.
    void wakeOn(int descriptor);

    /// Takes events, runs the loop's work and draws sixty frames a second, sleeping in between, until
    /// the loop is asked to quit. Then the game hears a deactivation, so it can save, and run returns.
    void run();

    struct Parts;
    DesktopDevice(EventLoop& loop, std::unique_ptr<Parts> parts);

private:
    void handle(const SDL_Event& event);
    [[nodiscard]] Point pointerPixels(double x, double y) const;
    [[nodiscard]] double seconds() const;

    std::unique_ptr<Parts> parts;
};

} // namespace tally
