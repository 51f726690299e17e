// From the end of the start delay to the standing start page, against making the renderer and decoding the atlases
// that the start loads.
#include "InTurns.h"
#include "Scenes.h"
#include "platform/io/DataFolders.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlRenderBackend.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace tally::bench {

namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

/// The game's clock stands still but for the driver's steps, so the second of start delay costs no time here; the
/// driver's leaving (a save, and the removal of its storage folder) is left out of the time.
void StartUp(benchmark::State& state) {
    const auto data = DataFolders::ofThisProgram().application / "data";
    std::vector<std::string> pictures;
    for (const char* folder : {"preloader", "all"}) {
        for (const auto& entry : std::filesystem::directory_iterator(data / folder)) {
            if (entry.path().extension() == ".png") {
                pictures.push_back(readWhole(entry.path()));
            }
        }
    }
    const SdlImageDecoder decoder;
    std::unique_ptr<testing::GameDriver> game;
    timeInTurns(
        state,
        [&] {
            game = std::make_unique<testing::GameDriver>(MainConfig{.platformGroup = "PC"},
                                                         testing::GameOptions{screenWidth, screenHeight});
        },
        [&] {
            auto backend = SdlRenderBackend::offscreen(screenWidth, screenHeight);
            for (const auto& bytes : pictures) {
                benchmark::DoNotOptimize(decoder.decode(bytes));
            }
            benchmark::DoNotOptimize(backend.get());
        },
        [&] { game.reset(); });
    state.counters["atlases"] = static_cast<double>(pictures.size());
}

} // namespace

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace tally::bench
