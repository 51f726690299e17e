// A world's queue of long computations cut into small jobs, run about 30 ms a frame behind a progress gauge.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tally {

class World;

/// One piece of a long computation; the code only labels it.
struct SpreadedJob {
    std::string code;
    std::function<void()> func;
};

/// Use: prepare2RegisterFunctions, registerFunction as often as needed, start2PerformFunctions, then
/// doCalculationsOnFrame once a frame until the queue is empty. A running job may register more: each goes to the
/// front, so several run in reverse order unless they are collected between prepare2RegisterUnfoldingFunctions and
/// finalize2RegisterUnfoldingFunctions, which keeps their order.
class SpreadedCalculationsManager {
public:
    /// A slice runs jobs until they have taken this long, and at least one.
    static constexpr std::int64_t sliceMilliseconds = 30;

    explicit SpreadedCalculationsManager(World& world) : world(world) {}

    /// Empties the queue and the counts and shows the gauge at 0.
    void prepare2RegisterFunctions();
    void registerFunction(std::string code, std::function<void()> func);
    void start2PerformFunctions() { isRunning = true; }
    void prepare2RegisterUnfoldingFunctions();
    void finalize2RegisterUnfoldingFunctions();
    /// One slice, then the gauge; the queue's end hides the gauge and lets the world go on.
    void doCalculationsOnFrame();
    [[nodiscard]] bool hasSomething2Do() const { return !funcsAndArgs.empty(); }
    /// Drops the queue; the counts and the gauge stay.
    void stopAllCalculations();

    [[nodiscard]] bool running() const { return isRunning; }
    [[nodiscard]] std::int32_t processed() const { return numProcessed; }
    [[nodiscard]] std::int32_t added() const { return numAdded; }

private:
    World& world;
    std::deque<SpreadedJob> funcsAndArgs;
    bool isRunning = false;
    std::vector<SpreadedJob> arOfUnfoldingFunctions2Register;
    bool isRegisteringUnfoldingFunctions = false;
    std::int32_t numProcessed = 0;
    std::int32_t numAdded = 0;
};

} // namespace tally
