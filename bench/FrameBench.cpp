// A whole frame of the game's drawing against bare SDL submitting the same vertices on the same kind of renderer.
#include "BareLoop.h"
#include "InTurns.h"
#include "RecordingBackend.h"
#include "Scenes.h"
#include "platform/display/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tally::bench {

namespace {

/// Draws the stage of a running game through the game's renderer, every frame whole.
class MeasuredFrame {
public:
    explicit MeasuredFrame(testing::GameDriver& game)
        : display(game.device().display()), backend(screenWidth, screenHeight) {}

    void draw() { renderer.render(display.stage(), display.viewport()); }

    [[nodiscard]] BareLoop bareLoop() {
        backend.recordNextFrame();
        draw();
        return BareLoop(screenWidth, screenHeight, backend.recorded());
    }

    [[nodiscard]] int drawCalls() const { return renderer.drawCalls(); }

private:
    DisplayList& display;
    RecordingBackend backend;
    Renderer renderer{backend};
};

void StartPageFrame(benchmark::State& state) {
    const auto game = startPage();
    MeasuredFrame frame(*game);
    BareLoop bare = frame.bareLoop();
    timeInTurns(
        state, [&] { frame.draw(); }, [&] { bare.frame(); });
    state.counters["draw_calls"] = frame.drawCalls();
}

void LongestTaskFrame(benchmark::State& state) {
    BoardScene scene;
    MeasuredFrame frame(scene.game());
    BareLoop bare = frame.bareLoop();
    timeInTurns(
        state, [&] { frame.draw(); }, [&] { bare.frame(); });
    state.counters["draw_calls"] = frame.drawCalls();
    state.SetLabel(scene.phrase());
}

/// One second of a start page that nothing moves: every timer and sixty frames, as the device would run them. The
/// time per iteration over a second is the share of a core; a presented frame would have been drawn for nothing.
void StillStartPageSecond(benchmark::State& state) {
    const auto game = startPage();
    int presented = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            presented += runFrame(*game, frame) ? 1 : 0;
        }
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const auto seconds = static_cast<double>(state.iterations());
    state.counters["presented_per_second"] = presented / seconds;
    state.counters["core_percent"] = 100.0 * spent.count() / seconds;
}

} // namespace

BENCHMARK(StartPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LongestTaskFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(StillStartPageSecond)->Unit(benchmark::kMicrosecond);

} // namespace tally::bench
