#include "MainConfig.h"
#include "NewGameScreen.h"
#include "Routines.h"
#include "gameplay/visual/numbers/LetterToken.h"
#include "gameplay/visual/numbers/NumberScreen.h"
#include "gameplay/worlds/World.h"
#include "gameplay/worlds/service/CodeBonusesController.h"
#include "globals/controllers/NewsController.h"
#include "gui/MainHUD.h"
#include "gui/buttons/BitBtn.h"
#include "gui/pages/BackupsPage.h"
#include "gui/pages/NewsPage.h"
#include "platform/device/Input.h"
#include "platform/io/DataFolders.h"
#include "platform/io/Json.h"
#include "platform/io/LoopbackServer.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/io/Zlib.h"
#include "saves/SaveArray.h"
#include "support/PlayedGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace tally {
namespace {

using testing::GameDriver;
using testing::GameOptions;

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

/// Texts that reach the running game from outside rather than from its files.
enum class Arrival { newsDocument, clipboardSave, clipboardRecord, giftCode };

struct OutsideText {
    const char* name;
    Arrival arrival;
};

constexpr OutsideText outsideTexts[] = {
    {"NewsDocument", Arrival::newsDocument},
    {"ClipboardSave", Arrival::clipboardSave},
    {"ClipboardRecord", Arrival::clipboardRecord},
    {"GiftCode", Arrival::giftCode},
};

/// What the news server answers: items for this game, for all and for others, with answers for some stores.
const char* const newsSample = R"json({
  "news": [
    {"uid": "spring", "intuid": "3", "games": ["32"], "excludedgames": [""], "isObsolete": "false",
     "startDate": "2026-03-01", "caption": {"en": "Spring puzzles", "uk": "Весняні задачі"},
     "message": {"en": "Forty new numbers to spell.", "uk": "Сорок нових чисел."},
     "answers": [{"text": {"en": "PLAY", "uk": "ГРАТИ"}, "link": "https://example.org/spring"}]},
    {"uid": "stores", "intuid": 4, "games": ["all"], "isObsolete": "false",
     "caption": {"en": "Our other games"}, "message": {"en": "Have a look."},
     "answers": [{"text": {"en": "App Store"}, "link": "https://example.org/a", "platforms": ["all"],
                  "excludedplatforms": ["Google"]},
                 {"text": {"en": "Google Play"}, "link": "https://example.org/g", "platforms": ["all"],
                  "excludedplatforms": ["Apple"]}]},
    {"uid": "harbour", "intuid": "5", "games": ["14"], "isObsolete": "true",
     "caption": {"en": "The harbour"}, "message": {"en": "Ships."}}
  ]
})json";

/// The news damaged as any JSON input, but with its types swapped inside each item, so that the damage gets past
/// the check of the document's outline to the items.
std::string damagedNews(Damage damage) {
    if (damage != Damage::swapTypes) {
        return damaged(newsSample, damage, true);
    }
    auto document = parseJson(newsSample).value();
    for (auto& item : document["news"]) {
        item = swappedTypes(item, true);
    }
    return toJsonText(document);
}

void waitForTheNews(GameDriver& game) {
    const auto& news = *NewGameScreen::screen->controllers.newsController;
    // The answer comes over a real socket, so real time has to pass between the game's polls.
    for (int polls = 0; polls < 2000 && news.loadingPhase() == NewsController::LoadingPhase::started; ++polls) {
        game.advance(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(news.loadingPhase(), NewsController::LoadingPhase::started) << "the news never settled";
}

/// Serves the document to a new game, which reads it at its start, and leafs through the news page.
void receiveNews(const std::string& document) {
    LoopbackServer server(LoopbackServer::answerWith(200, document));
    MainConfig config{.platformGroup = "PC"};
    config.addresses.newsAddress = server.url("/news.json");
    GameDriver game(config, {.width = 480, .height = 360});
    waitForTheNews(game);
    MainHUD::hud->showPageOfClass<NewsPage>();
    game.advance(200);
    const auto page = std::static_pointer_cast<NewsPage>(MainHUD::hud->getPageOfClass(PageClass::of<NewsPage>()));
    ASSERT_NE(page, nullptr);
    for (const BitBtn* arrow : {&page->nextButton(), &page->nextButton(), &page->previousButton()}) {
        game.touch(game.pixelsOf(arrow->localToGlobal({0, 0})));
    }
    game.key(KeyCode::escape);
    useTheGame(game);
}

/// The count and the header of a save's numbers, eight bytes each.
constexpr std::size_t countAndHeaderBytes = 8 * (1 + World::headerSlots);

/// The save array as its export text packs it, its numbers damaged before packing so that the damage reaches
/// past the unpacking; the count and the header stay, so that it also gets past the version and world checks.
std::string packedSaveText(const SaveArray& ar, Damage damage) {
    ByteString bytes;
    Routines::writeArray2ByteArray(ar, bytes);
    const std::string raw(bytes.begin(), bytes.end());
    std::string spoiled = damaged(raw, damage, false);
    std::copy_n(raw.begin(), std::min({raw.size(), spoiled.size(), countAndHeaderBytes}), spoiled.begin());
    const std::string stream = zlibCompress(spoiled);
    return "[A|" + Routines::encodeByteArray2Base64(ByteString(stream.begin(), stream.end())) + "]";
}

/// The save record damaged as any JSON input, but for a version and world that still pass their checks.
std::string damagedRecord(const std::string& record, Damage damage) {
    std::string text = damaged(record, damage, true);
    if (damage != Damage::swapTypes && damage != Damage::hugeCounts) {
        return text;
    }
    auto changed = parseJson(text).value();
    const auto original = parseJson(record).value();
    for (const char* key : {"saveIntVersion", "worldTypeId"}) {
        changed[key] = original[key];
    }
    return toJsonText(changed);
}

/// Imports the text into the second world from the backups page and takes the way back that a failed load
/// offers; then plays the number world.
void importIntoTheTestWorld(GameDriver& game, const std::string& text) {
    const auto world = testing::startTestWorld(game);
    ASSERT_TRUE(world && world->worldTypeId == testing::TestWorld::id);
    game.device().scriptedClipboard.held = text;
    MainHUD::hud->showPageOfClass<BackupsPage>({.world = world}, MainHUD::pushHidden);
    game.advance(100);
    game.press("TXID_CAP_IMPORT");
    game.advance(500);
    for (const char* answer : {"TXID_ANS_TRYBACKUP", "TXID_MSGANS_OK"}) {
        if (game.isShown(answer)) {
            game.press(answer);
            game.advance(500);
        }
    }
    game.touch(game.pixelsOf({240, 180}));
    NewGameScreen::screen->onSaveTimer();
    game.quit();
    game.restart();
    useTheGame(game);
}

/// A code for a gift that the number world is given to grant, as the chat hands it out.
std::string giftCodeSample() {
    auto& checker = *NewGameScreen::screen->currentWorld->codeBonusesController;
    checker.availableGiftsArray.push_back(
        {.rewardType = "hardCurrency", .rewardValue = 3, .resourceName = "currency_bulbs"});
    const auto line = checker.buildCodeForBonus(static_cast<std::int32_t>(checker.availableGiftsArray.size()) - 1);
    const auto from = line.find("**") + 2;
    return line.substr(from, line.find("**", from) - from);
}

/// A code is typed on the page's keyboard, so its damages are what fingers can type: half of it, a neighbouring
/// key, letters and digits swapped, and the code two hundred times over.
std::string damagedCode(const std::string& code, Damage damage) {
    switch (damage) {
    case Damage::cut:
        return code.substr(0, code.size() / 2);
    case Damage::flip: {
        std::string changed = code;
        changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 1);
        return changed;
    }
    case Damage::swapTypes: {
        std::string changed = code;
        for (char& c : changed) {
            c = std::isdigit(static_cast<unsigned char>(c)) != 0 ? static_cast<char>('A' + (c - '0'))
                                                                 : static_cast<char>('0' + (c - 'A') % 10);
        }
        return changed;
    }
    case Damage::hugeCounts: {
        std::string changed;
        for (int copy = 0; copy < 200; ++copy) {
            changed += code;
        }
        return changed;
    }
    }
    return code;
}

/// Types the code on the gift-code page of the number game's menu and sends it.
void enterGiftCode(GameDriver& game, const std::string& code) {
    game.press("menu");
    game.advance(200);
    game.press("TXID_CAP_ENTERCODE");
    game.advance(200);
    for (const char symbol : code) {
        MainHUD::hud->handleKeyboardEvent({.keyCode = static_cast<unsigned char>(symbol)});
    }
    game.press("OK");
    game.advance(500);
    if (game.isShown("TXID_ANS_GET")) {
        game.press("TXID_ANS_GET");
    }
    game.key(KeyCode::escape);
    game.key(KeyCode::escape);
    useTheGame(game);
}

void PrintTo(const OutsideText& text, std::ostream* out) {
    *out << text.name;
}

class DamagedOutsideTexts : public ::testing::TestWithParam<OutsideText> {};

TEST_P(DamagedOutsideTexts, TheGameTakesThemAndStillPlaysAndSaves) {
    const Arrival arrival = GetParam().arrival;
    std::optional<GameDriver> game;
    SaveArray saveSample;
    std::string recordSample;
    if (arrival != Arrival::newsDocument) {
        game.emplace(MainConfig{.platformGroup = "PC"}, GameOptions{.width = 480, .height = 360});
        if (arrival != Arrival::giftCode) {
            // A second world played for a while, with a quest and an object to carry.
            const auto world = testing::startTestWorld(*game);
            ASSERT_NE(world, nullptr);
            game->advance(2000);
            world->save2Ar(saveSample, 0);
            nlohmann::json record;
            recordSample = toJsonText(world->save2Ob(record));
            game->quit();
            game->restart();
        }
    }
    for (const Damage damage : {Damage::cut, Damage::flip, Damage::swapTypes, Damage::hugeCounts}) {
        SCOPED_TRACE(static_cast<int>(damage));
        switch (arrival) {
        case Arrival::newsDocument:
            receiveNews(damagedNews(damage));
            break;
        case Arrival::clipboardSave:
            importIntoTheTestWorld(*game, packedSaveText(saveSample, damage));
            break;
        case Arrival::clipboardRecord:
            importIntoTheTestWorld(*game, damagedRecord(recordSample, damage));
            break;
        case Arrival::giftCode:
            testing::startPlaying(*game);
            enterGiftCode(*game, damagedCode(giftCodeSample(), damage));
            break;
        }
    }
    EXPECT_LT(peakMegabytes(), 1500) << "damaged input made the game hoard memory";
}

INSTANTIATE_TEST_SUITE_P(Everything, DamagedOutsideTexts, ::testing::ValuesIn(outsideTexts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tally
