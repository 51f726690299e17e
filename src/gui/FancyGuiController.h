// The button dispatcher: finds the button under a touch and queues its press and release, one call a frame.
#pragma once

#include "platform/display/Geometry.h"

#include <deque>
#include <memory>

namespace tally {

class BasicButton;
class DisplayObject;
struct TouchEvent;

/// Button callbacks never run inside a touch handler, only from the frame, so that the work of a click (which
/// may build a page or drop the button's own page) spreads over frames; only the note that a press began, and the
/// moves of a pressed button, run at once. A queued call keeps its button alive and runs whatever became of the
/// button meanwhile.
class FancyGuiController {
public:
    static FancyGuiController* controller;

    FancyGuiController();
    ~FancyGuiController();
    FancyGuiController(const FancyGuiController&) = delete;
    FancyGuiController& operator=(const FancyGuiController&) = delete;

    /// Looks at the first touch inside the screen. Never consumes the touch: always false.
    bool handleTouch(const TouchEvent& e, const DisplayObject& screen);
    /// Runs the oldest queued call, if any.
    void onFrame();

    [[nodiscard]] const std::shared_ptr<BasicButton>& pressedButton() const { return lastDownBitBtn; }
    [[nodiscard]] std::size_t queuedCalls() const { return delayedFunctionCalls.size(); }

private:
    enum class CallType { down, up };
    struct DelayedCall {
        std::shared_ptr<BasicButton> button;
        CallType type;
    };

    /// The pressed button takes its released look and is forgotten; nothing runs, nothing sounds.
    void releasePressed();
    void enqueue(const std::shared_ptr<BasicButton>& button, CallType type);

    std::shared_ptr<BasicButton> lastDownBitBtn;
    Point screenPoint;
    std::deque<DelayedCall> delayedFunctionCalls;
};

} // namespace tally
