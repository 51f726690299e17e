// The gesture record of one finger: press, move, release, tap, double tap, long tap, hover and leave, recognised
// from the touch phases and two timers.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"
#include "platform/loop/Timer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tally {

class BasicGameObject;
class DisplayObject;
class TouchController;

class TouchInfo final {
public:
    static constexpr Milliseconds longTapDelay = 500;
    static constexpr Milliseconds doubleTapWindow = 250;
    /// How far a finger may wander and still tap, in game units.
    static constexpr double movementTolerance = 15;

    /// Record 0 is the first finger, whose gestures reach the world; record 1 the second.
    TouchInfo(std::int32_t arId, TouchController& controller);
    TouchInfo(const TouchInfo&) = delete;
    TouchInfo& operator=(const TouchInfo&) = delete;

    /// Takes this event's touch for the record, or none when the event has no touch for it.
    void initFromTouch(const Touch* touch);
    void doObjectInteraction(const Touch* touch);

    bool isOnThisCheck = false;
    /// None when the record has no touch in this event.
    std::optional<TouchPhase> phase;
    std::weak_ptr<BasicGameObject> lastInteractedObject;
    std::weak_ptr<BasicGameObject> interactedObject;
    bool canBUsed4ScreenDragging = false;
    std::int32_t touchId = 0;
    std::int32_t prevTouchId = 0;
    /// The display object under the finger; it may have gone since, as a token back in its pool does.
    std::weak_ptr<DisplayObject> target;
    bool isDoubleClickPossible = false;
    bool isLongTapPossible = false;
    bool isUsualClickPossible = false;
    const std::int32_t arId;
    Point lastPoint;
    Point nowPoint;
    Point ptStartOfStationaryPhase;
    Point ptOfLastEndedPhase;

private:
    void gestureStep(const Touch* touch);
    void onLongTapTimer();
    void clearPossibilities();
    [[nodiscard]] bool reachesWorld() const { return arId == 0; }

    TouchController& controller;
    Timer longTapTimer;
    Timer doubleTapTimer;
};

} // namespace tally
