// Heap allocations of steady frames: a page that stands still, and the board while a token is dragged across it.
#include "Scenes.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace tally::bench {

namespace {

constexpr int framesPerIteration = 60;

void reportAllocations(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * framesPerIteration);
}

void StillStartPageAllocations(benchmark::State& state) {
    const auto game = startPage();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const testing::AllocationCounter counter;
        for (int frame = 0; frame < framesPerIteration; ++frame) {
            runFrame(*game, frame);
        }
        allocations += counter.allocations();
    }
    reportAllocations(state, allocations);
}

/// A finger takes a token and goes to and fro above the board; the number world's drag state moves the token after
/// it, so every frame draws anew.
void DragOnBoardAllocations(benchmark::State& state) {
    BoardScene scene;
    auto& game = scene.game();
    // The last token is drawn last, so it lies on top of its stack where the finger takes it.
    const auto token = scene.board().letterTokens().back();
    const Rect box = token->bounds(&game.device().display().stage());
    const Point grip{box.x + box.width / 2, box.y + box.height / 2};
    const Point home{token->x(), token->y()};
    const auto pixels = [&](double step) {
        return game.device().display().stageToPixels({grip.x + step, grip.y - 200});
    };
    // The press and the first move change the world's state; the frames after them are the steady ones.
    game.device().press(game.device().display().stageToPixels(grip));
    runFrame(game, 0);
    game.device().move(pixels(0));
    runFrame(game, 1);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const testing::AllocationCounter counter;
        for (int frame = 0; frame < framesPerIteration; ++frame) {
            const double step = 10.0 * (frame < framesPerIteration / 2 ? frame : framesPerIteration - frame);
            game.device().move(pixels(step));
            runFrame(game, frame);
        }
        allocations += counter.allocations();
    }
    state.counters["token_moved"] = token->x() != home.x || token->y() != home.y;
    game.device().release(pixels(0));
    reportAllocations(state, allocations);
}

} // namespace

// Twenty seconds of game time, less than the save period: the save tick is measured on its own.
BENCHMARK(StillStartPageAllocations)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(DragOnBoardAllocations)->Unit(benchmark::kMicrosecond);

} // namespace tally::bench
