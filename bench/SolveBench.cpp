// A run of solved tasks as a player plays them, thinking a while before each and opening the hints and the menu
// between: the pictures decoded at each solve and on each page. Decoding the full font takes some 20 ms, a dropped
// frame at the moment of success.
#include "Scenes.h"
#include "support/NumberGame.h"

#include <benchmark/benchmark.h>

namespace tally::bench {

namespace {

/// The desktop window's usual size, where the praise is drawn from the full font and the board's letters from its
/// half-size copy.
constexpr int windowWidth = 1280;
constexpr int windowHeight = 720;
constexpr int tasksInRun = 3;
/// Longer than the device keeps art that no picture draws.
constexpr Milliseconds thinking = 6000;

struct Decodings {
    int solve = 0;
    int pages = 0;
};

Decodings playTask(testing::NumberGame& play) {
    auto& game = play.game;
    Decodings decoded;
    game.advance(thinking);
    int before = game.device().decodings();
    play.tapLetters(toUtf16(play.world().gluedAnswers().back()));
    game.advance(1000);
    decoded.solve = game.device().decodings() - before;
    game.press("TXID_CAP_NEXT");
    before = game.device().decodings();
    for (const char* page : {"idea", "menu"}) {
        game.advance(thinking);
        game.press(page);
        game.advance(500);
        game.press("close");
    }
    decoded.pages = game.device().decodings() - before;
    return decoded;
}

void RunOfSolves(benchmark::State& state) {
    for (auto _ : state) {
        testing::NumberGame play({.width = windowWidth, .height = windowHeight});
        play.start();
        const Decodings first = playTask(play);
        Decodings later;
        for (int task = 1; task < tasksInRun; ++task) {
            const Decodings decoded = playTask(play);
            later.solve += decoded.solve;
            later.pages += decoded.pages;
        }
        state.counters["decodings_first_solve"] = first.solve;
        state.counters["decodings_first_pages"] = first.pages;
        state.counters["decodings_later_solves"] = later.solve;
        state.counters["decodings_later_pages"] = later.pages;
    }
}

} // namespace

BENCHMARK(RunOfSolves)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace tally::bench
