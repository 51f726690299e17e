// Turns presses, moves and releases of the mouse and of fingers into touch events on the display list.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"

#include <functional>
#include <memory>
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
};

} // namespace tally
