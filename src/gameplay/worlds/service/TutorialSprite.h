// An overlay that stays on the world view or the HUD until its completion test passes.
#pragma once

#include "platform/display/DisplayContainer.h"

#include <functional>
#include <memory>

namespace tally {

class BasicGameObject;
class World;

/// A tutorial's completion test; the object and arguments it is called with are captured in it.
using TutorialTest = std::function<bool()>;

/// Draws nothing itself: a game derives the overlays that it shows and draws them by `lambda`. Touches pass
/// through it to whatever lies beneath.
class TutorialSprite : public DisplayContainer {
public:
    TutorialSprite(World& world, std::weak_ptr<BasicGameObject> object, TutorialTest test);

    /// Ages the overlay and runs its completion test once a second of its life, the first at once.
    virtual void doAnimStep(double dt);
    virtual void checkCompletionFunction();
    /// Takes the overlay off the screen.
    virtual void getRemoved();

    TutorialTest completionFunction;
    /// The world object that the tutorial points at; a tutorial outlives neither its removal nor its end.
    std::weak_ptr<BasicGameObject> myObject;
    World& myWorld;
    bool wasPerformed = false;
    double lifeTime = 0;
    double cycleLength = 1;
    /// The position in the animation cycle, from 0 up to but not reaching 1.
    double lambda = 0;

private:
    bool pointedObjectIsGone() const;

    bool pointsAtObject = false;
    double nextCheckTime = 0;
};

} // namespace tally
