// The hidden tap-sequence detector: watches the first finger's presses and tells the world when a sequence of
// presses in the screen's edge strips is complete.
#pragma once

#include "gameplay/controllers/CheatSequence.h"

#include <vector>

namespace tally {

class TouchController;
class TouchInfo;

class CheatController final {
public:
    explicit CheatController(TouchController& controller);

    /// Takes the zones to the present game size.
    void react2Resize();
    void checkCheat(const TouchInfo& first, const TouchInfo& second);

    std::vector<CheatSequence> cheats;

private:
    TouchController& controller;
};

} // namespace tally
