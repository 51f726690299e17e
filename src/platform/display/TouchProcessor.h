// Turns presses, moves and releases of the mouse and of fingers into touch events on the display list.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tally {

class Stage;

/// Positions are stage coordinates in game units, times are seconds. Each call is one event: the touches
/// it changes keep their phase, the others that are down become stationary.
class TouchProcessor {
public:
    /// Every listener call goes through `guard`, so that an error in one handler cannot stop the rest.
    TouchProcessor(Stage& stage, std::function<void(const std::function<void()>&)> guard);

    /// The mouse is touch 0; its hover touch turns into the press.
    static constexpr int mouseId = 0;

    void press(int id, Point position, double time);
    /// A move of a touch that is not down is ignored.
    void move(int id, Point position, double time);
    void release(int id, Point position, double time);
    /// The mouse moved without a button held.
    void hover(Point position, double time);
    /// The mouse left the window: its hover touch ends, and whatever it was over hears an event without it.
    void leave(double time);
    /// Lifts every touch at once, as when the window loses the input.
    void releaseAll(double time);

    [[nodiscard]] bool isDown(int id) const;

    /// The touch that the simulation of multi-touch adds to the mouse's.
    static constexpr int simulatedFingerId = -1;
    /// With the simulation on, a mouse press made while Ctrl is held brings a second finger along, in the same
    /// events as the mouse: mirrored through the middle of the stage, so that dragging pinches, or, with Shift held
    /// too, at a fixed distance, so that dragging moves two fingers together. It lifts with the mouse.
    void setSimulatesMultitouch(bool on) { simulating = on; }
    [[nodiscard]] bool simulatesMultitouch() const { return simulating; }
    /// The keys held down, as the device last saw them; they count at the mouse's press.
    void setHeldKeys(bool ctrl, bool shift) {
        ctrlHeld = ctrl;
        shiftHeld = shift;
    }

private:
    struct Record {
        int id = 0;
        TouchPhase phase = TouchPhase::hover;
        Point position;
        Point previousPosition;
        double timestamp = 0;
        std::weak_ptr<DisplayObject> target;
        std::vector<std::weak_ptr<DisplayObject>> chain;
        /// Changed by the call that sends the next event.
        bool changed = false;

        void aimAt(const std::shared_ptr<DisplayObject>& newTarget);
    };

    /// What one send needs. Kept from send to send, so that once its lists have grown a send allocates nothing.
    struct Send {
        TouchEvent event;
        /// Everything that hears the event, in order, each once; held for the whole send, so that a handler may drop
        /// its own object, or its parent.
        std::vector<std::shared_ptr<DisplayObject>> audience;
    };

    Record* find(int id);
    /// Where the simulated finger stands for a mouse at `mouse`.
    [[nodiscard]] Point simulatedFingerAt(Point mouse) const;
    /// Moves the simulated finger with the mouse, when it is down, into the event being made.
    void followMouse(int id, TouchPhase phase, Point mouse, double time);
    [[nodiscard]] std::shared_ptr<DisplayObject> hitAt(Point position) const;
    /// Sends the event along the chains of the changed records, and along `leftBehind`.
    void dispatch(double time);

    Stage& stage;
    std::function<void(const std::function<void()>&)> guard;
    std::vector<Record> records;
    /// The chain that the mouse's hover has just left, which hears the next event too.
    std::vector<std::weak_ptr<DisplayObject>> leftBehind;
    /// One per depth of sends, since a handler may press, move or release in turn and so start a send inside a send.
    std::vector<std::unique_ptr<Send>> sends;
    std::size_t sendDepth = 0;
    bool simulating = false;
    bool ctrlHeld = false;
    bool shiftHeld = false;
    /// The simulated finger keeps this distance from the mouse while it follows it.
    std::optional<Point> simulatedOffset;
};

} // namespace tally
