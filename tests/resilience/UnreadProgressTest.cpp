#include "NewGameScreen.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/text/MultilangTextField.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/StorageRecord.h"
#include "platform/io/TemporaryFolders.h"
#include "support/NumberGame.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tally {
namespace {

using testing::GameDriver;
using testing::NumberGame;
using testing::Progress;
using testing::shownMessages;

const std::string recordFile = "G_32_P_PC%2FSaves.record.json";
const std::string globalFile = "globalFile_G_32_P_PC.sav";
const std::string worldFile = "worldSave_G_32_W_905_P_PC.sav";

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

/// A player's stored files after two solved tasks of the main sequence, each saved by a tick, so that the record's
/// previous version holds the first.
struct SavedProgress {
    TemporaryFolders temporary;
    std::filesystem::path folder = temporary.root / "saved";
    Progress progress;

    SavedProgress() {
        GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
        testing::startPlaying(game);
        testing::solveShownTask(game);
        NewGameScreen::screen->onSaveTimer();
        game.press("TXID_CAP_NEXT");
        testing::solveShownTask(game);
        // On to the next task, so that the saved board holds no placed letters.
        game.press("TXID_CAP_NEXT");
        NewGameScreen::screen->onSaveTimer();
        progress = testing::currentProgress();
        std::filesystem::copy(game.storageFolder(), folder, std::filesystem::copy_options::recursive);
    }
};

/// Turning away from the game and back runs a save tick, as a tick of the save timer does.
void saveByTurningAway(GameDriver& game) {
    game.deactivate();
    game.activate();
    game.advance(100);
}

/// What a new start on a copy of these files continues from.
Progress progressOfANewStartOn(const std::filesystem::path& folder) {
    TemporaryFolders temporary;
    std::filesystem::copy(folder, temporary.root / "copy", std::filesystem::copy_options::recursive);
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    game.restartWith(temporary.root / "copy");
    return testing::currentProgress();
}

struct UnreadCase {
    const char* name;
    /// The one stored file that cannot be read; empty for the whole folder.
    std::string file;
    /// The file is first read at start, so the box stands over the start page; else as the world starts.
    bool toldAtStart;
};

void PrintTo(const UnreadCase& unread, std::ostream* out) {
    *out << unread.name;
}

class UnreadProgress : public ::testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadProgress, IsNeverWrittenOverAndANewStartContinuesFromItOnceItReads) {
    const UnreadCase& unread = GetParam();
    const SavedProgress saved;
    const auto before = filesIn(saved.folder);
    NumberGame play({.width = 480, .height = 360, .everyReadFailsWith = EACCES, .readsFailOnlyFor = unread.file});
    GameDriver& game = play.game;
    game.restartWith(saved.folder);
    // Nothing of the run may come to stand in the files that it could not read.
    const std::string folder = game.storageFolder().string();
    const auto keptIntact = [&] {
        const auto now = filesIn(game.storageFolder());
        for (const auto& [name, bytes] : before) {
            if (unread.file.empty() || name == unread.file) {
                EXPECT_EQ(now.contains(name) ? now.at(name) : "(gone)", bytes) << name << " was written over";
            }
        }
    };
    const std::pair<std::string, std::string> unreadBox{"TXID_MSGCAP_SAVEUNREAD",
                                                        "TXID_MSG_SAVEUNREAD_NOACCESS\nTXID_MSG_SAVEFOLDER " + folder};
    const auto toldOnce = [&] {
        EXPECT_EQ(shownMessages(), std::vector{unreadBox});
        game.press("TXID_MSGANS_OK");
    };
    if (unread.toldAtStart) {
        toldOnce();
    }
    play.start();
    if (!unread.toldAtStart) {
        toldOnce();
    }
    // A player with progress picks the sequence first.
    if (play.selector() != nullptr) {
        play.startTile("main");
    }
    for (int waited = 0; waited < 20 && testing::shownBoard() == nullptr; ++waited) {
        game.advance(100);
    }
    ASSERT_NE(testing::shownBoard(), nullptr);
    play.tap(*testing::shownBoard()->letterTokens().front());
    saveByTurningAway(game);
    keptIntact();

    // Readable again: the game says that a new start continues from it, and still writes nothing over it.
    game.files().endFailingReads();
    saveByTurningAway(game);
    EXPECT_EQ(shownMessages(), (std::vector<std::pair<std::string, std::string>>{
                                   {"TXID_MSGCAP_SAVEFOUND", "TXID_MSG_SAVEFOUND\nTXID_MSG_SAVEFOLDER " + folder}}));
    game.press("TXID_MSGANS_OK");
    saveByTurningAway(game);
    EXPECT_TRUE(shownMessages().empty()) << "told twice";
    game.quit();
    keptIntact();

    const Progress found = progressOfANewStartOn(game.storageFolder());
    EXPECT_GE(found.mainEnSolved, saved.progress.mainEnSolved) << testing::describe(found);
    EXPECT_GE(found.bulbs, saved.progress.bulbs) << testing::describe(found);
}

INSTANTIATE_TEST_SUITE_P(Everything, UnreadProgress,
                         ::testing::Values(UnreadCase{"Folder", "", true}, UnreadCase{"Record", recordFile, true},
                                           UnreadCase{"GlobalFile", globalFile, true},
                                           UnreadCase{"WorldFile", worldFile, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnreadProgress, AFileKeptFromTheSavesLeavesNoSaveToldWhole) {
    const SavedProgress saved;
    GameDriver game({.platformGroup = "PC"},
                    {.width = 480, .height = 360, .everyReadFailsWith = EACCES, .readsFailOnlyFor = globalFile});
    game.restartWith(saved.folder);
    game.press("TXID_MSGANS_OK");
    game.files().failEveryWrite(ENOSPC);
    saveByTurningAway(game);
    ASSERT_EQ(shownMessages().size(), 1U);
    EXPECT_EQ(shownMessages()[0].first, "TXID_MSGCAP_SAVEFAILED");

    // The record is saved again, but the global file is still held back.
    game.files().endFailingWrites();
    saveByTurningAway(game);
    ASSERT_EQ(shownMessages().size(), 1U);
    EXPECT_EQ(shownMessages()[0].first, "TXID_MSGCAP_SAVEFAILED");
}

TEST(UnreadProgress, IsToldInThePlayersLanguageAtStart) {
    const SavedProgress saved;
    {
        std::ifstream in(saved.folder / recordFile, std::ios::binary);
        auto record = parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value();
        record["lang"] = "uk";
        std::ofstream(saved.folder / recordFile, std::ios::binary) << toJsonText(record);
    }
    GameDriver game({.platformGroup = "PC"},
                    {.width = 480, .height = 360, .everyReadFailsWith = EACCES, .readsFailOnlyFor = globalFile});
    game.restartWith(saved.folder);
    // The box comes up before the translation files have all been read; it must wait for them, or it falls back to
    // English under a Ukrainian start page.
    const auto& boxes = MainHUD::hud->messageBoxes();
    const auto box = std::ranges::find_if(boxes, [](const auto& shown) { return shown->isVisible(); });
    ASSERT_NE(box, boxes.end());
    EXPECT_EQ((*box)->captionField().getCurrentText(), "ПРОГРЕС НЕ ПРОЧИТАНО");
}

TEST(UnreadProgress, ADriveMountedOverTheFolderWhileTheGameRunsIsNotWrittenOver) {
    const SavedProgress saved;
    const std::filesystem::path drive = "/dev/shm";
    struct stat driveStatus {};
    struct stat savedStatus {};
    if (::stat(drive.c_str(), &driveStatus) != 0 || ::stat(saved.folder.c_str(), &savedStatus) != 0 ||
        driveStatus.st_dev == savedStatus.st_dev) {
        GTEST_SKIP() << "no second file system to stand for the drive";
    }
    const auto mounted = drive / ("tallyword-drive-" + std::to_string(::getpid()));
    std::filesystem::copy(saved.folder, mounted, std::filesystem::copy_options::recursive);
    const auto before = filesIn(mounted);

    // Started before the drive came: a new player, whose first saves land on the folder under the mount point.
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    testing::startPlaying(game);
    testing::solveShownTask(game);
    saveByTurningAway(game);
    const auto underneath = game.storageFolder().string() + ".underneath";
    std::filesystem::rename(game.storageFolder(), underneath);
    std::filesystem::create_directory_symlink(mounted, game.storageFolder());

    saveByTurningAway(game);
    EXPECT_EQ(shownMessages().size(), 1U);
    game.quit();
    EXPECT_EQ(filesIn(mounted), before);
    EXPECT_EQ(progressOfANewStartOn(mounted), saved.progress);
    std::filesystem::remove_all(mounted);
    std::filesystem::remove_all(underneath);
}

/// The record after one change to the values of the saved one.
std::string changedRecord(const std::filesystem::path& folder, const std::string& name, nlohmann::json value) {
    std::ifstream in(folder / recordFile, std::ios::binary);
    auto record = parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value();
    if (name == "bulbs") {
        // The gains of the one currency, in the global save array's layout.
        record["additionalVals"][43] = std::move(value);
    } else {
        record[name] = std::move(value);
    }
    return toJsonText(record);
}

TEST(ImpossibleRecord, IsSetAsideAndItsPreviousVersionOpens) {
    const SavedProgress saved;
    const auto damagedFolder = saved.temporary.root / "damaged";
    const std::pair<const char*, nlohmann::json> damages[] = {
        {"main_en", "sixty"},
        {"main_en", 1e308},
        {"main", -1},
        {"main", 2.5},
        {"main", 4294967296.0},
        {"bulbs", 1e308},
        {"bulbs", "sixty"},
        {"lang", 7},
        {"newsave1", {{"bigSaveAr4", "x"}}},
        {"main_en_placement", {{"a", 1}}},
    };
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    for (const auto& [name, value] : damages) {
        SCOPED_TRACE(std::string(name) + " = " + value.dump());
        std::filesystem::remove_all(damagedFolder);
        std::filesystem::copy(saved.folder, damagedFolder, std::filesystem::copy_options::recursive);
        TemporaryFolders::put(damagedFolder / recordFile, changedRecord(saved.folder, name, value));
        game.restartWith(damagedFolder);
        const Progress found = testing::currentProgress();
        EXPECT_EQ(found.mainSolved, 1);
        EXPECT_EQ(found.mainEnSolved, 1);
        EXPECT_GE(found.bulbs, 1);
        EXPECT_TRUE(
            std::filesystem::exists(game.storageFolder() / StorageRecord::setAsideFileNameOf("G_32_P_PC/Saves")));
    }
}

} // namespace
} // namespace tally
