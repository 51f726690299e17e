// The base of a world's states.
#include "gameplay/worlds/states/WorldState.h"

#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/states/StateModule.h"

#include <algorithm>

namespace tally {

// Passes each event to the modules in list order, and runs the state's clock and camera. Both
// animate methods fill one set of movement fields through startScreenMovement, and doAnimStep
// advances them until the time is up. The loops walk myModules in place, so a module must not add
// to or remove from the list during a call. After finalize the list is empty and events reach no
// module.
WorldState::WorldState(World& world) : myWorld(world) {}

// Defined here, where StateModule is a complete type, because destroying the unique pointers needs
// its destructor.
WorldState::~WorldState() = default;

void WorldState::callWorldLongTap(const Gesture& gesture) {
    for (const auto& module : myModules) {
        module->callWorldLongTap(gesture);
    }
}

void WorldState::callWorldClick(const Gesture& gesture) {
    for (const auto& module : myModules) {
        module->callWorldClick(gesture);
    }
}

void WorldState::callWorldDoubleClick(const Gesture& gesture) {
    for (const auto& module : myModules) {
        module->callWorldDoubleClick(gesture);
    }
}

void WorldState::callWorldDown(const Gesture& gesture) {
    for (const auto& module : myModules) {
        module->callWorldDown(gesture);
    }
}

void WorldState::callWorldUp(const Gesture& gesture) {
    for (const auto& module : myModules) {
        module->callWorldUp(gesture);
    }
}

void WorldState::callWorldHover(const Gesture& gesture) {
    for (const auto& module : myModules) {
        module->callWorldHover(gesture);
    }
}

void WorldState::callWorldMove(const Gesture& gesture) {
    for (const auto& module : myModules) {
        module->callWorldMove(gesture);
    }
}

void WorldState::callWorldLeave() {
    for (const auto& module : myModules) {
        module->callWorldLeave();
    }
}

void WorldState::doAnimStep(double dt) {
    playTime += dt;
    // A long step gives one seldom update, never several.
    if (playTime >= lastSeldomActualizationTime + delayBetweenSeldomActualizations) {
        performSeldomActualization();
        // Set to the present time, not moved on by the delay, so late updates are not made up.
        // With steps of 0.06, updates fall at 0.12 and 0.24, not at 0.1 and 0.2.
        lastSeldomActualizationTime = playTime;
    }
    // The camera moves before the modules are stepped, so they work with this frame's view.
    if (isAnimatingScreenMovement) {
        stepScreenMovement(dt);
    }
    for (const auto& module : myModules) {
        module->doAnimStep(dt);
    }
}

void WorldState::performSeldomActualization() {
    for (const auto& module : myModules) {
        module->performSeldomActualization();
    }
}

void WorldState::initProps(const StateProps& props) {
    for (const auto& module : myModules) {
        module->initProps(props);
    }
}

// The state is marked inactive before its modules are told, and they are destroyed only after each
// has had its finalize call.
void WorldState::finalize() {
    isActive = false;
    for (const auto& module : myModules) {
        module->finalize();
    }
    myModules.clear();
}

bool WorldState::handleKeyboardEent(const KeyEvent& event) {
    for (const auto& module : myModules) {
        module->handleKeyboardEent(event);
    }
    // Module hooks return nothing, so a module cannot mark the key as handled; an override has to
    // do that.
    return false;
}

bool WorldState::handleMouseWheel(const WheelEvent& event) {
    for (const auto& module : myModules) {
        module->handleMouseWheel(event);
    }
    return false;
}

void WorldState::react2NewVisualizationScale() {
    for (const auto& module : myModules) {
        module->react2NewVisualizationScale();
    }
}

void WorldState::react2NewVisualizationCoords() {
    for (const auto& module : myModules) {
        module->react2NewVisualizationCoords();
    }
}

void WorldState::react2Resize() {
    for (const auto& module : myModules) {
        module->react2Resize();
    }
}

void WorldState::animateScreenMovement2ShowPointAtCenter(double worldX, double worldY, double duration) {
    startScreenMovement(CameraMode::centreWorldPoint, myWorld.visualization->getWorldPointAtScreenCenter(),
                        {worldX, worldY}, duration);
}

// Starts from the view's current position, so a call during another movement carries on from where
// the view stands.
void WorldState::animateScreenMovement2SetCoordsOfVisualization(double viewX, double viewY, double duration) {
    const auto& view = *myWorld.visualization;
    startScreenMovement(CameraMode::viewPosition, {view.x(), view.y()}, {viewX, viewY}, duration);
}

// Overwrites a movement in progress: there is one set of fields and no queue.
void WorldState::startScreenMovement(CameraMode mode, Point start, Point end, double duration) {
    animationMode = mode;
    ptOfScreenMovementStart = start;
    ptOfScreenMovementEnd = end;
    screenMovementTotalTime = duration;
    screenMovementElapsedTime = 0;
    isAnimatingScreenMovement = true;
}

void WorldState::stepScreenMovement(double dt) {
    screenMovementElapsedTime += dt;
    if (screenMovementElapsedTime >= screenMovementTotalTime) {
        // Only the flag drops here; the rest of this last step still runs, and with t clamped to 1
        // it puts the view exactly on the end point.
        isAnimatingScreenMovement = false;
    }
    // A move of no duration ends at once, at its end point.
    const double t =
        screenMovementTotalTime > 0 ? std::clamp(screenMovementElapsedTime / screenMovementTotalTime, 0.0, 1.0) : 1.0;
    // Speeds up over the first half and slows down over the second: t of 0.25 gives 0.125, 0.75
    // gives 0.875, and both branches meet at 0.5.
    const double eased = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    const Point at{ptOfScreenMovementStart.x + eased * (ptOfScreenMovementEnd.x - ptOfScreenMovementStart.x),
                   ptOfScreenMovementStart.y + eased * (ptOfScreenMovementEnd.y - ptOfScreenMovementStart.y)};
    auto& view = *myWorld.visualization;
    // The interpolated pair is a world point in one mode and the view's own position in the other,
    // so it must be applied by the mode it was started with.
    if (animationMode == CameraMode::centreWorldPoint) {
        view.showWorldPointAtScreenCenter(at.x, at.y);
    } else {
        view.setNewCoords(at.x, at.y);
    }
}

} // namespace tally
