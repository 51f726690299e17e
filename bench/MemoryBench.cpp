// Peak memory while every task of every list is played through touches, against the bare loop drawing the board's
// frame, and whether the heap stays level from the first tasks to the last.
#include "BareLoop.h"
#include "RecordingBackend.h"
#include "Scenes.h"
#include "gameplay/numbers/states/NumberState.h"
#include "platform/Text.h"
#include "platform/display/Renderer.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Json.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "support/NumberGame.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tally::bench {

namespace {

constexpr double megabyte = 1e6;
/// A quarter of the desktop's window: all 392 tasks played through touches at full size would take the software
/// renderer half an hour. Both sides draw at this size, so what the window costs is the same for both.
constexpr int playWidth = screenWidth / 2;
constexpr int playHeight = screenHeight / 2;
/// The heap is compared from here on: by then every page and pool that play uses has been made once.
constexpr std::size_t settledAfterTasks = 20;

/// A field of this process's status in megabytes: "VmHWM" is the peak of resident memory, "VmRSS" what it is now.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) * 1024 / megabyte;
        }
    }
    throw std::runtime_error("no " + field + " in the process status");
}

/// Everything that malloc has handed out and not had back, whoever asked: the game, SDL or the libraries.
double heapMegabytes() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / megabyte;
}

/// Runs the job in a child process, so that its peak memory is its own and starts from the same state as every other
/// job's; returns what the job returned.
std::string inChildProcess(const std::function<std::string()>& job) {
    int channel[2];
    if (pipe(channel) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("no fork");
    }
    if (child == 0) {
        close(channel[0]);
        const std::string result = job();
        for (std::size_t written = 0; written < result.size();) {
            const auto step = write(channel[1], result.data() + written, result.size() - written);
            if (step <= 0) {
                _exit(1);
            }
            written += static_cast<std::size_t>(step);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string result;
    char buffer[65536];
    for (ssize_t step; (step = read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(step));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the measuring process failed");
    }
    return result;
}

template <typename Value>
void put(std::string& out, const Value& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename Value>
Value take(std::string_view& in) {
    Value value;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return value;
}

template <typename Value>
void putAll(std::string& out, const std::vector<Value>& values) {
    put(out, values.size());
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
}

template <typename Value>
std::vector<Value> takeAll(std::string_view& in) {
    std::vector<Value> values(take<std::size_t>(in));
    std::memcpy(values.data(), in.data(), values.size() * sizeof(Value));
    in.remove_prefix(values.size() * sizeof(Value));
    return values;
}

/// The draw calls of the longest task's frame, by atlas name: what the bare loop is to draw.
std::string recordBoardFrame() {
    BoardScene scene;
    scene.game().resize(playWidth, playHeight);
    scene.game().advance(3000);
    auto& display = scene.game().device().display();
    RecordingBackend backend(playWidth, playHeight);
    Renderer renderer(backend);
    backend.recordNextFrame();
    renderer.render(display.stage(), display.viewport());
    std::string out;
    put(out, backend.recorded().size());
    for (const DrawCall& call : backend.recorded()) {
        const std::string& name = call.atlas->name();
        putAll(out, std::vector<char>(name.begin(), name.end()));
        put(out, call.level);
        putAll(out, call.vertices);
        putAll(out, call.indices);
    }
    return out;
}

/// The packaged atlas of that name, decoded as the game decodes it.
std::shared_ptr<const Atlas> loadAtlas(const std::string& name) {
    const auto data = DataFolders::ofThisProgram().application / "data";
    for (const auto& folder : std::filesystem::directory_iterator(data)) {
        const auto list = folder.path() / (name + ".json");
        if (!std::filesystem::exists(list)) {
            continue;
        }
        const auto readWhole = [](const std::filesystem::path& path) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            return content.str();
        };
        const auto record = parseJson(readWhole(list));
        auto pixels = SdlImageDecoder().decode(readWhole(folder.path() / record->at("image").get<std::string>()));
        return std::make_shared<const Atlas>(name, std::move(*pixels), record->value("density", 1.0));
    }
    throw std::runtime_error("no atlas " + name);
}

/// Peak resident memory of the bare loop after it has drawn the board's frame for a second.
std::string bareLoopPeak(std::string_view recorded) {
    std::map<std::string, std::shared_ptr<const Atlas>> atlases;
    std::vector<DrawCall> calls(take<std::size_t>(recorded));
    for (DrawCall& call : calls) {
        const auto name = takeAll<char>(recorded);
        auto& atlas = atlases[{name.begin(), name.end()}];
        if (!atlas) {
            atlas = loadAtlas({name.begin(), name.end()});
        }
        call.atlas = atlas;
        call.level = take<int>(recorded);
        call.vertices = takeAll<Vertex>(recorded);
        call.indices = takeAll<int>(recorded);
    }
    BareLoop bare(playWidth, playHeight, std::move(calls));
    for (int frame = 0; frame < 60; ++frame) {
        bare.frame();
    }
    std::string out;
    put(out, statusMegabytes("VmHWM"));
    return out;
}

struct PlayFigures {
    double peakResident = 0;
    double peakHeap = 0;
    double settledHeap = 0;
    double lastHeap = 0;
    double settledResident = 0;
    double lastResident = 0;
    double tasks = 0;
    /// The heap after every 49th task, an eighth of all.
    std::array<double, 8> heapCurve{};
};

/// Every list in both languages, each task solved by tapping its letters, as a player would.
std::string playEveryTask() {
    testing::NumberGame play({.width = playWidth, .height = playHeight});
    play.start();
    PlayFigures figures;
    const auto solvedOne = [&] {
        ++figures.tasks;
        const double heap = heapMegabytes();
        figures.peakHeap = std::max(figures.peakHeap, heap);
        figures.lastHeap = heap;
        figures.lastResident = statusMegabytes("VmRSS");
        const auto done = static_cast<std::size_t>(figures.tasks);
        if (done % 49 == 0 && done / 49 <= figures.heapCurve.size()) {
            figures.heapCurve[done / 49 - 1] = heap;
        }
        if (done == settledAfterTasks) {
            figures.settledHeap = heap;
            figures.settledResident = figures.lastResident;
        }
    };
    const auto playList = [&] {
        for (;;) {
            play.tapLetters(toUtf16(play.world().gluedAnswers().back()));
            if (!play.isIn<SolvedState>()) {
                throw std::runtime_error(play.world().listKey() + " is not solved by its own answer");
            }
            solvedOne();
            play.game.press("TXID_CAP_NEXT");
            if (play.shownMessage().first == "TXID_MSGCAP_CONGRAT!") {
                play.game.press("OK");
                return;
            }
        }
    };
    for (const std::string language : {"en", "uk"}) {
        for (const std::string code : {"main", "quest_1", "quest_2", "quest_3"}) {
            if (code != "main" || language != "en") {
                if (code == "main") {
                    play.touch(play.selector()->taskLanguageButton());
                    play.game.press("Українська");
                }
                play.startTile(code);
            }
            playList();
        }
    }
    figures.peakResident = statusMegabytes("VmHWM");
    std::string out;
    put(out, figures);
    return out;
}

void PlayAllTasksMemory(benchmark::State& state) {
    for (auto _ : state) {
        const std::string frame = inChildProcess(recordBoardFrame);
        std::string_view bareResult = inChildProcess([&] { return bareLoopPeak(frame); });
        const double bare = take<double>(bareResult);
        const std::string playResult = inChildProcess(playEveryTask);
        std::string_view played = playResult;
        const auto figures = take<PlayFigures>(played);
        state.counters["bare_peak_mb"] = bare;
        state.counters["game_peak_mb"] = figures.peakResident;
        state.counters["above_bare_mb"] = figures.peakResident - bare;
        state.counters["heap_peak_mb"] = figures.peakHeap;
        state.counters["heap_settled_mb"] = figures.settledHeap;
        state.counters["heap_last_mb"] = figures.lastHeap;
        state.counters["resident_settled_mb"] = figures.settledResident;
        state.counters["resident_last_mb"] = figures.lastResident;
        state.counters["tasks"] = figures.tasks;
        std::ostringstream curve;
        curve.precision(1);
        curve << std::fixed << "heap MB every 49 tasks:";
        for (const double heap : figures.heapCurve) {
            curve << " " << heap;
        }
        state.SetLabel(curve.str());
    }
}

} // namespace

// One play of all the tasks takes minutes; figures of memory do not need a second.
BENCHMARK(PlayAllTasksMemory)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace tally::bench
