// The world's pooled effects, stepped on in-game time; no flow of this game shows one.
#pragma once

namespace tally {

class World;

class EffectsController final {
public:
    explicit EffectsController(World& world) : myWorld(world) {}

    void doStep(double /*ingameDt*/) {}
    /// Sends every running effect back to its pool.
    void clear() {}

private:
    [[maybe_unused]] World& myWorld;
};

} // namespace tally
