// Touch events into gestures, pans and pinches.
#include "gameplay/controllers/TouchController.h"

#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace tally {
namespace {

/// Two fingers closer than this give no usable ratio of distances.
constexpr double smallestPinchDistance = 1;

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void panView(VisibleWorld& view, double dx, double dy) {
    view.setNewCoords(view.x() + dx, view.y() + dy);
}

} // namespace

TouchController::TouchController() = default;

void TouchController::registerSenstitiveSprite(const std::shared_ptr<DisplayObject>& container) {
    senseSprite = container;
}

// Held weakly: once the view is destroyed, panning, zooming and world calls simply stop.
void TouchController::registerMovedSprite(const std::shared_ptr<VisibleWorld>& view) {
    movedVisWorld = view;
}

// Returns an owning pointer, so the world outlives the call made on it. The result is null when
// the view is gone or has no world, and also when no shared_ptr owns that world.
std::shared_ptr<World> TouchController::currentWorld() const {
    const auto view = movedVisWorld.lock();
    if (!view || view->realWorld == nullptr) {
        return nullptr;
    }
    return view->realWorld->weak_from_this().lock();
}

void TouchController::react2Touch(const TouchEvent& event) {
    touchesOfSense.clear();
    if (const auto sense = senseSprite.lock()) {
        event.touchesInside(*sense, touchesOfSense);
    }
    // Taken out and the list emptied before the records update: what they call may send another event here, and
    // the list must never point into an event that is over.
    const Touch* first = !touchesOfSense.empty() ? touchesOfSense[0] : nullptr;
    // Only the first two touches are used; with a single finger this is null, which clears the
    // second record and leaves that event to a one-finger pan.
    const Touch* second = touchesOfSense.size() > 1 ? touchesOfSense[1] : nullptr;
    touchesOfSense.clear();
    infoA.initFromTouch(first);
    infoB.initFromTouch(second);
    // Runs after both records are updated, because it reads the first one's phase and point.
    cheatController.checkCheat(infoA, infoB);
}

void TouchController::checkScaleAndMovePossibility() {
    const auto view = movedVisWorld.lock();
    if (!view || !infoA.canBUsed4ScreenDragging) {
        return;
    }
    const Point a0 = infoA.lastPoint;
    const Point a1 = infoA.nowPoint;
    // A lone dragging finger moves the view by exactly its own step, so the content stays under
    // it.
    if (!infoB.canBUsed4ScreenDragging) {
        panView(*view, a1.x - a0.x, a1.y - a0.y);
        return;
    }
    const Point b0 = infoB.lastPoint;
    const Point b1 = infoB.nowPoint;
    const double oldDistance = distance(a0, b0);
    // Fingers that go from 100 to 150 units apart give 1.5. At a starting distance of 1 or less
    // the factor is 1, which avoids dividing by almost nothing.
    const double factor = oldDistance > smallestPinchDistance ? distance(a1, b1) / oldDistance : 1.0;
    // The sign tells the gestures apart: steps of 10 and 10 along x give 100, a pan, while steps
    // of -5 and 5 give -25, a pinch. If one finger rests the product is 0, so the view pans by
    // half of the other's step.
    const double dot = (a1.x - a0.x) * (b1.x - b0.x) + (a1.y - a0.y) * (b1.y - b0.y);
    if (dot < 0) {
        // The fingers move against each other: a pinch about their new midpoint.
        changeVisWorldScale(factor, (a1.x + b1.x) / 2, (a1.y + b1.y) / 2);
    } else {
        // The average of the two fingers' steps, which is how far their midpoint moved.
        panView(*view, (a1.x + b1.x - a0.x - b0.x) / 2, (a1.y + b1.y - a0.y - b0.y) / 2);
    }
}

void TouchController::changeVisWorldScale(double factor, double x, double y) {
    if (const auto view = movedVisWorld.lock()) {
        scaleViewAround(*view, factor, x, y);
    }
}

void TouchController::scaleViewAround(VisibleWorld& view, double factor, double x, double y) {
    const double oldScale = view.scaleX();
    // The minimum wins when it exceeds the maximum.
    const double newScale = std::max(std::min(oldScale * factor, view.getMaxScale()), view.getMinScale());
    if (newScale == oldScale) {
        return;
    }
    // The world point under (x, y) is found at the old scale and then put back under it at the new
    // one. With the view at x 100, scale 1, and a doubling about 300, worldX is 200 and the new x
    // is 300 - 400 = -100; world point 200 then lands on -100 + 400 = 300 again.
    const double worldX = (x - view.x()) / oldScale;
    const double worldY = (y - view.y()) / oldScale;
    view.setNewCoordsAndScale(x - worldX * newScale, y - worldY * newScale, newScale);
}

// Call is a pointer to a World member function that takes a Gesture, so the public callWorld
// methods differ only in the member they pass.
template <typename Call>
void TouchController::callWorld(const TouchInfo& finger, Call call) {
    // Both owning pointers are held until the call returns, so a handler that registers another
    // view cannot destroy this view or world midway.
    const auto view = movedVisWorld.lock();
    const auto world = currentWorld();
    if (!view || !world) {
        return;
    }
    const Point screen = finger.nowPoint;
    const Gesture gesture{{view->scrX2World(screen.x), view->scrY2World(screen.y)}, screen, finger};
    ((*world).*call)(gesture);
}

// Comes from the finger's timer and not from an event, so the gesture carries the last point
// recorded.
void TouchController::callWorldLongTap(const TouchInfo& finger) {
    callWorld(finger, &World::callWorldLongTap);
}

void TouchController::callWorldClick(const TouchInfo& finger) {
    callWorld(finger, &World::callWorldClick);
}

void TouchController::callWorldDoubleClick(const TouchInfo& finger) {
    callWorld(finger, &World::callWorldDoubleClick);
}

void TouchController::callWorldDown(const TouchInfo& finger) {
    callWorld(finger, &World::callWorldDown);
}

void TouchController::callWorldUp(const TouchInfo& finger) {
    callWorld(finger, &World::callWorldUp);
}

void TouchController::callWorldHover(const TouchInfo& finger) {
    callWorld(finger, &World::callWorldHover);
}

void TouchController::callWorldMove(const TouchInfo& finger) {
    callWorld(finger, &World::callWorldMove);
}

// Bypasses callWorld because a finger that has left has no position to convert.
void TouchController::callWorldLeave() {
    if (const auto world = currentWorld()) {
        world->callWorldLeave();
    }
}

} // namespace tally
