/*
 * Checks how the account's controllers are written into one flat array of numbers and read back
 * from it. The blocks follow each other without gaps, so a version text, a world record or a
 * damaged count shifts everything behind it. `Account` supplies the controllers, and
 * `playedLayout` is the reference that tests compare with or damage in a copy. Bare indices such
 * as 4, 26 or 54 are positions in that layout and must be recounted when a block changes its
 * length.
 */
#include "globals/controllers/GlobalSaveArray.h"

#include "globals/controllers/AccountDataControllers.h"
#include "globals/controllers/CurrenciesController.h"
#include "globals/controllers/CurrencyObject.h"
#include "globals/controllers/NewsController.h"
#include "globals/controllers/PlayerRequestsController.h"
#include "globals/controllers/WorldsSaveData.h"
#include "managers/GameOptionsController.h"
#include "saves/SaveArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace tally {
namespace {

/// The controllers as the in-game screen holds them, with the catalogue's one currency.
struct Account : AccountDataControllers {
    Account() {
        // Registering the currency is what gives even an untouched account one currency record, so
        // the first save of a new account already holds a currency count of 1.
        currenciesController->initCurrenciesAr({std::make_shared<CurrencyObject>(
            CurrencyRecord{.uid = 0, .code = "currency_bulbs", .name = "TXID_CURR_NAME_BULBS"})});
    }
    [[nodiscard]] double bulbs() const { return currenciesController->countCurrencyOfCode("currency_bulbs"); }
};

// The count must not be negative, since the cast to an unsigned size would turn it into a huge
// length.
SaveArray zeros(int count) {
    return SaveArray(std::vector<double>(static_cast<std::size_t>(count), 0.0));
}

// An account on which the number world was started and saved, with 3 bulbs earned.
const SaveArray playedLayout{
    8,                          // block count
    0,   0,                     // reserved
    0,   -1,  0, 0, 0, 0,       // news: nothing read
    0,   0,   0, 0, 0, 0,       // player rank
    0,   0,   0, 0, 0, 0,       // rate request: no answer, no time, empty version
    0,   905, 0, 0, 0, 1,       // worlds: last played 905, one record
    905, 1,   0, 1, 0, 0, 0, 0, // visible, unexplored, unlocked
    0,   0,   0, 0, 0, 1,       // currencies: one record
    0,   0,   3, 0, 0, 0,       // bulbs: 3 gained, none spent
    0,   0,                     // content availability
    0,   0,   0, 0, 1, 1,       // game options: "gameSpeed" 1
    0,   0,   0, 0, 0,          // closing zeros
};

TEST(GlobalSaveArray, ANewAccountLoadsNothing) {
    Account account;
    // Index 0 holds the block count. With 0 there no controller reads, so the news marker stays at
    // -1 instead of taking the 0 stored at index 4.
    readGlobalSaveArray(account.allControllers, zeros(43));
    EXPECT_EQ(account.newsController->lastNewsUIDRead, -1);
    EXPECT_EQ(account.worldsSaveData->getLastPlayedWorldUID(), -1);
    EXPECT_EQ(account.bulbs(), 0);
    EXPECT_EQ(account.optionsController->getOptionValue("gameSpeed"), 1);
}

TEST(GlobalSaveArray, TheFirstSaveOfANewAccountWritesFiftyTwoNumbers) {
    Account account;
    SaveArray ar = zeros(43);
    writeGlobalSaveArray(account.allControllers, ar);
    // These are the 60 numbers of the played layout less the 8 of its world record: the world
    // count at index 26 is 0, and the currencies follow at once. The array passed in has 43
    // numbers, so the writer also has to lengthen it.
    const SaveArray expected{8, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0,
                             0, 0, 0, 0, 0,  0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,  0, 0, 0};
    EXPECT_EQ(ar, expected);
}

TEST(GlobalSaveArray, APlayedAccountWritesTheSixtyNumberLayoutAndReadsItBack) {
    Account played;
    played.worldsSaveData->setCurrentlyPlayedWorldUID(905);
    played.worldsSaveData->updateWorldsRecord(905, 0);
    // Three separate gains of 1 must add up to the single 3 at index 43.
    for (int solved = 0; solved < 3; ++solved) {
        played.currenciesController->gainCurrency("currency_bulbs", 1);
    }
    SaveArray ar = zeros(43);
    writeGlobalSaveArray(played.allControllers, ar);
    EXPECT_EQ(ar, playedLayout);

    Account restarted;
    readGlobalSaveArray(restarted.allControllers, ar);
    EXPECT_EQ(restarted.worldsSaveData->getLastPlayedWorldUID(), 905);
    EXPECT_TRUE(restarted.worldsSaveData->isWorldUnlockedInRecords(905));
    EXPECT_EQ(restarted.bulbs(), 3);
    // A fresh array is used so that the match can't come from numbers left by the first save.
    SaveArray again = zeros(43);
    writeGlobalSaveArray(restarted.allControllers, again);
    EXPECT_EQ(again, playedLayout);
}

TEST(GlobalSaveArray, WritingNeverCutsWhatALongerLayoutLeft) {
    Account account;
    account.worldsSaveData->setCurrentlyPlayedWorldUID(905);
    account.worldsSaveData->updateWorldsRecord(905, 0);
    account.currenciesController->gainCurrency("currency_bulbs", 3);
    // No 7 occurs in the expected layout, so a slot the writer skips stands out. The account fills
    // indices 0 to 59, and the last four of the 64 stay as they were.
    SaveArray ar(std::vector<double>(64, 7.0));
    writeGlobalSaveArray(account.allControllers, ar);
    ASSERT_EQ(ar.size(), 64);
    // The currency record's second slot is reserved: the writer leaves what the array held there.
    constexpr int reservedCurrencySlot = 42;
    for (int index = 0; index < 60; ++index) {
        EXPECT_EQ(ar.at(index), index == reservedCurrencySlot ? 7 : playedLayout.at(index)) << index;
    }
    EXPECT_EQ(ar.at(60), 7);
}

TEST(GlobalSaveArray, VersionTextAndOptionsSurviveAndMoveTheBlocksBehindThem) {
    Account written;
    written.playerRequestsController->lastRateAnswer = 3;
    written.playerRequestsController->timeOfLastRateRequest = 1234.5;
    written.playerRequestsController->versionOfLastRateRequest = "1.2.3";
    written.optionsController->setOptionValue("gameSpeed", 2.5);
    written.currenciesController->gainCurrency("currency_bulbs", 4);
    SaveArray ar;
    writeGlobalSaveArray(written.allControllers, ar);
    // Without a world record a save takes 52 numbers, and the five characters of "1.2.3" add one
    // each: 52 + 5 = 57. The currencies and options lie behind the text, so they read back
    // correctly only if the reader skips the same five.
    EXPECT_EQ(ar.size(), 57);

    Account read;
    readGlobalSaveArray(read.allControllers, ar);
    EXPECT_EQ(read.playerRequestsController->lastRateAnswer, 3);
    EXPECT_EQ(read.playerRequestsController->timeOfLastRateRequest, 1234.5);
    EXPECT_EQ(read.playerRequestsController->versionOfLastRateRequest, "1.2.3");
    EXPECT_EQ(read.bulbs(), 4);
    EXPECT_EQ(read.optionsController->getOptionValue("gameSpeed"), 2.5);
}

TEST(GlobalSaveArray, TheStoredBlockCountDecidesWhichControllersRead) {
    struct Case {
        double count;
        bool newsRead, optionsRead;
    };
    // News is the second block and the options are the eighth, so a count of 2 reaches only the
    // news. A count of 9 reads like 8, while a negative one or 4e9, which doesn't fit in 32 bits,
    // reads nothing.
    for (const auto [count, newsRead, optionsRead] :
         {Case{0, false, false}, Case{-3, false, false}, Case{2, true, false}, Case{8, true, true}, Case{9, true, true},
          Case{4e9, false, false}}) {
        SaveArray ar = playedLayout;
        ar.set(0, count);
        ar.set(4, 6);
        // Index 4 is the news marker and 54 the value of "gameSpeed". Both get values unlike their
        // defaults, -1 and 1, to show whether the block was read.
        ar.set(54, 0.5);
        Account account;
        readGlobalSaveArray(account.allControllers, ar);
        EXPECT_EQ(account.newsController->lastNewsUIDRead, newsRead ? 6 : -1) << count;
        EXPECT_EQ(account.optionsController->getOptionValue("gameSpeed"), optionsRead ? 0.5 : 1) << count;
    }
}

TEST(GlobalSaveArray, DamagedCountsReadNoFurtherThanTheArray) {
    Account account;
    SaveArray ar = playedLayout;
    // The inflated length pushes every later block past the end of the array, so the 3 bulbs are
    // not found.
    ar.set(2, 2e9); // the reserved block's pairs
    readGlobalSaveArray(account.allControllers, ar);
    EXPECT_EQ(account.bulbs(), 0);

    // These are the record counts of the worlds, the currencies and the options. The last played
    // world stands at index 22, before all three, so it must survive whichever count is damaged.
    for (const int countIndex : {26, 40, 53}) {
        SaveArray damaged = playedLayout;
        damaged.set(countIndex, 2147483647);
        Account reader;
        readGlobalSaveArray(reader.allControllers, damaged);
        EXPECT_EQ(reader.worldsSaveData->getLastPlayedWorldUID(), 905) << countIndex;
    }
}
} // namespace
} // namespace tally
