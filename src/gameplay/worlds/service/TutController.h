// The world's active tutorials: made on the world view or the HUD, stepped on real time, removed once done.
#pragma once

#include "gameplay/worlds/service/MultiPhasedTutSprite.h"
#include "gameplay/worlds/service/TutorialSprite.h"

#include <memory>
#include <utility>
#include <vector>

namespace tally {

class BasicGameObject;
class DisplayContainer;
class World;

/// A test, a phase function or a tutorial's own step may make or end tutorials, or clear them all, while the
/// list is being stepped; the step goes over the tutorials that were active when it began and passes over the
/// ones that have left since.
class TutController final {
public:
    explicit TutController(World& world) : myWorld(world) {}

    /// An overlay of the class on the top layer of the world view, pointing at the object (or at none). Extra
    /// arguments go to the overlay's constructor after the world, the object and the test.
    template <typename Overlay = TutorialSprite, typename... Extra>
    std::shared_ptr<Overlay> createTutor(std::weak_ptr<BasicGameObject> object, TutorialTest test, Extra&&... extra) {
        auto overlay =
            std::make_shared<Overlay>(myWorld, std::move(object), std::move(test), std::forward<Extra>(extra)...);
        adopt(overlay, worldTopLayer());
        return overlay;
    }

    /// An overlay of the class on the HUD.
    template <typename Overlay = TutorialSprite, typename... Extra>
    std::shared_ptr<Overlay> createTutorOnHUD(TutorialTest test, Extra&&... extra) {
        auto overlay = std::make_shared<Overlay>(myWorld, std::weak_ptr<BasicGameObject>(), std::move(test),
                                                 std::forward<Extra>(extra)...);
        adopt(overlay, hudLayer());
        return overlay;
    }

    /// A tutorial that shows phase 0 at once; previous tests may be left empty for phases without a way back.
    std::shared_ptr<MultiPhasedTutSprite> createMultiPhasedTutor(std::vector<TutorialPhase> phases,
                                                                 std::vector<TutorialTest> nextTests,
                                                                 std::vector<TutorialTest> prevTests = {});

    /// Steps the tutorials from the last made to the first and removes each one that is done.
    void doAnimStep(double dt);
    [[nodiscard]] bool hasActiveTutorial() const { return !activeTutorials.empty(); }
    /// Takes every tutorial off the screen, the last made first, and forgets them.
    void clear();

    [[nodiscard]] const std::vector<std::shared_ptr<TutorialSprite>>& tutorials() const { return activeTutorials; }

private:
    void adopt(const std::shared_ptr<TutorialSprite>& overlay, const std::shared_ptr<DisplayContainer>& parent);
    [[nodiscard]] std::shared_ptr<DisplayContainer> worldTopLayer() const;
    [[nodiscard]] std::shared_ptr<DisplayContainer> hudLayer() const;

    World& myWorld;
    std::vector<std::shared_ptr<TutorialSprite>> activeTutorials;
};

} // namespace tally
