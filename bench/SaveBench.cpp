// The save tick of a running world against the bare atomic writes of the files that it writes.
#include "InTurns.h"
#include "NewGameScreen.h"
#include "Scenes.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tally::bench {

namespace {

struct WrittenFile {
    std::filesystem::path name;
    std::string content;
};

using WriteTimes = std::map<std::filesystem::path, std::filesystem::file_time_type>;

WriteTimes writeTimesIn(const std::filesystem::path& folder) {
    WriteTimes times;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            times[entry.path()] = entry.last_write_time();
        }
    }
    return times;
}

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

/// The files that one save tick writes, with what it wrote. A storage record's previous version is a link to the
/// file it replaces, not a write, so it is left out.
std::vector<WrittenFile> filesOfOneTick(const std::filesystem::path& folder) {
    const auto before = writeTimesIn(folder);
    NewGameScreen::screen->onSaveTimer();
    std::vector<WrittenFile> files;
    for (const auto& [path, time] : writeTimesIn(folder)) {
        const auto old = before.find(path);
        if ((old == before.end() || old->second != time) && path.string().find(".previous.") == std::string::npos) {
            files.push_back({std::filesystem::relative(path, folder), readWhole(path)});
        }
    }
    return files;
}

void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Write aside, flush, rename over, flush the folder: the least that keeps a file whole through a crash.
void writeAtomically(const std::filesystem::path& path, const std::string& content) {
    const auto aside = path.string() + ".new";
    const int descriptor = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0) {
        throw std::runtime_error("cannot write " + aside);
    }
    [[maybe_unused]] const auto written = ::write(descriptor, content.data(), content.size());
    ::fsync(descriptor);
    ::close(descriptor);
    std::filesystem::rename(aside, path);
    syncFolder(path.parent_path());
}

std::unique_ptr<testing::GameDriver> playingGame() {
    auto game = startPage();
    game->press("TXID_CAP_START");
    game->advance(3000);
    NewGameScreen::screen->onSaveTimer();
    return game;
}

void SaveTick(benchmark::State& state) {
    const auto game = playingGame();
    const auto files = filesOfOneTick(game->storageFolder());
    const auto folder = game->storageFolder() / "bare";
    std::size_t bytes = 0;
    for (const auto& file : files) {
        std::filesystem::create_directories((folder / file.name).parent_path());
        bytes += file.content.size();
    }
    timeInTurns(
        state, [] { NewGameScreen::screen->onSaveTimer(); },
        [&] {
            for (const auto& file : files) {
                writeAtomically(folder / file.name, file.content);
            }
        });
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
    const testing::AllocationCounter counter;
    NewGameScreen::screen->onSaveTimer();
    state.counters["allocations"] = static_cast<double>(counter.allocations());
}

} // namespace

BENCHMARK(SaveTick)->Unit(benchmark::kMillisecond);

} // namespace tally::bench
