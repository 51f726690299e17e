// The phase changes of a multi-phase tutorial.
#include "gameplay/worlds/service/MultiPhasedTutSprite.h"

namespace tally {

// Runs a tutorial as a numbered run of phases, where one index picks the phase's overlay maker and
// its forward and backward tests. A call of checkCompletionFunction tests the current phase and
// makes at most one move; moveToPhase then swaps the overlay held in currentSubTut. The lists may
// differ in length, since a missing entry counts as a failed test or a phase without an overlay.
// With no phases the tutorial is finished on construction.
MultiPhasedTutSprite::MultiPhasedTutSprite(World& world, std::vector<TutorialPhase> phases,
                                           std::vector<TutorialTest> nextTests, std::vector<TutorialTest> prevTests)
    : TutorialSprite(world, {}, {}),
      numPhases(static_cast<std::int32_t>(phases.size())),
      phasesFunctions(std::move(phases)),
      nextCheckFunctions(std::move(nextTests)),
      prevCheckFunctions(std::move(prevTests)) {
    if (numPhases == 0) {
        wasPerformed = true;
        return;
    }
    moveToPhase(0);
}

void MultiPhasedTutSprite::checkCompletionFunction() {
    if (wasPerformed) {
        return;
    }
    // The phase is remembered first: a test or a phase function may be what changes the tutorial.
    const std::int32_t phase = currentPhase;
    if (passes(nextCheckFunctions, phase)) {
        // The flag is set before the pointer is dropped, so that another holder of the overlay can
        // see that it is over.
        if (currentSubTut) {
            currentSubTut->wasPerformed = true;
        }
        if (phase + 1 >= numPhases) {
            currentSubTut.reset();
            currentPhase = numPhases;
            wasPerformed = true;
            return;
        }
        moveToPhase(phase + 1);
    } else if (phase > 0 && passes(prevCheckFunctions, phase)) {
        if (currentSubTut) {
            currentSubTut->wasPerformed = true;
        }
        moveToPhase(phase - 1);
    }
}

void MultiPhasedTutSprite::moveToPhase(std::int32_t phase) {
    // The index changes before the phase function runs, so a function that reads currentPhase sees
    // the new phase.
    currentPhase = phase;
    currentSubTut.reset();
    const auto index = static_cast<std::size_t>(phase);
    if (index < phasesFunctions.size() && phasesFunctions[index]) {
        currentSubTut = phasesFunctions[index]();
    }
}

bool MultiPhasedTutSprite::passes(const std::vector<TutorialTest>& tests, std::int32_t phase) {
    const auto index = static_cast<std::size_t>(phase);
    return index < tests.size() && tests[index] && tests[index]();
}

} // namespace tally
