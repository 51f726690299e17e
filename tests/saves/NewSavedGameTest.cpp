/*
 * Checks how ten save slots, the files beside them and a JSON record of an account work together.
 * A slot id picks its slot by its last digit, while the file name carries the id plus one. Reads
 * weigh the slot against its file, and changes reach the JSON record only through an explicit
 * copy. The fixture builds each object on the one declared before it, so the member order matters.
 */
#include "saves/NewSavedGame.h"

#include "platform/io/Files.h"
#include "platform/io/TemporaryFolders.h"
#include "saves/SaveFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tally {
namespace {

struct NewSavedGameTest : ::testing::Test {
    TemporaryFolders temporary;
    Files files{temporary.folders};
    SaveFiles saves{files, {.gameId = 32, .platformGroup = "Mobile"}};
    NewSavedGame slots{saves};
};

TEST_F(NewSavedGameTest, ASlotIsTheSlotIdModuloTenAndItsFileIsNamedAfterTheWorld) {
    EXPECT_EQ(NewSavedGame::slotIndex(904), 4);
    EXPECT_EQ(NewSavedGame::slotIndex(14), 4);
    // In C++ -3 % 10 is -3, which is no valid index, so a negative id falls back to slot 0.
    EXPECT_EQ(NewSavedGame::slotIndex(-3), 0);

    // Both 904 and 14 leave 4 when divided by ten, so what is written under one id is read under
    // the other.
    slots.slotArray(904) = SaveArray{2, 7};
    EXPECT_EQ(slots.slotArray(14), (SaveArray{2, 7}));
    slots.backupSave2File(904);
    EXPECT_EQ(saves.loadArFromFile("worldSave_G_32_W_905_P_Mobile.sav"), (SaveArray{2, 7}));
}

TEST_F(NewSavedGameTest, LoadingTakesTheBetterOfTheSlotAndItsFile) {
    EXPECT_FALSE(slots.doesSaveExist(904));
    saves.saveAr2File(SaveArray{2, 7, 1}, "worldSave_G_32_W_905_P_Mobile.sav");
    EXPECT_TRUE(slots.doesSaveExist(904));
    EXPECT_EQ(slots.getBigSaveArOfId(904), (SaveArray{2, 7, 1}));
    // Reading through the file does not fill the slot.
    EXPECT_TRUE(slots.slotArray(904).empty());

    // Both copies hold three non-zero values and the file is not longer, so the slot is kept.
    slots.slotArray(904) = SaveArray{2, 7, 1, 0};
    EXPECT_EQ(slots.getBigSaveArOfId(904), (SaveArray{2, 7, 1, 0}));
    // Clearing empties the slot but leaves the file, which then wins again.
    slots.clearSave(904);
    EXPECT_EQ(slots.getBigSaveArOfId(904), (SaveArray{2, 7, 1}));
}

TEST_F(NewSavedGameTest, TheRecordHoldsACopyThatOnlyReplicationUpdates) {
    nlohmann::json stored = NewSavedGame::freshRecord();
    EXPECT_TRUE(stored["saveVersion3"].is_null());
    EXPECT_EQ(stored["initializedArrays"], nlohmann::json::parse("[0,0,0,0,0,0,0,0,0,0]"));

    NewSavedGame account(saves, stored);
    account.defaultLoadedWorldId = 904;
    account.setSaveVersion(904, "1.0.1");
    account.slotArray(904) = SaveArray{2, 5, 6, 7};
    account.fixSavedInitialization(904);
    EXPECT_TRUE(stored["bigSaveAr4"].empty());

    account.replicate2Object(stored);
    // A shorter save leaves no stale tail behind in the record.
    account.slotArray(904).resize(2);
    account.replicate2Object(stored);
    // Going through text shows that the record survives being serialised, not just copied.
    const NewSavedGame reopened(saves, nlohmann::json::parse(stored.dump()));
    EXPECT_EQ(reopened.defaultLoadedWorldId, 904);
    EXPECT_EQ(reopened.getSaveVersion(904), "1.0.1");
    EXPECT_FALSE(reopened.getSaveVersion(903));
    EXPECT_EQ(stored["bigSaveAr4"], nlohmann::json::parse("[2,5]"));
    EXPECT_EQ(stored["initializedArrays"][4], 1);
}

TEST_F(NewSavedGameTest, ADamagedRecordReadsAsFarAsItHasTheExpectedForm) {
    const auto stored = nlohmann::json::parse(R"({"bigSaveAr1": [1, null, "x"], "bigSaveAr2": "x",
        "saveVersion1": 5, "defaultLoadedWorldId": "a", "initializedArrays": 3})");
    NewSavedGame damaged(saves, stored);
    // Unreadable elements keep their places. The size is checked too because at() also answers NaN
    // outside the array.
    EXPECT_EQ(damaged.slotArray(1).size(), 3);
    EXPECT_TRUE(std::isnan(damaged.slotArray(1).at(2)));
    EXPECT_TRUE(damaged.slotArray(2).empty());
    EXPECT_FALSE(damaged.getSaveVersion(1));
    EXPECT_EQ(damaged.defaultLoadedWorldId, 0);
    damaged.fixSavedInitialization(7);
    // Starts as null, so replication has to build the whole record.
    nlohmann::json written;
    damaged.replicate2Object(written);
    EXPECT_EQ(written["initializedArrays"], nlohmann::json::parse("[0,0,0,0,0,0,0,1,0,0]"));
}

} // namespace
} // namespace tally
