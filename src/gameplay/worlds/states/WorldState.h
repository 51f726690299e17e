// The base of a world's states: it receives the first finger's gestures, the keys and the wheel that nothing
// else handled, the view's changes and the frame step, and passes each to its modules.
#pragma once

#include "gameplay/worlds/states/Gesture.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tally {

class StateModule;
class World;
struct KeyEvent;
struct WheelEvent;

/// A state lives from its construction by the world's startState to its finalize; the world then drops it.
/// Every override calls the base first, which passes the call to the modules.
class WorldState {
public:
    explicit WorldState(World& world);
    virtual ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    virtual void callWorldLongTap(const Gesture& gesture);
    virtual void callWorldClick(const Gesture& gesture);
    virtual void callWorldDoubleClick(const Gesture& gesture);
    virtual void callWorldDown(const Gesture& gesture);
    virtual void callWorldUp(const Gesture& gesture);
    virtual void callWorldHover(const Gesture& gesture);
    virtual void callWorldMove(const Gesture& gesture);
    virtual void callWorldLeave();
    /// The play clock, at most one seldom update, the camera move, then the modules.
    virtual void doAnimStep(double dt);
    virtual void initProps(const StateProps& props);
    virtual void finalize();
    /// Offers the key to the modules; the base never handles it.
    virtual bool handleKeyboardEent(const KeyEvent& event);
    virtual bool handleMouseWheel(const WheelEvent& event);
    virtual void react2NewVisualizationScale();
    virtual void react2NewVisualizationCoords();
    /// Eases the camera so that the world point ends at the screen centre.
    virtual void animateScreenMovement2ShowPointAtCenter(double worldX, double worldY, double duration = 1);
    /// Eases the view's own position to the given one.
    virtual void animateScreenMovement2SetCoordsOfVisualization(double viewX, double viewY, double duration = 1);
    virtual void react2Resize();

    [[nodiscard]] double getPlayTime() const { return playTime; }
    [[nodiscard]] bool isMovingScreen() const { return isAnimatingScreenMovement; }

    bool isActive = true;
    bool canBAutoSaved = true;

protected:
    virtual void performSeldomActualization();

    World& myWorld;
    /// Owned by the state and asked in order; no base operation adds one.
    std::vector<std::unique_ptr<StateModule>> myModules;

private:
    enum class CameraMode { centreWorldPoint, viewPosition };

    void startScreenMovement(CameraMode mode, Point start, Point end, double duration);
    void stepScreenMovement(double dt);

    double lastSeldomActualizationTime = 0;
    double delayBetweenSeldomActualizations = 0.1;
    double playTime = 0;
    bool isAnimatingScreenMovement = false;
    CameraMode animationMode = CameraMode::centreWorldPoint;
    Point ptOfScreenMovementStart;
    Point ptOfScreenMovementEnd;
    double screenMovementTotalTime = 1;
    double screenMovementElapsedTime = 0;
};

} // namespace tally
