// Running, pooling and animating an effect.
#include "gameplay/visual/SimplePooledEffect.h"

#include "gui/service/ImageModifier.h"

namespace tally {

// An effect alternates between a shown state and a pooled one, and the same object serves many
// showings. Starting it clears the pool flag, resets its clock, places it and makes it visible;
// stepping then advances the clock and whichever modifiers are animating. Returning it to the pool
// stops those modifiers and hides it, while the modifiers themselves stay owned by the effect for
// the next start.
SimplePooledEffect::SimplePooledEffect(EffectsController& controller) : myController(controller) {
    setTouchable(false);
}

// Defined here, where ImageModifier is a complete type, because the vector of unique_ptr cannot be
// destroyed with only the header's forward declaration.
SimplePooledEffect::~SimplePooledEffect() = default;

void SimplePooledEffect::doStep(double step) {
    timeExisting += step;
    for (const auto& modifier : imageModifiers) {
        if (modifier->isAnimating) {
            modifier->doAnimStep(step);
        }
    }
}

// No modifier is set running here, so one that back2Pool stopped stays still until other code
// starts it.
void SimplePooledEffect::startEffect(double startX, double startY, const EffectProps& /*props*/) {
    isInPool = false;
    timeExisting = 0;
    setPosition(startX, startY);
    setVisible(true);
}

void SimplePooledEffect::back2Pool() {
    for (const auto& modifier : imageModifiers) {
        modifier->isAnimating = false;
    }
    isInPool = true;
    setVisible(false);
}

ImageModifier& SimplePooledEffect::createImageModifier(const std::shared_ptr<DisplayObject>& object, double cycleLength,
                                                       bool relative) {
    return ImageModifier::addTo(imageModifiers, object, cycleLength, relative);
}

} // namespace tally
