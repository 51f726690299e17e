/*
 * Runs the player's account against real files in a temporary folder, with the clock, the random
 * number and the write failures under the test's control. Opening an account again on the same
 * folder plays the part of a restart, so what a test reads after that must have come from disk.
 * Two stores are involved: the record, which changes on disk at a flush, and the global file,
 * which saving the global data writes directly. The tests cover identity, launch count, typed
 * parameters, failure reports, world slots, the exact bytes of the global file and the choice
 * between the two stores.
 */
#include "globals/PlayersAccount.h"

#include "MainConfig.h"
#include "globals/controllers/AccountDataControllers.h"
#include "globals/controllers/CurrenciesController.h"
#include "globals/controllers/CurrencyObject.h"
#include "globals/controllers/WorldsSaveData.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/StorageRecord.h"
#include "platform/io/TemporaryFolders.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Random.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>

namespace tally {
namespace {

// Gives the same number on each call, so that ids built from it can be written out in the
// expectations. With 0.0075 the random part of the player's id is 7, shown as 007.
class FixedRandom final : public Random {
public:
    explicit FixedRandom(double value) : Random(0), value(value) {}
    double next() override { return value; }

private:
    double value;
};

struct PlayersAccountTest : ::testing::Test {
    // The order of these members matters: files is built from the folders of temporary, which
    // therefore has to be constructed before it and destroyed after it.
    TemporaryFolders temporary;
    Files files{temporary.folders};
    DebugLog log;
    ManualClock clock{10};
    FixedRandom random{0.0075};
    MainConfig config{.platform = "Google", .platformGroup = "Mobile", .gameId = 32};
    std::vector<StorageError> errors;
    int storageSettingsShown = 0;

    // Each call starts a new account on the same files, like another run of the game. The hooks
    // write into this fixture through the captured pointer, so the account must not outlive the
    // test that opened it.
    [[nodiscard]] std::unique_ptr<PlayersAccount> open() {
        return std::make_unique<PlayersAccount>(
            config, files, log, clock, random,
            PlayersAccount::Hooks{.reportError = [this](const StorageError& error) { errors.push_back(error); },
                                  .openStorageSettings = [this](const StorageError&) { ++storageSettingsShown; }});
    }

    /// The record as it is on disk.
    [[nodiscard]] nlohmann::json onDisk() const {
        const auto read = files.readStored(StorageRecord::fileNameOf("G_32_P_Mobile/Saves"));
        return parseJson(read.bytes).value_or(nlohmann::json());
    }

    [[nodiscard]] std::string globalFileBytes() const { return files.readStored("globalFile_G_32_P_Mobile.sav").bytes; }
};

struct Controllers : AccountDataControllers {
    // One currency with uid 0 is registered, so the global data holds a single currency record,
    // and loading finds it again by that uid.
    Controllers() {
        currenciesController->initCurrenciesAr(
            {std::make_shared<CurrencyObject>(CurrencyRecord{.uid = 0, .code = "currency_bulbs"})});
    }
    [[nodiscard]] double bulbs() const { return currenciesController->countCurrencyOfCode("currency_bulbs"); }
};

/// A run that earns three bulbs and saves them, into the record and the global file.
void earnThreeBulbsAndSave(PlayersAccount& account) {
    // The load comes before the gain because loading sets a currency from its saved record and
    // could replace bulbs earned earlier. The flush is needed as well: without it the global file
    // would have the bulbs but the record on disk would not.
    Controllers controllers;
    account.loadGlobalData(controllers.allControllers);
    controllers.currenciesController->gainCurrency("currency_bulbs", 3);
    account.saveGlobalData(controllers.allControllers);
    account.doFlush();
}

TEST_F(PlayersAccountTest, AFirstStartCreatesAndFlushesTheRecordThenCountsTheLaunch) {
    const auto account = open();
    EXPECT_EQ(PlayersAccount::account, account.get());
    // The clock's 10 and the random 7 both appear in the id, padded with zeros. The score name
    // takes its shorter number from the same values, and the receiver id is the closing 007 read
    // as 7.
    EXPECT_EQ(account->playerNewUID, "PL_Google_G_32_0000000000010_007");
    EXPECT_EQ(account->playerName4Score, "Player_0010_007");
    EXPECT_EQ(account->getMyOwnReceiverId(), 7);
    EXPECT_TRUE(account->isCurrentPlayersCodeEqualTo(7));

    const nlohmann::json disk = onDisk();
    EXPECT_EQ(disk["UserInfo"], nlohmann::json::parse("[0, 0, 0]"));
    EXPECT_EQ(disk["playerNewUID"], "PL_Google_G_32_0000000000010_007");
    EXPECT_EQ(disk["playerName4Score"], "Player_0010_007");
    EXPECT_EQ(disk["dataOptInResult"], "unknown");
    EXPECT_EQ(disk["allowPeronalizedAds"], "allow");
    EXPECT_EQ(disk["newsave1"]["bigSaveAr9"], nlohmann::json::array());
    EXPECT_EQ(disk["additionalVals"], nlohmann::json(std::vector<double>(43, 0.0)));
    // The record was flushed before the launch was counted. The new count is therefore known to
    // the account but reaches the disk only with a later flush.
    EXPECT_FALSE(disk.contains("numLaunches"));
    EXPECT_EQ(account->numLaunches(), 1);
    EXPECT_EQ(account->getParamOfName("numLaunches", "x"), "1");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayersAccountTest, TheIdentityStaysAndLaunchesAddUpOverFlushedRuns) {
    for (int run = 1; run <= 3; ++run) {
        const auto account = open();
        EXPECT_EQ(account->playerNewUID, "PL_Google_G_32_0000000000010_007");
        EXPECT_EQ(account->numLaunches(), run);
        account->doFlush();
        // Moving the clock makes a newly generated id differ from the stored one, since the random
        // part is the same in each run. An unchanged id thus shows that it was read back.
        clock.advance(60'000);
    }
}

TEST_F(PlayersAccountTest, StoredFieldsOfAnotherShapeAreKept) {
    // Text that is no number counts as 0 launches, so this start makes it 1. The largest 32-bit
    // int stays as it is, because adding one would overflow.
    for (const auto& [launches, counted] : {std::pair{"lots", 1}, std::pair{"2147483647", 2147483647}}) {
        {
            // The record lives in its own scope so that it is gone before the account opens the
            // same file. An empty score name is rebuilt from the stored id, while the id x9, which
            // has no number in the usual place, gives receiver 0.
            StorageRecord record(files, "G_32_P_Mobile/Saves", log);
            record.set("playerNewUID", "x9");
            record.set("playerName4Score", "");
            record.set("numLaunches", launches);
            ASSERT_EQ(record.flush().status, StorageRecord::FlushStatus::flushed);
        }
        const auto account = open();
        EXPECT_EQ(account->playerNewUID, "x9");
        EXPECT_EQ(account->playerName4Score, "Player_x9");
        EXPECT_EQ(account->getMyOwnReceiverId(), 0);
        EXPECT_EQ(account->numLaunches(), counted) << launches;
    }
}

TEST_F(PlayersAccountTest, ReadsStoreTheirDefaultsByTheRulesOfEachType) {
    {
        const auto account = open();
        // For strings, empty means not set: the default uk is returned and also stored, so the
        // later default en no longer has any effect.
        account->setParamOfName("tasksLanguage", "");
        EXPECT_EQ(account->getParamOfName("tasksLanguage", "uk"), "uk");
        EXPECT_EQ(account->getParamOfName("tasksLanguage", "en"), "uk");

        // For integers, a stored 0 is a real value and wins over the default 5. Only an absent
        // name takes the default, and that is stored too: quest_1 stays 4 when asked again with 9.
        account->setIntParamOfName("main", 0);
        EXPECT_EQ(account->getIntParamOfName("main", 5), 0);
        EXPECT_EQ(account->getIntParamOfName("quest_1", 4), 4);
        EXPECT_EQ(account->getIntParamOfName("quest_1", 9), 4);

        // Arrays have no default. Reading an absent one returns nothing and must not leave an
        // entry behind in the record.
        EXPECT_FALSE(account->getArrayParamOfName("main_en_placement"));
        account->doFlush();
        EXPECT_FALSE(onDisk().contains("main_en_placement"));

        // JSON has no number for NaN, so the third value checks that such a slot still comes back
        // as NaN after a restart, with the array's length unchanged.
        account->setArrayParamOfName("main_en_placement", {3, -1.5, std::nan("")});
        account->delParaOfName("main");
        account->doFlush();
    }
    const auto reopened = open();
    const auto placement = reopened->getArrayParamOfName("main_en_placement");
    ASSERT_TRUE(placement);
    ASSERT_EQ(placement->size(), 3U);
    EXPECT_EQ((*placement)[1], -1.5);
    EXPECT_TRUE(std::isnan((*placement)[2]));
    EXPECT_EQ(reopened->getIntParamOfName("main", 6), 6);
    EXPECT_EQ(reopened->getParamOfName("tasksLanguage", "en"), "uk");
}

TEST_F(PlayersAccountTest, TheLaunchCountIsReadOnce) {
    const auto account = open();
    // The count was already taken while the account opened, so writing the parameter directly does
    // not change what numLaunches returns. Only setNumLaunches updates the number and the
    // parameter together.
    account->setParamOfName("numLaunches", "40");
    EXPECT_EQ(account->numLaunches(), 1);
    account->setNumLaunches(5);
    EXPECT_EQ(account->numLaunches(), 5);
    EXPECT_EQ(account->getParamOfName("numLaunches", "0"), "5");
}

TEST_F(PlayersAccountTest, AFailedFlushIsReportedAndTheNextOneWritesEverything) {
    const auto account = open();
    account->setParamOfName("dataOptInResult", "consentGiven");
    // The write fails at the step that puts the new file in place, so the disk keeps the old
    // record. The changed value stays in memory and goes out with the next flush.
    files.failNextWriteAt(Files::WriteStep::rename);
    account->doFlush();
    EXPECT_EQ(storageSettingsShown, 1);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].errorType, "ERROR_IN_DOFLUSH");
    EXPECT_EQ(errors[0].path, "") << "only the reports of save files carry a path";
    EXPECT_EQ(onDisk()["dataOptInResult"], "unknown");

    account->doFlush();
    EXPECT_EQ(onDisk()["dataOptInResult"], "consentGiven");
    EXPECT_EQ(storageSettingsShown, 1);
}

TEST_F(PlayersAccountTest, AFailureToSaveOpensTheStorageSettingsOnceUntilEverythingIsSavedAgain) {
    const auto account = open();
    Controllers controllers;
    std::vector<std::string> told;
    // One tick saves the global file first and then flushes the record, two writes in that order.
    // It notes whether the storage settings were opened during the tick; errors are reported for
    // each failure regardless.
    const auto tick = [&] {
        const int before = storageSettingsShown;
        account->saveGlobalData(controllers.allControllers);
        account->doFlush();
        told.push_back(storageSettingsShown > before ? "told" : "-");
    };
    // A full disk: the global file and the flush fail in each of two ticks.
    files.failEveryWrite(ENOSPC);
    tick();
    tick();
    ASSERT_EQ(errors.size(), 4U);
    EXPECT_EQ(errors[0].errorType, "ERROR_IN_SAVEAR2FILE");
    EXPECT_EQ(errors[0].errorId, ENOSPC);
    EXPECT_EQ(errors[1].errorType, "ERROR_IN_DOFLUSH");
    files.endFailingWrites();
    // A flush that succeeds after a failed file write has not saved everything yet.
    files.failNextWriteAt(Files::WriteStep::open);
    tick();
    tick();
    // After a complete save a new failure is told again, and so is a failed flush alone.
    files.failNextWriteAt(Files::WriteStep::rename);
    tick();
    tick();
    // The count of 1 lets the tick's first write, the global file, go through, so that the fault
    // hits the flush behind it.
    files.injectWriteFault(Files::WriteStep::write, 1);
    tick();
    EXPECT_EQ(told, (std::vector<std::string>{"told", "-", "-", "-", "told", "-", "told"}));
}

TEST_F(PlayersAccountTest, WorldSlotsReachTheRecordWithTheNextFlush) {
    {
        const auto account = open();
        NewSavedGame& slots = account->newSavedGame();
        slots.defaultLoadedWorldId = 904;
        slots.setSaveVersion(904, "1.0.1");
        // The slot is 904 but the array carries 905, and the save file is later looked up under
        // 905. The slot number and the world number in the data are not interchangeable.
        slots.slotArray(904) = SaveArray{2, 10, 905, 32};
        slots.backupSave2File(904);
        slots.fixSavedInitialization(904);
        // This hands the slots over to the record; the flush after it brings them to disk.
        account->save2DiscNew();
        account->doFlush();
    }
    const auto account = open();
    EXPECT_EQ(account->newSavedGame().defaultLoadedWorldId, 904);
    EXPECT_EQ(account->newSavedGame().getSaveVersion(904), "1.0.1");
    EXPECT_EQ(account->newSavedGame().slotArray(904), (SaveArray{2, 10, 905, 32}));
    EXPECT_EQ(account->saveFiles().loadArFromFile(account->saveFiles().getSavePath4World(905)),
              (SaveArray{2, 10, 905, 32}));
}

// Each value as a big-endian binary64, worked out by hand from its sign, exponent and fraction.
const std::string zero = "0000000000000000";
const std::string one = "3FF0000000000000";             // 1.0 × 2^0
const std::string three = "4008000000000000";           // 1.5 × 2^1
const std::string eight = "4020000000000000";           // 1.0 × 2^3
const std::string sixty = "404E000000000000";           // 1.875 × 2^5
const std::string minusOne = "BFF0000000000000";        // sign bit, 1.0 × 2^0
// The stored exponent is 9 + 1023 = 1032, or 408 in hex. The fraction 393/512 is 110001001 in
// binary, which padded to twelve bits gives C48.
const std::string nineHundredFive = "408C480000000000"; // (1 + 393/512) × 2^9

std::string times(int count, const std::string& value) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += value;
    }
    return repeated;
}

std::string hexOf(const std::string& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char byte : bytes) {
        // The cast matters because char may be signed: the byte BF would be negative, and shifting
        // it would give an index in front of the digits. As unsigned it gives 11 and 15, so B and
        // F.
        hex += digits[static_cast<unsigned char>(byte) >> 4];
        hex += digits[static_cast<unsigned char>(byte) & 15];
    }
    return hex;
}

TEST_F(PlayersAccountTest, TheGlobalSaveFileHoldsTheLayoutByteForByte) {
    const auto account = open();
    Controllers controllers;
    account->loadGlobalData(controllers.allControllers);
    controllers.worldsSaveData->setCurrentlyPlayedWorldUID(905);
    controllers.worldsSaveData->updateWorldsRecord(905, 0);
    controllers.currenciesController->gainCurrency("currency_bulbs", 3);
    account->saveGlobalData(controllers.allControllers);

    // The leading 60 does not count itself, so the file holds 61 numbers of eight bytes, 488 bytes
    // in all. A slot added to any block shifts everything behind it and makes existing saves
    // unreadable by position, which is why the whole layout is pinned here.
    const std::string expected = sixty                                           // the count of values
                                 + eight                                         // the count of blocks
                                 + times(2, zero)                                // reserved
                                 + zero + minusOne + times(4, zero)              // news: none read
                                 + times(6, zero)                                // player rank
                                 + times(6, zero)                                // rate request
                                 + zero + nineHundredFive + times(3, zero) + one // worlds: one record
                                 + nineHundredFive + one + zero + one + times(4, zero) + times(5, zero) +
                                 one                                                     // currencies: one record
                                 + zero + zero + three + times(3, zero) + times(2, zero) // content availability
                                 + times(4, zero) + one + one                            // game options
                                 + times(5, zero);                                       // closing zeros
    EXPECT_EQ(hexOf(globalFileBytes()), expected);
    EXPECT_EQ(account->getGlobalDataAr().size(), 60);
    // Saving the global data has not flushed the record, so the disk still shows the 43 zeros of
    // the first start.
    EXPECT_EQ(onDisk()["additionalVals"].size(), 43U);
}

TEST_F(PlayersAccountTest, AccountDataComesBackFromTheFileWhenTheRecordIsLost) {
    // The temporary account lives until the end of this statement, so it is closed before the next
    // one opens.
    earnThreeBulbsAndSave(*open());
    for (const auto& name :
         {StorageRecord::fileNameOf("G_32_P_Mobile/Saves"), StorageRecord::previousFileNameOf("G_32_P_Mobile/Saves")}) {
        // The previous copy of the record is removed along with the current one, which leaves the
        // global file as the only source of the three bulbs.
        std::filesystem::remove(temporary.folders.storage / name);
    }
    const auto account = open();
    EXPECT_NE(account->playerNewUID, "");
    Controllers controllers;
    account->loadGlobalData(controllers.allControllers);
    EXPECT_EQ(controllers.bulbs(), 3);
}

TEST_F(PlayersAccountTest, AGlobalFileThatNoWriterCouldMakeIsPassedOverForTheStoredCopy) {
    earnThreeBulbsAndSave(*open());
    // Longer than the stored copy, so that the better-of-two rule alone would take it.
    for (const double impossible : {1e308, -1e17, std::nan("")}) {
        // Each round starts from the array the account holds, changes one slot to a number no save
        // can contain and appends a zero. One such number is enough to reject the whole file.
        SaveArray fileCopy = open()->getGlobalDataAr();
        fileCopy.set(43, impossible);
        fileCopy.set(fileCopy.size(), 0);
        open()->saveFiles().saveAr2File(fileCopy, "globalFile_G_32_P_Mobile.sav");
        // Cleared so that the single error expected below can only come from the opening and
        // loading that follow.
        errors.clear();

        const auto account = open();
        Controllers controllers;
        account->loadGlobalData(controllers.allControllers);
        EXPECT_EQ(controllers.bulbs(), 3) << impossible;
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_EQ(errors[0].errorType, "ERROR_IN_LOADARFROMFILE");
    }
}

} // namespace
} // namespace tally
