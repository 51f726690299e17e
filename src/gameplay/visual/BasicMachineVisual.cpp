// Stepping and addressing the animators of a machine visual.
#include "gameplay/visual/BasicMachineVisual.h"

#include "gui/service/ImageModifier.h"

namespace tally {

// Drives a set of owned animators by index and passes each time step on to other visuals. The
// calls that take an id go through getAnimOfId and do nothing when it finds no animator. Embedded
// visuals are held weakly, so their owner decides how long they live.
BasicMachineVisual::BasicMachineVisual(double x, double y) {
    setPosition(x, y);
    setTouchGroup(true);
}

// Defined here, where ImageModifier is a complete type; the header only declares it, and the
// unique pointers need the full type to delete it.
BasicMachineVisual::~BasicMachineVisual() = default;

void BasicMachineVisual::doAnimStep(double dt) {
    for (const auto& modifier : imageModifiers) {
        if (modifier->isAnimating) {
            modifier->doAnimStep(dt);
        }
    }
    for (const auto& embedded : embeddedVisuals) {
        // An embedded visual that has been destroyed is skipped; its empty entry stays in the
        // list.
        if (const auto visual = embedded.lock()) {
            visual->doAnimStep(dt);
        }
    }
}

// Adds to the stepping only, not to the display list. A visual embedded twice is stepped twice per
// call, and a ring of embedded visuals would recurse without end.
void BasicMachineVisual::embedVisual(const std::shared_ptr<BasicMachineVisual>& visual) {
    embeddedVisuals.push_back(visual);
}

ImageModifier* BasicMachineVisual::getAnimOfId(int id) const {
    // With three animators the ids 0 to 2 pass. The negative test must come before the cast, which
    // would turn -1 into a huge index.
    if (id < 0 || id >= static_cast<int>(imageModifiers.size())) {
        return nullptr;
    }
    return imageModifiers[static_cast<std::size_t>(id)].get();
}

void BasicMachineVisual::setAnimLength(int id, double length) {
    if (auto* modifier = getAnimOfId(id)) {
        modifier->setCycle(0, length);
    }
}

void BasicMachineVisual::setAnimLambda(int id, double fraction) {
    if (auto* modifier = getAnimOfId(id)) {
        modifier->setLambdaDirectly(fraction);
    }
}

void BasicMachineVisual::interpolateAnimLambda(int id, double fraction, double share) {
    if (auto* modifier = getAnimOfId(id)) {
        modifier->interpolate2Lambda(fraction, share);
    }
}

void BasicMachineVisual::runAnimId(int id, int cycles, double phase) {
    if (auto* modifier = getAnimOfId(id)) {
        modifier->startAnimation(cycles, phase);
    }
}

void BasicMachineVisual::stopAnimId(int id) {
    if (auto* modifier = getAnimOfId(id)) {
        modifier->pauseAnimation();
    }
}

ImageModifier& BasicMachineVisual::createImageModifier(const std::shared_ptr<DisplayObject>& object, double cycleLength,
                                                       bool relative) {
    return ImageModifier::addTo(imageModifiers, object, cycleLength, relative);
}

} // namespace tally
