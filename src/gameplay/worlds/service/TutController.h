// The world's tutorials, stepped on real time; no tutorial is registered in this game.
#pragma once

namespace tally {

class World;

class TutController final {
public:
    explicit TutController(World& world) : myWorld(world) {}

    void doAnimStep(double /*dt*/) {}
    void clear() {}
    [[nodiscard]] bool isTutorialActive() const { return false; }

private:
    [[maybe_unused]] World& myWorld;
};

} // namespace tally
