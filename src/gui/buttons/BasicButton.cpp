// Press-phase callbacks of a button, each copied before it runs so that it may replace itself.
#include "gui/buttons/BasicButton.h"

#include "gui/GuiEnvironment.h"

namespace tally {

// The timer calls the virtual method when it fires, so a derived button's own released look is
// used.
BasicButton::BasicButton()
    : releaseTimer(GuiEnvironment::current->loop(), 200, Timer::Mode::once, [this] { setUpSate(); }) {}

void BasicButton::performOnUpFunction() {
    if (const auto callback = onUp) {
        callback(*this);
    }
}

void BasicButton::performOnDownFunction() {
    if (const auto callback = onDown) {
        callback(*this);
    }
}

void BasicButton::performOnPressBeganFunction() {
    if (const auto callback = onPressBegan) {
        callback(*this);
    }
}

void BasicButton::performOnMoveFunction(Point screenPoint) {
    if (const auto callback = onMove) {
        callback(*this, screenPoint);
    }
}

void BasicButton::animDownAndUp() {
    setDownState();
    // A second call within the 200 ms starts the delay again, so the pressed look lasts until 200
    // ms after the latest one.
    releaseTimer.restart();
}

Rect BasicButton::getExtendedBounds(const DisplayObject* targetSpace) const {
    constexpr double margin = 10;
    // The margin is added in the units of `targetSpace`: bounds of 40 by 40 at (100, 100) become
    // 60 by 60 at (90, 90).
    const Rect own = bounds(targetSpace);
    return {own.x - margin, own.y - margin, own.width + 2 * margin, own.height + 2 * margin};
}

} // namespace tally
