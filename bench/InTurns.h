// Times the game's way of doing a job and the bare way in turns, so that both meet the same machine.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>

namespace tally::bench {

/// Each iteration runs both once. The fastest run of each is kept, since other programs on the machine only ever add
/// time, and their ratio is reported beside them in milliseconds. `tidy`, when given, runs untimed after each turn.
inline void timeInTurns(benchmark::State& state, const std::function<void()>& game, const std::function<void()>& bare,
                        const std::function<void()>& tidy = {}) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const std::function<void()>& job) {
        const auto start = Clock::now();
        job();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double fastestGame = std::numeric_limits<double>::infinity();
    double fastestBare = fastestGame;
    for (auto _ : state) {
        fastestGame = std::min(fastestGame, timed(game));
        fastestBare = std::min(fastestBare, timed(bare));
        if (tidy) {
            state.PauseTiming();
            tidy();
            state.ResumeTiming();
        }
    }
    state.counters["game_ms"] = fastestGame;
    state.counters["bare_ms"] = fastestBare;
    state.counters["ratio"] = fastestGame / fastestBare;
}

} // namespace tally::bench
