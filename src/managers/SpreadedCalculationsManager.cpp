// Queueing and slicing a world's spread calculations.
#include "managers/SpreadedCalculationsManager.h"

#include "gameplay/worlds/World.h"
#include "gameplay/worlds/WorldEnvironment.h"
#include "platform/loop/Clock.h"

namespace tally {

// Starts a fresh batch of jobs, which later frames take from the front of one queue until a time
// slice is used up. Jobs registered before the start line up at the back; those a running job adds
// go ahead of the remaining ones, so its follow-up work finishes first. The two counts feed the
// world's gauge, and the world is told to continue once the queue is empty.
void SpreadedCalculationsManager::prepare2RegisterFunctions() {
    isRunning = false;
    funcsAndArgs.clear();
    numProcessed = 0;
    numAdded = 0;
    world.showSpreadedCalculationsStart();
}

void SpreadedCalculationsManager::registerFunction(std::string code, std::function<void()> func) {
    ++numAdded;
    SpreadedJob job{.code = std::move(code), .func = std::move(func)};
    // Collecting wins over running. If a job registers A then B, the queue becomes B, A, rest;
    // collected, it becomes A, B, rest once finalized. Collected jobs count as added at once.
    if (isRegisteringUnfoldingFunctions) {
        arOfUnfoldingFunctions2Register.push_back(std::move(job));
    } else if (isRunning) {
        funcsAndArgs.push_front(std::move(job));
    } else {
        funcsAndArgs.push_back(std::move(job));
    }
}

void SpreadedCalculationsManager::prepare2RegisterUnfoldingFunctions() {
    arOfUnfoldingFunctions2Register.clear();
    isRegisteringUnfoldingFunctions = true;
}

void SpreadedCalculationsManager::finalize2RegisterUnfoldingFunctions() {
    funcsAndArgs.insert(funcsAndArgs.begin(), std::make_move_iterator(arOfUnfoldingFunctions2Register.begin()),
                        std::make_move_iterator(arOfUnfoldingFunctions2Register.end()));
    arOfUnfoldingFunctions2Register.clear();
    isRegisteringUnfoldingFunctions = false;
}

void SpreadedCalculationsManager::doCalculationsOnFrame() {
    const Clock& clock = WorldEnvironment::get().clock();
    Milliseconds spent = 0;
    // Time is checked only between jobs, so jobs of 12 ms each stop after the third, at 36 ms, and
    // one long job overruns the slice.
    while (!funcsAndArgs.empty() && spent < sliceMilliseconds) {
        // Taken off first: the job may register jobs in front of the queue or stop it.
        const SpreadedJob job = std::move(funcsAndArgs.front());
        funcsAndArgs.pop_front();
        ++numProcessed;
        const Milliseconds started = clock.now();
        if (job.func) {
            job.func();
        }
        spent += clock.now() - started;
    }
    world.showSpreadedCalculationsProgress(numProcessed, numAdded);
    // Also true when a job has stopped the calculations, or when the queue was empty on entry; the
    // world is told to continue then too.
    if (funcsAndArgs.empty()) {
        world.showSpreadedCalculationsEnd();
        world.continueAfterSpreadedCalculation();
    }
}

void SpreadedCalculationsManager::stopAllCalculations() {
    isRunning = false;
    funcsAndArgs.clear();
}

} // namespace tally
