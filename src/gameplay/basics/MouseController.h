// Turns the touches that reach one world object into press, release, enter, exit and move callbacks.
#pragma once

#include "platform/display/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>

namespace tally {

class DisplayObject;
struct Touch;

/// Points are kept per finger; the pressed and hover flags and the time stamps are shared by both fingers.
class MouseController {
public:
    /// Each returns true when it consumed the touch.
    using Handler = std::function<bool()>;

    /// Whether a release lies more than this far from its press, in game units along either axis.
    static constexpr double dragDistance = 20;

    explicit MouseController(std::int32_t index) : arId(index) {}

    void registerMouseHandlers(Handler down, Handler up, Handler enter, Handler exit, Handler movePressed,
                               Handler moveUnpressed);
    /// Without a touch the finger has left the object: both flags clear and the exit callback answers.
    bool react2Touch(std::int32_t fingerIndex, const Touch* touch, const DisplayObject& object, double time);
    [[nodiscard]] bool hasDraggedBetweenDownAndUp() const;

    struct Points {
        Point down;
        Point up;
        Point current;
        Point previous;
    };
    /// The points of the finger that touched last, in the object's coordinates and on the stage.
    [[nodiscard]] const Points& localPoints() const { return local[finger()]; }
    [[nodiscard]] const Points& globalPoints() const { return global[finger()]; }
    [[nodiscard]] bool isPressed() const { return wasPreviouslyMouseDown; }
    [[nodiscard]] bool isHovered() const { return wasPreviouslyMouseOver; }

    double prevMouseInteractionTimeStamp = 0;
    double currentMouseInteractionTimeStamp = 0;
    const std::int32_t arId;
    std::int32_t lastMouseInfId = -1;

private:
    [[nodiscard]] std::size_t finger() const { return lastMouseInfId == 1 ? 1 : 0; }
    static bool answer(const Handler& handler) { return handler && handler(); }

    std::array<Points, 2> local{};
    std::array<Points, 2> global{};
    bool wasPreviouslyMouseDown = false;
    bool wasPreviouslyMouseOver = false;
    Handler onDown;
    Handler onUp;
    Handler onEnter;
    Handler onExit;
    Handler onMovePressed;
    Handler onMoveUnpressed;
};

} // namespace tally
