// Sending the device's events, and the default actions of the keys nobody handled.
#include "platform/device/Device.h"

#include "platform/device/Window.h"
#include "platform/loop/EventLoop.h"

namespace tally {

// Captures the loop itself and not this device, so the returned function depends only on the
// loop's lifetime.
std::function<void(const std::function<void()>&)> Device::guard() const {
    return [&loop = eventLoop](const std::function<void()>& work) { loop.runGuarded(work); };
}

bool Device::sendKeyDown(KeyEvent event) {
    // Listeners get this function's own copy by reference, so a preventDefault() in one of them
    // shows in the test below.
    keyListeners.emitGuarded(guard(), event);
    if (event.defaultPrevented) {
        return true;
    }
    if (event.keyCode == KeyCode::escape && window().isFullScreen()) {
        window().setFullScreen(false);
    } else if (event.keyCode == KeyCode::back) {
        eventLoop.requestQuit();
    }
    // False even when a default action was taken above: the result speaks only of listeners.
    return false;
}

void Device::sendWheel(const WheelEvent& event) {
    wheelListeners.emitGuarded(guard(), event);
}

void Device::sendResize() {
    resizeListeners.emitGuarded(guard());
}

void Device::sendActivation(bool nowActive) {
    if (nowActive == active) {
        return;
    }
    // Set before the listeners run, so isActive() already gives them the new state.
    active = nowActive;
    (active ? activateListeners : deactivateListeners).emitGuarded(guard());
}

void Device::sendDisplayError(const DisplayError& error) {
    displayErrorListeners.emitGuarded(guard(), error);
}

} // namespace tally
