// A plug-in of a world state: it hears everything that its state hears.
#pragma once

#include "gameplay/worlds/states/Gesture.h"

namespace tally {

class WorldState;
struct KeyEvent;
struct WheelEvent;

/// Every hook is empty; a module fills the ones it needs. Its key and wheel hooks give no result.
class StateModule {
public:
    explicit StateModule(WorldState& state) : myState(state) {}
    virtual ~StateModule() = default;
    StateModule(const StateModule&) = delete;
    StateModule& operator=(const StateModule&) = delete;

    virtual void callWorldLongTap(const Gesture& /*gesture*/) {}
    virtual void callWorldClick(const Gesture& /*gesture*/) {}
    virtual void callWorldDoubleClick(const Gesture& /*gesture*/) {}
    virtual void callWorldDown(const Gesture& /*gesture*/) {}
    virtual void callWorldUp(const Gesture& /*gesture*/) {}
    virtual void callWorldHover(const Gesture& /*gesture*/) {}
    virtual void callWorldMove(const Gesture& /*gesture*/) {}
    virtual void callWorldLeave() {}
    virtual void doAnimStep(double /*dt*/) {}
    virtual void performSeldomActualization() {}
    virtual void initProps(const StateProps& /*props*/) {}
    virtual void finalize() {}
    virtual void handleKeyboardEent(const KeyEvent& /*event*/) {}
    virtual void handleMouseWheel(const WheelEvent& /*event*/) {}
    virtual void react2NewVisualizationScale() {}
    virtual void react2NewVisualizationCoords() {}
    virtual void react2Resize() {}

protected:
    WorldState& myState;
};

} // namespace tally
