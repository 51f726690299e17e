// The base of every button: one callback per press phase and two free payloads.
#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tally {

/// Buttons hear no touches themselves: the button dispatcher finds the pressed one and calls it from the frame.
/// A callback may drop the button that runs it; whoever calls it keeps the button alive meanwhile.
class BasicButton : public DisplayContainer {
public:
    using Callback = std::function<void(BasicButton&)>;
    using MoveCallback = std::function<void(BasicButton&, Point screenPoint)>;

    /// A disabled button is not pressed by the dispatcher.
    bool isEnabled = true;
    /// Free payloads: an answer index, a language code, a notification code.
    std::int32_t numVal = 0;
    std::string strVal;

    BasicButton();

    /// A new registration replaces the old one.
    void registerOnUpFunction(Callback f) { onUp = std::move(f); }
    void registerOnDownFunction(Callback f) { onDown = std::move(f); }
    void registerOnMoveFunction(MoveCallback f) { onMove = std::move(f); }
    /// Runs at once when a finger comes down on the button, inside the touch handler, while the button still shows
    /// what the player pressed; it may note that, and must change nothing else.
    void registerOnPressBeganFunction(Callback f) { onPressBegan = std::move(f); }
    /// Calls the callback only; the look stays and no sound plays, as a click from the keyboard should.
    void performOnUpFunction();
    void performOnDownFunction();
    void performOnMoveFunction(Point screenPoint);
    void performOnPressBeganFunction();

    virtual void setUpSate() {}
    virtual void setDownState() {}
    /// The pressed look now and the released look 200 ms later.
    void animDownAndUp();
    /// The bounds grown by 10 units on every side, so that a small button is easy to hit.
    [[nodiscard]] Rect getExtendedBounds(const DisplayObject* targetSpace) const;

private:
    Callback onUp;
    Callback onDown;
    MoveCallback onMove;
    Callback onPressBegan;
    Timer releaseTimer;
};

} // namespace tally
