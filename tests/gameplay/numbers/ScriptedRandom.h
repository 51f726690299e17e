// A random source that gives the draws a test asks for, so that every branch of a choice can be reached.
#pragma once

#include "platform/loop/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace tally {

/// Repeats its draws in a cycle; one draw makes every choice land in the same place.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> draws) : Random(0), draws(std::move(draws)) {}
    explicit ScriptedRandom(double draw) : ScriptedRandom(std::vector<double>{draw}) {}

    double next() override { return draws[taken++ % draws.size()]; }

private:
    std::vector<double> draws;
    std::size_t taken = 0;
};

} // namespace tally
