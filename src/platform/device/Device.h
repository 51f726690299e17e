// Everything the game gets from the machine it runs on, behind one seam: the desktop and the tests'
// scripted device both implement it.
#pragma once

#include "platform/device/Input.h"
#include "platform/display/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace tally {

class Audio;
class Browser;
class Clipboard;
class DisplayList;
class EventLoop;
class ImageDecoder;
class Window;

struct SystemInfo {
    /// "Linux", "Windows", "Mac OS X", "Android", "iOS", ...
    std::string osName;
    /// Most preferred first, as "en-GB" or "uk"; empty when the system does not say.
    std::vector<std::string> preferredLanguages;
};

/// The drawing failed: lost or reset graphics (the picture goes on), or fatal (nothing more can be drawn).
struct DisplayError {
    bool isFatal = false;
    std::string text;
};

/// The device's events reach the game through the listeners here. A listener's exception goes to the
/// loop's uncaught-error listener and does not keep the event from the other listeners.
class Device {
public:
    explicit Device(EventLoop& loop) : eventLoop(loop) {}
    virtual ~Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    [[nodiscard]] EventLoop& loop() const { return eventLoop; }
    [[nodiscard]] virtual DisplayList& display() = 0;
    [[nodiscard]] virtual Window& window() = 0;
    [[nodiscard]] virtual Audio& audio() = 0;
    [[nodiscard]] virtual Clipboard& clipboard() = 0;
    [[nodiscard]] virtual Browser& browser() = 0;
    [[nodiscard]] virtual SystemInfo systemInfo() const = 0;
    /// Reads the pictures of atlases.
    [[nodiscard]] virtual const ImageDecoder& imageDecoder() const = 0;
    /// The drawing engine in use ("opengl", "software", ...), for reports.
    [[nodiscard]] virtual std::string rendererName() const = 0;

    /// A listener that handles the key calls preventDefault(). Unhandled, Escape leaves full screen and
    /// the back key leaves the program.
    [[nodiscard]] Subscription onKeyDown(std::function<void(KeyEvent&)> listener) {
        return keyListeners.connect(std::move(listener));
    }
    [[nodiscard]] Subscription onMouseWheel(std::function<void(const WheelEvent&)> listener) {
        return wheelListeners.connect(std::move(listener));
    }
    /// The window's picture changed size.
    [[nodiscard]] Subscription onResize(std::function<void()> listener) {
        return resizeListeners.connect(std::move(listener));
    }
    /// The user turned to the game, or away from it (another window, the home screen, closing it).
    [[nodiscard]] Subscription onActivate(std::function<void()> listener) {
        return activateListeners.connect(std::move(listener));
    }
    [[nodiscard]] Subscription onDeactivate(std::function<void()> listener) {
        return deactivateListeners.connect(std::move(listener));
    }
    [[nodiscard]] bool isActive() const { return active; }
    [[nodiscard]] Subscription onDisplayError(std::function<void(const DisplayError&)> listener) {
        return displayErrorListeners.connect(std::move(listener));
    }

    /// The input source's side: each sends one event to the listeners.
    /// Returns whether a listener handled the key.
    bool sendKeyDown(KeyEvent event);
    void sendWheel(const WheelEvent& event);
    void sendResize();
    /// Only a change is sent: a second deactivation without an activation between them is dropped.
    void sendActivation(bool nowActive);
    void sendDisplayError(const DisplayError& error);

private:
    [[nodiscard]] std::function<void(const std::function<void()>&)> guard() const;

    EventLoop& eventLoop;
    Signal<KeyEvent&> keyListeners;
    Signal<const WheelEvent&> wheelListeners;
    Signal<> resizeListeners;
    Signal<> activateListeners;
    Signal<> deactivateListeners;
    Signal<const DisplayError&> displayErrorListeners;
    bool active = true;
};

} // namespace tally
