// The framework's default state.
#include "gameplay/worlds/states/NormalState.h"

#include "StageSizeManager.h"
#include "gameplay/controllers/TouchController.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "gameplay/worlds/WorldHUD.h"
#include "platform/device/Input.h"

#include <cmath>

namespace tally {
namespace {

// Adds zooming and HUD switching to the base state. Keys and wheel go to the base, and so to the
// modules, before this state reacts. Both inputs end in TouchController::scaleViewAround, which
// takes its fixed point in game units: keys use the screen centre, the wheel the pointer.
constexpr int keyZoomOut = KeyCode::letterA + 'Z' - 'A';
// Letters are counted on from letterA: 'X' - 'A' is 23, so this is letterA + 23.
constexpr int keyZoomIn = KeyCode::letterA + 'X' - 'A';
constexpr int keyHideHud = KeyCode::letterA + 'C' - 'A';
constexpr int keyShowHud = KeyCode::letterA + 'V' - 'A';
constexpr double keyZoomOutFactor = 0.95;
// Not the exact inverse of zooming out: one press each way leaves 0.95 * 1.05 = 0.9975 of the
// scale.
constexpr double keyZoomInFactor = 1.05;
/// Smaller turns come from touchpads that scroll in tiny steps.
constexpr double smallestZoomingWheelTurn = 3;
constexpr double wheelZoomOutFactor = 0.9;
constexpr double wheelZoomInFactor = 1.1;

} // namespace

void NormalState::callWorldMove(const Gesture& gesture) {
    WorldState::callWorldMove(gesture);
}

bool NormalState::handleKeyboardEent(const KeyEvent& event) {
    // The base runs first, so the modules hear the key in any case; a true from it would skip the
    // reaction here.
    return WorldState::handleKeyboardEent(event) || reactToKeyCode(event.keyCode);
}

bool NormalState::handleMouseWheel(const WheelEvent& event) {
    const bool handled = WorldState::handleMouseWheel(event);
    reactToWheel(event.delta, event.position);
    // Returns the base's answer alone, whether or not the view was zoomed.
    return handled;
}

bool NormalState::reactToKeyCode(int keyCode) {
    const auto& sizes = WorldEnvironment::get().sizes();
    const double centreX = sizes.gameWidth / 2.0;
    const double centreY = sizes.gameHeight / 2.0;
    switch (keyCode) {
    case keyZoomOut:
        TouchController::scaleViewAround(*myWorld.visualization, keyZoomOutFactor, centreX, centreY);
        return true;
    case keyZoomIn:
        TouchController::scaleViewAround(*myWorld.visualization, keyZoomInFactor, centreX, centreY);
        return true;
    case keyHideHud:
        myWorld.hud->hideAll();
        return true;
    case keyShowHud:
        myWorld.hud->showAll();
        return true;
    default:
        return false;
    }
}

void NormalState::reactToWheel(double delta, Point pointerPixels) {
    // The absolute value makes the threshold hold for both directions: -2 is ignored, -3 zooms
    // out.
    if (std::abs(delta) < smallestZoomingWheelTurn) {
        return;
    }
    const auto& sizes = WorldEnvironment::get().sizes();
    // A window shrunk to nothing has no pointer position to zoom about.
    if (sizes.screenW <= 0 || sizes.screenH <= 0) {
        return;
    }
    // Converts pixels to game units: with a game width of 800 on a screen of 1600 pixels, pixel
    // 400 becomes 200.
    const double x = sizes.gameWidth * pointerPixels.x / sizes.screenW;
    const double y = sizes.gameHeight * pointerPixels.y / sizes.screenH;
    TouchController::scaleViewAround(*myWorld.visualization, delta < 0 ? wheelZoomOutFactor : wheelZoomInFactor, x, y);
}

} // namespace tally
