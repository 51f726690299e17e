// The touch callbacks of one world object.
#include "gameplay/basics/MouseController.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

#include <cmath>

namespace tally {

// Turns each touch on an object into at most one of six stored callbacks, chosen by the touch's
// phase and the pressed and hover flags. react2Touch records the finger and its points before it
// calls back, so a release handler can already ask hasDraggedBetweenDownAndUp. Registering
// replaces all six handlers together, and an empty handler counts as not consuming the touch.
void MouseController::registerMouseHandlers(Handler down, Handler up, Handler enter, Handler exit, Handler movePressed,
                                            Handler moveUnpressed) {
    onDown = std::move(down);
    onUp = std::move(up);
    onEnter = std::move(enter);
    onExit = std::move(exit);
    onMovePressed = std::move(movePressed);
    onMoveUnpressed = std::move(moveUnpressed);
}

bool MouseController::react2Touch(std::int32_t fingerIndex, const Touch* touch, const DisplayObject& object,
                                  double time) {
    if (fingerIndex != lastMouseInfId) {
        lastMouseInfId = fingerIndex;
    }
    currentMouseInteractionTimeStamp = time;
    bool consumed = false;
    // Picked after lastMouseInfId is set, because finger() reads it; index 1 uses slot 1 and every
    // other index slot 0.
    auto& own = local[finger()];
    auto& stage = global[finger()];
    if (touch != nullptr) {
        stage.current = touch->position;
        own.current = object.globalToLocal(touch->position);
        switch (touch->phase) {
        case TouchPhase::began:
            wasPreviouslyMouseDown = true;
            own.down = own.current;
            stage.down = stage.current;
            consumed = answer(onDown);
            break;
        case TouchPhase::ended:
            // A release without an earlier press here gives no callback. The flag is cleared after
            // the callback, so isPressed() is still true inside onUp.
            if (wasPreviouslyMouseDown) {
                own.up = own.current;
                stage.up = stage.current;
                consumed = answer(onUp);
            }
            wasPreviouslyMouseDown = false;
            break;
        case TouchPhase::moved:
            consumed = answer(onMovePressed);
            break;
        case TouchPhase::hover:
            if (wasPreviouslyMouseOver) {
                consumed = answer(onMoveUnpressed);
            } else {
                wasPreviouslyMouseOver = true;
                consumed = answer(onEnter);
            }
            break;
        default:
            break;
        }
        // Updated after the callbacks, so a handler can take current minus previous as the step
        // since the last touch.
        own.previous = own.current;
        stage.previous = stage.current;
    } else {
        wasPreviouslyMouseDown = false;
        wasPreviouslyMouseOver = false;
        consumed = answer(onExit);
    }
    prevMouseInteractionTimeStamp = currentMouseInteractionTimeStamp;
    return consumed;
}

bool MouseController::hasDraggedBetweenDownAndUp() const {
    // The axes are tested separately: 15 units off on both is no drag, 21 on one is, and exactly
    // 20 is not.
    const auto& stage = global[finger()];
    return std::abs(stage.up.x - stage.down.x) > dragDistance || std::abs(stage.up.y - stage.down.y) > dragDistance;
}

} // namespace tally
