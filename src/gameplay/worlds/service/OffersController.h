// The world's timed offers, stepped on real time; the first offer of this game never comes due.
#pragma once

namespace tally {

class World;

class OffersController final {
public:
    explicit OffersController(World& world) : myWorld(world) {}

    void doStep(double /*dt*/) {}
    void clear() {}

private:
    [[maybe_unused]] World& myWorld;
};

} // namespace tally
