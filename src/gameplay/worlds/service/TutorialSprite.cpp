// The life, animation cycle and completion test of a tutorial overlay.
#include "gameplay/worlds/service/TutorialSprite.h"

#include "gameplay/basics/BasicGameObject.h"

#include <cmath>

namespace tally {

TutorialSprite::TutorialSprite(World& world, std::weak_ptr<BasicGameObject> object, TutorialTest test)
    : completionFunction(std::move(test)),
      myObject(std::move(object)),
      myWorld(world),
      pointsAtObject(!myObject.expired()) {
    setTouchable(false);
}

void TutorialSprite::doAnimStep(double dt) {
    lifeTime += dt;
    lambda = cycleLength > 0 ? std::fmod(lifeTime, cycleLength) / cycleLength : 0;
    // One test a step at most: after a long step the missed ones follow on the next steps.
    if (lifeTime >= nextCheckTime) {
        nextCheckTime += 1;
        checkCompletionFunction();
    }
}

void TutorialSprite::checkCompletionFunction() {
    if (completionFunction && completionFunction()) {
        wasPerformed = true;
    }
    if (!wasPerformed && pointedObjectIsGone()) {
        wasPerformed = true;
    }
}

void TutorialSprite::getRemoved() {
    removeFromParent();
}

bool TutorialSprite::pointedObjectIsGone() const {
    if (!pointsAtObject) {
        return false;
    }
    const auto object = myObject.lock();
    return !object || object->isQueued4Removeal;
}

} // namespace tally
