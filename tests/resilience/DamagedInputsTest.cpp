#include "NewGameScreen.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Json.h"
#include "platform/io/TemporaryFolders.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace tally {
namespace {

using testing::GameDriver;

enum class Damage { cut, flip, swapTypes, hugeCounts };

/// Where a file that the game reads lies: among the player's stored files or in the program's folder.
struct Input {
    const char* name;
    bool stored;
    const char* path;
    bool json;
};

constexpr Input inputs[] = {
    {"StorageRecord", true, "G_32_P_PC%2FSaves.record.json", true},
    {"WorldSave", true, "worldSave_G_32_W_905_P_PC.sav", false},
    {"GlobalSave", true, "globalFile_G_32_P_PC.sav", false},
    {"Translation", false, "data/translations/en.json", true},
    {"ModRecord", false, "mods/sample/info.json", true},
    {"AtlasList", false, "data/905/MergedArt.json", true},
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Every value takes another type, except the outermost record, so that the reader gets past its first check.
nlohmann::json swappedTypes(const nlohmann::json& value, bool outermost) {
    if (value.is_object()) {
        nlohmann::json changed = outermost ? nlohmann::json::object() : nlohmann::json::array();
        for (const auto& [key, item] : value.items()) {
            if (outermost) {
                changed[key] = swappedTypes(item, false);
            } else {
                changed.push_back(swappedTypes(item, false));
            }
        }
        return changed;
    }
    if (value.is_array()) {
        nlohmann::json changed = nlohmann::json::object();
        for (std::size_t i = 0; i < value.size(); ++i) {
            changed[std::to_string(i)] = swappedTypes(value[i], false);
        }
        return changed;
    }
    if (value.is_number()) {
        return value.dump();
    }
    if (value.is_string()) {
        return value.get<std::string>().size();
    }
    return nlohmann::json::array({value});
}

nlohmann::json hugeNumbers(const nlohmann::json& value) {
    if (value.is_structured()) {
        nlohmann::json changed = value;
        for (auto& item : changed) {
            item = hugeNumbers(item);
        }
        return changed;
    }
    return value.is_number() ? nlohmann::json(2147483647.0) : value;
}

/// The values of a save file, each eight bytes, after the count.
template <typename Change>
std::string changedValues(std::string bytes, Change change) {
    for (std::size_t at = 8; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, bytes.data() + at, 8);
        auto value = std::bit_cast<double>(__builtin_bswap64(bits));
        bits = __builtin_bswap64(std::bit_cast<std::uint64_t>(change(value, at / 8)));
        std::memcpy(bytes.data() + at, &bits, 8);
    }
    return bytes;
}

std::string damaged(const std::string& bytes, Damage damage, bool json) {
    switch (damage) {
    case Damage::cut:
        return bytes.substr(0, bytes.size() / 2);
    case Damage::flip: {
        // A low bit here and there keeps most of a text readable, so the damage reaches past the parser.
        std::string changed = bytes;
        for (std::size_t at = 5; at < changed.size(); at += 97) {
            changed[at] = static_cast<char>(changed[at] ^ 1);
        }
        return changed;
    }
    case Damage::swapTypes:
        if (json) {
            return toJsonText(swappedTypes(parseJson(bytes).value(), true));
        }
        return changedValues(bytes, [](double value, std::size_t index) {
            const double odd[] = {std::nan(""), -value - 0.5, std::numeric_limits<double>::infinity()};
            return odd[index % 3];
        });
    case Damage::hugeCounts:
        if (json) {
            return toJsonText(hugeNumbers(parseJson(bytes).value()));
        }
        return changedValues(bytes, [](double, std::size_t) { return 2147483647.0; });
    }
    return bytes;
}

/// Peak resident memory of this process, in megabytes.
long peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// Starts, plays a move where a task shows, saves and leaves; a start that damaged data keeps from playing is
/// fine, as long as it neither crashes nor hangs.
void useTheGame(GameDriver& game) {
    if (game.isShown("TXID_CAP_START")) {
        game.press("TXID_CAP_START");
        for (int waited = 0; waited < 30 && testing::numbersWorld() == nullptr; ++waited) {
            game.advance(100);
        }
        game.advance(300);
    }
    if (auto* board = testing::shownBoard(); board != nullptr && !board->letterTokens().empty()) {
        const auto bounds = board->letterTokens().front()->bounds(nullptr);
        game.touch(game.pixelsOf({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
        EXPECT_EQ(testing::boardFault(*board), "");
    } else {
        game.touch(game.pixelsOf({240, 180}));
    }
    NewGameScreen::screen->onSaveTimer();
    game.quit();
    game.restart();
}

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

class DamagedInputs : public ::testing::TestWithParam<Input> {};

TEST_P(DamagedInputs, TheGameStartsPlaysAndSavesWhateverTheDamage) {
    const Input& input = GetParam();
    TemporaryFolders temporary;
    std::filesystem::path application;
    const auto stored = temporary.root / "stored";
    std::filesystem::create_directories(stored);
    if (input.stored) {
        // Real stored files: a solved task, saved.
        GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
        testing::startPlaying(game);
        testing::solveShownTask(game);
        NewGameScreen::screen->onSaveTimer();
        std::filesystem::remove_all(stored);
        std::filesystem::copy(game.storageFolder(), stored, std::filesystem::copy_options::recursive);
    } else {
        application = temporary.folders.application;
        std::filesystem::copy(DataFolders::ofThisProgram().application / "data", application / "data",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(application / "mods" / "sample");
        std::filesystem::copy(application / "data" / "905", application / "mods" / "sample" / "905",
                              std::filesystem::copy_options::recursive);
        TemporaryFolders::put(
            application / "mods" / "sample" / "info.json",
            R"({"modname": "Sample", "author": "the maintainers", "version": 1, "description": "x"})");
    }
    const auto sample = (input.stored ? stored : application) / input.path;
    const std::string bytes = readFile(sample);
    ASSERT_FALSE(bytes.empty()) << sample;

    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360, .application = application});
    for (const Damage damage : {Damage::cut, Damage::flip, Damage::swapTypes, Damage::hugeCounts}) {
        SCOPED_TRACE(static_cast<int>(damage));
        const auto damagedFiles = temporary.root / "damaged";
        std::filesystem::remove_all(damagedFiles);
        std::filesystem::copy(stored, damagedFiles, std::filesystem::copy_options::recursive);
        TemporaryFolders::put(input.stored ? damagedFiles / input.path : sample, damaged(bytes, damage, input.json));
        game.restartWith(damagedFiles);
        useTheGame(game);
    }
    EXPECT_LT(peakMegabytes(), 1500) << "damaged input made the game hoard memory";
}

INSTANTIATE_TEST_SUITE_P(Everything, DamagedInputs, ::testing::ValuesIn(inputs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tally
