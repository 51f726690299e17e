// The gesture record of one finger.
#include "gameplay/controllers/TouchInfo.h"

#include "gameplay/basics/BasicGameObject.h"
#include "gameplay/controllers/TouchController.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "platform/display/DisplayObject.h"

namespace tally {
namespace {

/// Within the tolerance when the distance is at most 15 units.
bool isWithinTolerance(Point a, Point b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    // Comparing squares avoids a root: offsets of 9 and 12 give 225, just within 15², while 10 and
    // 12 give 244 and fall outside.
    return dx * dx + dy * dy <= TouchInfo::movementTolerance * TouchInfo::movementTolerance;
}

} // namespace

// Both timers capture this, so the record must stay at its address. TouchController creates its
// records as members while it is itself being built, so the constructor may store the reference
// but not call through it.
TouchInfo::TouchInfo(std::int32_t arId, TouchController& controller)
    : arId(arId),
      controller(controller),
      longTapTimer(WorldEnvironment::get().loop(), longTapDelay, Timer::Mode::once, [this] { onLongTapTimer(); }),
      doubleTapTimer(WorldEnvironment::get().loop(), doubleTapWindow, Timer::Mode::once,
                     [this] { isDoubleClickPossible = false; }) {}

void TouchInfo::clearPossibilities() {
    isLongTapPossible = false;
    isUsualClickPossible = false;
    isDoubleClickPossible = false;
}

void TouchInfo::onLongTapTimer() {
    // Read before everything is cleared. Clearing the click flags means that the release ending a
    // long tap is not reported as a click as well.
    const bool fires = isLongTapPossible;
    clearPossibilities();
    if (fires && reachesWorld()) {
        controller.callWorldLongTap(*this);
    }
}

void TouchInfo::initFromTouch(const Touch* touch) {
    // The old values are saved before the new touch overwrites them; panning needs the two points,
    // and the leave call needs the two objects. Without a touch nowPoint keeps its last value.
    lastPoint = nowPoint;
    lastInteractedObject = interactedObject;
    prevTouchId = touchId;
    if (touch != nullptr) {
        touchId = touch->id;
        isOnThisCheck = true;
        nowPoint = touch->position;
        phase = touch->phase;
        target = touch->target;
        interactedObject = std::dynamic_pointer_cast<BasicGameObject>(touch->target);
    } else {
        isOnThisCheck = false;
        touchId = -1;
        target.reset();
        interactedObject.reset();
        phase.reset();
    }
    // Earned anew in each event: gestureStep may grant it for a move, then doObjectInteraction
    // withdraws it if the object consumed the touch, so these calls must keep their order.
    canBUsed4ScreenDragging = false;
    gestureStep(touch);
    doObjectInteraction(touch);
    // Record 1 is filled second, so by now both records describe the same event and the pan or
    // pinch is worked out once.
    if (arId == 1) {
        controller.checkScaleAndMovePossibility();
    }
}

void TouchInfo::gestureStep(const Touch* touch) {
    if (touch == nullptr) {
        // Losing the touch also ends a pending double tap.
        clearPossibilities();
        if (reachesWorld()) {
            controller.callWorldLeave();
        }
        return;
    }
    switch (touch->phase) {
    case TouchPhase::began:
        isLongTapPossible = true;
        longTapTimer.restart();
        isUsualClickPossible = true;
        ptStartOfStationaryPhase = touch->position;
        if (reachesWorld()) {
            controller.callWorldDown(*this);
        }
        break;
    case TouchPhase::moved:
        // Measured from the press and not from the previous event, so slow drift adds up, and
        // coming back does not restore the tap.
        if (!isWithinTolerance(touch->position, ptStartOfStationaryPhase)) {
            clearPossibilities();
        }
        // A touch that has just taken this record's place has no previous point of its own here.
        canBUsed4ScreenDragging = touchId == prevTouchId;
        if (reachesWorld()) {
            controller.callWorldMove(*this);
        }
        break;
    case TouchPhase::ended: {
        isLongTapPossible = false;
        ptOfLastEndedPhase = touch->position;
        bool isDoubleTap = false;
        bool isTap = false;
        // The window runs from release to release. After a tap released at 100 ms, a second one
        // released at 300 ms is a double click, but one released at 400 ms is a new click. The
        // first click has already been reported by then.
        if (isDoubleClickPossible) {
            isDoubleTap = true;
        } else if (isUsualClickPossible) {
            isTap = true;
            isDoubleClickPossible = true;
            doubleTapTimer.restart();
        }
        if (reachesWorld()) {
            if (isDoubleTap) {
                controller.callWorldDoubleClick(*this);
            } else if (isTap) {
                controller.callWorldClick(*this);
            }
            // Sent after any click, and also for releases that were no tap.
            controller.callWorldUp(*this);
        }
        break;
    }
    case TouchPhase::hover:
        isLongTapPossible = false;
        isUsualClickPossible = false;
        // Hovering more than 15 units from the last release rules out a double tap there.
        if (!isWithinTolerance(touch->position, ptOfLastEndedPhase)) {
            isDoubleClickPossible = false;
        }
        if (reachesWorld()) {
            controller.callWorldHover(*this);
        }
        break;
    case TouchPhase::stationary:
        break;
    }
}

void TouchInfo::doObjectInteraction(const Touch* touch) {
    const auto previous = lastInteractedObject.lock();
    const auto current = interactedObject.lock();
    // The object left behind is told before the new one reacts. With no touch the current object
    // is null, so the previous one gets its leave call with a null touch.
    if (previous && previous != current) {
        previous->react2TouchLeave(touch, *this);
    }
    if (current && current->react2Touch(touch, *this)) {
        canBUsed4ScreenDragging = false;
    }
}

} // namespace tally
