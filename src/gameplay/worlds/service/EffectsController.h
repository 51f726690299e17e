// The world's pool of one-shot visual effects, shown at a world point in the world or on the HUD and stepped on
// in-game time.
#pragma once

#include "gameplay/visual/SimplePooledEffect.h"

#include <memory>
#include <vector>

namespace tally {

class World;

/// Effects are never disposed while the world lives: the pool grows to the most effects of one class that run
/// at once.
class EffectsController final {
public:
    explicit EffectsController(World& world) : myWorld(world) {}

    /// Steps the running effects; one made during the pass waits for the next step.
    void doStep(double ingameDt);
    /// Starts a free effect of the class, or a new one, on top of the view's last layer, or on the HUD at the
    /// point's place on the screen. The point is taken in whole units.
    void showEffect(double worldX, double worldY, const EffectClass& cls, const EffectProps& props = {},
                    bool onScreenNotWorld = false);
    /// Sends every running effect back to its pool.
    void clear();

    [[nodiscard]] const std::vector<std::shared_ptr<SimplePooledEffect>>& effects() const { return expls; }

private:
    World& myWorld;
    std::vector<std::shared_ptr<SimplePooledEffect>> expls;
};

} // namespace tally
