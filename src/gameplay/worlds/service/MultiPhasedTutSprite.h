// A tutorial that runs through phases, each with its own overlay, moving on or back by the phase's tests.
#pragma once

#include "gameplay/worlds/service/TutorialSprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tally {

/// Makes a phase's overlay, or none for a phase without one. An overlay made through the tutorial controller is
/// stepped and removed by it.
using TutorialPhase = std::function<std::shared_ptr<TutorialSprite>()>;

class MultiPhasedTutSprite : public TutorialSprite {
public:
    /// Shows phase 0 at once. A phase without a previous test (an empty function) has no way back.
    MultiPhasedTutSprite(World& world, std::vector<TutorialPhase> phases, std::vector<TutorialTest> nextTests,
                         std::vector<TutorialTest> prevTests);

    /// The next test runs first and wins when both would pass; phase 0 never goes back.
    void checkCompletionFunction() override;

    std::int32_t currentPhase = 0;
    std::int32_t numPhases = 0;
    std::vector<TutorialPhase> phasesFunctions;
    std::vector<TutorialTest> nextCheckFunctions;
    std::vector<TutorialTest> prevCheckFunctions;
    std::shared_ptr<TutorialSprite> currentSubTut;

private:
    void moveToPhase(std::int32_t phase);
    [[nodiscard]] static bool passes(const std::vector<TutorialTest>& tests, std::int32_t phase);
};

} // namespace tally
