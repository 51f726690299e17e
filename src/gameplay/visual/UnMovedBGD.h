// The base of backgrounds that stay put while the world view moves, but hear of each of its moves.
#pragma once

#include "platform/display/DisplayContainer.h"

namespace tally {

class World;

class UnMovedBGD : public DisplayContainer {
public:
    explicit UnMovedBGD(World& world) : myWorld(world) {}

    virtual void react2ParallaxAndScale(double /*xFraction*/, double /*yFraction*/, double /*scaleFraction*/) {}
    /// The view's position and scale after it has moved.
    virtual void react2NewVisPos(double /*viewX*/, double /*viewY*/, double /*viewScale*/) {}

protected:
    World& myWorld;
};

} // namespace tally
