// Making, stepping and removing the world's tutorials.
#include "gameplay/worlds/service/TutController.h"

#include "gameplay/visual/VisibleWorld.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldHUD.h"

#include <algorithm>

namespace tally {

// Holds the active tutorials and takes them from creation to removal. New ones go through adopt,
// which attaches them to a layer if given one and lists them; doAnimStep then steps them until
// wasPerformed is set. A multi-phased tutorial is adopted without a parent, so nothing here puts
// it on a layer.
std::shared_ptr<MultiPhasedTutSprite> TutController::createMultiPhasedTutor(std::vector<TutorialPhase> phases,
                                                                            std::vector<TutorialTest> nextTests,
                                                                            std::vector<TutorialTest> prevTests) {
    auto tutorial =
        std::make_shared<MultiPhasedTutSprite>(myWorld, std::move(phases), std::move(nextTests), std::move(prevTests));
    adopt(tutorial, nullptr);
    return tutorial;
}

void TutController::doAnimStep(double dt) {
    // The copied shared pointers keep the tutorials alive and the iteration valid while a step
    // changes activeTutorials.
    const auto stepped = activeTutorials;
    for (auto each = stepped.rbegin(); each != stepped.rend(); ++each) {
        const auto& tutorial = *each;
        if (std::ranges::find(activeTutorials, tutorial) == activeTutorials.end()) {
            continue;
        }
        tutorial->doAnimStep(dt);
        if (tutorial->wasPerformed) {
            // Off the screen first, then out of the list; the erase finds nothing if the
            // tutorial's step or removal has already cleared it.
            tutorial->getRemoved();
            std::erase(activeTutorials, tutorial);
        }
    }
}

void TutController::clear() {
    // Taken first, so that an overlay's removal that makes or clears tutorials finds a list of its own.
    auto leaving = std::exchange(activeTutorials, {});
    for (auto tutorial = leaving.rbegin(); tutorial != leaving.rend(); ++tutorial) {
        (*tutorial)->getRemoved();
    }
}

// Without a parent the overlay is still listed, so it is stepped and tested for completion like
// the others.
void TutController::adopt(const std::shared_ptr<TutorialSprite>& overlay,
                          const std::shared_ptr<DisplayContainer>& parent) {
    if (parent) {
        parent->addChild(overlay);
    }
    activeTutorials.push_back(overlay);
}

std::shared_ptr<DisplayContainer> TutController::worldTopLayer() const {
    if (!myWorld.visualization) {
        return nullptr;
    }
    // Layer ids count from 0, so the last one is numLayers - 1.
    return myWorld.visualization->getLayerOfId(VisibleWorld::numLayers - 1);
}

std::shared_ptr<DisplayContainer> TutController::hudLayer() const {
    return myWorld.hud ? myWorld.hud->parSpr : nullptr;
}

} // namespace tally
