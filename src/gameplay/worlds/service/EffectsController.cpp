// Reusing, placing and stepping the world's effects.
#include "gameplay/worlds/service/EffectsController.h"

#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"
#include "platform/display/DisplayContainer.h"

#include <cmath>

namespace tally {

// Effects live in one list and are reused by class: showEffect takes an idle one or has the class
// create one, attaches it to a container and starts it, doStep advances those outside the pool,
// and clear sends them back. Nothing is erased from the list here, so the count read before the
// loop stays a valid bound while a step appends.
void EffectsController::doStep(double ingameDt) {
    const std::size_t count = expls.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy: a step may end the world's effects or make new ones, which moves the list.
        const auto effect = expls[index];
        if (!effect->isInPool) {
            effect->doStep(ingameDt);
        }
    }
}

void EffectsController::showEffect(double worldX, double worldY, const EffectClass& cls, const EffectProps& props,
                                   bool onScreenNotWorld) {
    double placeX = std::trunc(worldX);
    double placeY = std::trunc(worldY);
    std::shared_ptr<SimplePooledEffect> effect;
    for (const auto& pooled : expls) {
        if (pooled->isInPool && pooled->myClass == cls.typeKey) {
            effect = pooled;
            break;
        }
    }
    if (!effect) {
        if (!cls.create) {
            return;
        }
        effect = cls.create(*this);
        // The search above compares this key, so it must be set for the effect to be found again
        // once it is idle.
        effect->myClass = cls.typeKey;
        expls.push_back(effect);
    }
    std::shared_ptr<DisplayContainer> container;
    if (onScreenNotWorld) {
        container = myWorld.hud->parSpr;
        // The position must change together with the container: the HUD takes screen coordinates,
        // and the conversion can bring back a fraction.
        placeX = std::trunc(myWorld.visualization->wrlX2Screen(placeX));
        placeY = std::trunc(myWorld.visualization->wrlY2Screen(placeY));
    } else {
        container = myWorld.visualization->getLayerOfId(VisibleWorld::numLayers - 1);
    }
    if (container) {
        container->addChild(effect);
    }
    effect->startEffect(placeX, placeY, props);
}

void EffectsController::clear() {
    for (const auto& effect : expls) {
        if (!effect->isInPool) {
            effect->back2Pool();
        }
    }
}

} // namespace tally
