#include "NewGameScreen.h"
#include "gui/MainHUD.h"
#include "gui/MessageBox.h"
#include "gui/text/MultilangTextField.h"
#include "platform/io/Files.h"
#include "support/PlayedGame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tally {
namespace {

using testing::GameDriver;
using testing::Progress;
using testing::shownMessages;
using Step = Files::WriteStep;
using Kind = Files::FaultKind;

constexpr Step allSteps[] = {Step::createFolder, Step::open,         Step::write,  Step::sync,
                             Step::close,        Step::keepPrevious, Step::rename, Step::syncFolder};

/// The stored files that one faulty tick left, and what it was about.
struct Outcome {
    std::string fault;
    std::filesystem::path files;
};

/// Names and bytes of every file, in name order: two outcomes that agree here need one start.
std::string contentOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string content;
    for (const auto& [name, bytes] : files) {
        content.append(name).append(1, '\0').append(std::to_string(bytes.size())).append(1, '\0').append(bytes);
    }
    return content;
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

/// Every write of a save tick goes wrong at every step in turn, failing or stopping dead, each time from the same
/// start: state A on the disk, written by a whole tick, and state B in memory after a solve. Whatever the tick
/// left is then started again, with nothing more written after the fault.
void checkEveryFaultOfATick(Kind kind) {
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("tallyword-faults-" + std::to_string(::getpid()) + (kind == Kind::stop ? "-stop" : "-fail"));
    std::filesystem::remove_all(scratch);
    Progress before;
    Progress after;
    std::vector<Outcome> outcomes;
    std::set<std::string> seen;
    int faults = 0;
    {
        GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
        testing::startPlaying(game);
        // A first solve, so that a start which lost everything shows as such.
        testing::solveShownTask(game);
        NewGameScreen::screen->onSaveTimer();
        before = testing::currentProgress();
        copyFolder(game.storageFolder(), scratch / "before");
        game.press("TXID_CAP_NEXT");
        testing::solveShownTask(game);
        after = testing::currentProgress();
        ASSERT_NE(before, after) << "the solve changed nothing to save";

        bool reached = true;
        for (int write = 0; reached; ++write) {
            for (const Step step : allSteps) {
                copyFolder(scratch / "before", game.storageFolder());
                game.files().injectWriteFault(step, write, kind);
                NewGameScreen::screen->onSaveTimer();
                reached = !game.files().faultPending();
                if (!reached) {
                    break;
                }
                ++faults;
                if (!seen.insert(contentOf(game.storageFolder())).second) {
                    continue;
                }
                Outcome outcome{.fault = (kind == Kind::stop ? "stop at write " : "fail at write ") +
                                         std::to_string(write) + ", step " + std::to_string(static_cast<int>(step)),
                                .files = scratch / std::to_string(outcomes.size())};
                copyFolder(game.storageFolder(), outcome.files);
                outcomes.push_back(std::move(outcome));
            }
        }
        // The tick writes the world's file, the global file and the record.
        EXPECT_GE(faults, 3 * std::ssize(allSteps));
        game.files().injectWriteFault(Step::createFolder, 0, Kind::stop);
    }

    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    std::set<std::string> states;
    for (const Outcome& outcome : outcomes) {
        game.restartWith(outcome.files);
        const Progress found = testing::currentProgress();
        SCOPED_TRACE(outcome.fault + ": before " + testing::describe(before) + "; after " + testing::describe(after) +
                     "; found " + testing::describe(found));
        EXPECT_TRUE(found.mainSolved == before.mainSolved || found.mainSolved == after.mainSolved);
        EXPECT_TRUE(found.mainEnSolved == before.mainEnSolved || found.mainEnSolved == after.mainEnSolved);
        EXPECT_TRUE(found.bulbs == before.bulbs || found.bulbs == after.bulbs);
        states.insert(found == before ? "before" : found == after ? "after" : "mixed");
    }
    EXPECT_TRUE(states.contains("before") && states.contains("after")) << "the faults all had one outcome";
    std::filesystem::remove_all(scratch);
}

TEST(SaveTickFaults, AFailedWriteLeavesTheStateOfBeforeOrAfterTheTick) {
    checkEveryFaultOfATick(Kind::fail);
}

TEST(SaveTickFaults, StoppingDeadInAWriteLeavesTheStateOfBeforeOrAfterTheTick) {
    checkEveryFaultOfATick(Kind::stop);
}

TEST(SaveTickFaults, AFullDiskIsToldOnceAndThePlayKeptInMemoryIsSavedOnceThereIsRoom) {
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    testing::startPlaying(game);
    const std::string folder = game.storageFolder().string();
    game.files().failEveryWrite(ENOSPC);
    testing::solveShownTask(game);
    const Progress solved = testing::currentProgress();

    // The world's file, the global file and the record all fail in one tick, and one box says so.
    game.advance(NewGameScreen::savePeriod);
    auto shown = shownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, "TXID_MSGCAP_SAVEFAILED");
    EXPECT_EQ(shown[0].second, "TXID_MSG_SAVEFAILED_NOSPACE\nTXID_MSG_SAVEFOLDER " + folder);
    game.press("TXID_MSGANS_OK");
    // While the disk stays full, the saves of turning away from the game do not tell it again.
    for (int save = 0; save < 2; ++save) {
        game.deactivate();
        game.activate();
    }
    EXPECT_TRUE(shownMessages().empty());

    // Room again: the next tick saves what was played, and a later failure is told anew.
    game.files().endFailingWrites();
    game.advance(NewGameScreen::savePeriod);
    EXPECT_TRUE(shownMessages().empty());
    game.files().failEveryWrite(EACCES);
    game.deactivate();
    game.advance(100);
    shown = shownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].second, "TXID_MSG_SAVEFAILED_NOACCESS\nTXID_MSG_SAVEFOLDER " + folder);

    game.restart();
    EXPECT_EQ(testing::currentProgress(), solved);
}

/// The save of turning away from the game and back, and a frame or two for a box to show.
void saveByTurningAway(GameDriver& game) {
    game.deactivate();
    game.activate();
    game.advance(100);
}

TEST(SaveTickFaults, OneBoxStandsForAFailureThatMendsAndComesBackWhileItIsOpen) {
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    testing::startPlaying(game);
    const std::string folder = game.storageFolder().string();
    game.files().failEveryWrite(ENOSPC);
    game.advance(NewGameScreen::savePeriod);
    ASSERT_EQ(shownMessages().size(), 1U);

    // A whole save while the box stands: it stops saying that nothing was saved.
    game.files().endFailingWrites();
    saveByTurningAway(game);
    auto shown = shownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, "TXID_MSGCAP_SAVEDAFTERALL");
    EXPECT_EQ(shown[0].second, "TXID_MSG_SAVEDAFTERALL");

    // Failing again, the game says so in that same box, which one OK closes.
    game.files().failEveryWrite(EIO);
    saveByTurningAway(game);
    shown = shownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, "TXID_MSGCAP_SAVEFAILED");
    EXPECT_EQ(shown[0].second, "TXID_MSG_SAVEFAILED_IOERROR\nTXID_MSG_SAVEFOLDER " + folder);
    game.press("TXID_MSGANS_OK");
    EXPECT_TRUE(shownMessages().empty());

    // Once closed, the box may hold another message, which a later whole save leaves alone.
    MainHUD::hud->showMessage("TXID_MSGCAP_MENU", "TXID_MSG_ISLOADOK", {"TXID_MSGANS_OK"});
    game.files().endFailingWrites();
    saveByTurningAway(game);
    shown = shownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, "TXID_MSGCAP_MENU");
}

TEST(SaveTickFaults, TheFaultsThatAPlayerCanMendAreNamedAndTheRestInTheSystemsWords) {
    const std::vector<std::pair<int, std::string>> cases{
        {ENOSPC, "TXID_MSG_SAVEFAILED_NOSPACE"},
        {EDQUOT, "TXID_MSG_SAVEFAILED_NOSPACE"},
        {EACCES, "TXID_MSG_SAVEFAILED_NOACCESS"},
        {EPERM, "TXID_MSG_SAVEFAILED_NOACCESS"},
        {EROFS, "TXID_MSG_SAVEFAILED_READONLY"},
        {ENOTDIR, "TXID_MSG_SAVEFAILED_NOTAFOLDER"},
        {EEXIST, "TXID_MSG_SAVEFAILED_NOTAFOLDER"},
        {ENOENT, "TXID_MSG_SAVEFAILED_NODRIVE"},
        {ENODEV, "TXID_MSG_SAVEFAILED_NODRIVE"},
        {ENXIO, "TXID_MSG_SAVEFAILED_NODRIVE"},
        {EIO, "TXID_MSG_SAVEFAILED_IOERROR"},
        {ENAMETOOLONG, "TXID_MSG_SAVEFAILED_OTHER " + std::string(std::strerror(ENAMETOOLONG))}};
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    testing::startPlaying(game);
    const std::string folder = game.storageFolder().string();
    for (const auto& [error, reason] : cases) {
        SCOPED_TRACE(std::strerror(error));
        game.files().failEveryWrite(error);
        saveByTurningAway(game);
        const auto shown = shownMessages();
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].second, reason + "\nTXID_MSG_SAVEFOLDER " + folder);
        game.press("TXID_MSGANS_OK");
        // A whole save, so that the next failure is told anew.
        game.files().endFailingWrites();
        saveByTurningAway(game);
    }
}

TEST(SaveTickFaults, AFileInThePlaceOfTheFolderIsNamedAsSuch) {
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360});
    testing::startPlaying(game);
    const std::string folder = game.storageFolder().string();
    std::filesystem::remove_all(game.storageFolder());
    std::ofstream(game.storageFolder()) << "not a folder";
    saveByTurningAway(game);
    const auto shown = shownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].second, "TXID_MSG_SAVEFAILED_NOTAFOLDER\nTXID_MSG_SAVEFOLDER " + folder);
    std::filesystem::remove(game.storageFolder());
}

TEST(SaveTickFaults, AGameStartedOnAFullDiskSaysSoOverItsFirstPage) {
    GameDriver game({.platformGroup = "PC"}, {.width = 480, .height = 360, .everyWriteFailsWith = ENOSPC});
    const auto shown = shownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, "TXID_MSGCAP_SAVEFAILED");
    // Pressed where it shows, OK reaches the box and not a page under it.
    game.press("TXID_MSGANS_OK");
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_TRUE(game.isShown("TXID_CAP_START"));
}

} // namespace
} // namespace tally
